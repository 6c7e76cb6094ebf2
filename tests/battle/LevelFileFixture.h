#pragma once

#include "battle/LevelManager.h"
#include "../content/LandingFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

// How often `piece` occurs in `text`.
inline int Count(const std::string& text, const std::string& piece)
{
    int n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

// Level files come from tests/fixtures/levels (resource names "levels/<file>"), beside the game's
// own assets: the data folder is a temporary tree linking both. UseWave writes a file of its own.
class LevelFileTest : public LandingFixture {
protected:
    void SetUp() override
    {
        LandingFixture::SetUp();
        dataDir = saveDir / "data";
        std::filesystem::create_directories(dataDir);
        for (const auto& entry : std::filesystem::directory_iterator(Application::dataPath()))
            std::filesystem::create_directory_symlink(entry.path(), dataDir / entry.path().filename());
        std::filesystem::create_directory_symlink(std::filesystem::path(MOTHERLODE_FIXTURES) / "levels", dataDir / "levels");
        Application::SetDataPath(dataDir.string());
        Resources::Clear();
    }
    void TearDown() override
    {
        Application::SetDataPath("");
        Resources::Clear();
        LandingFixture::TearDown();
    }

    LevelManager& UseLevelResource(const std::string& resource)
    {
        LevelManager& levels = *LevelManager::instance;
        levels.levelResourceName = resource;
        levels.randomLevelContent = false;
        levels.levelContentName = "levelContent";
        return levels;
    }

    LevelManager& UseLevelFile(const std::string& name) { return UseLevelResource("levels/" + name); }

    // A level file whose wave 0 is `content` (an XML attribute value), under a new name each
    // time, since text resources are loaded once.
    LevelManager& UseWave(const std::string& content)
    {
        const std::string name = "wave" + std::to_string(generated++);
        std::ofstream(dataDir / (name + ".xml")) << "<levels><level levelIndex=\"0\" levelContent=\"" << content
                                                 << "\"/></levels>";
        return UseLevelResource(name);
    }

    std::filesystem::path dataDir;
    int generated = 0;
};
