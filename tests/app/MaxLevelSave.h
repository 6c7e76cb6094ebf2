#pragma once

#include "content/UpgradeTree.h"
#include "core/DataManager.h"
#include "persistence/GameData.h"
#include "engine/io/FileWriterThread.h"
#include "persistence/SaveFile.h"
#include "persistence/SaveSystem.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

// The record of an edited "player.fun" at the extreme: every upgrade level at the highest a save
// may hold (DataManager::maxLevel) and every weapon unlocked, the rest as on a fresh install. The
// set-sail level stays 0, so a voyage is battles rather than the end of the game. The tests of
// the executable and bench/max_level_speed.sh play it.
inline NrbfRecord MaxLevelRecord()
{
    NrbfRecord record = GameData(NrbfRecord()).ToRecord();
    for (NrbfRecord::Member& member : record.members) {
        const std::string_view name = member.name;
        if (member.Type() == NrbfRecord::MemberType::Boolean)
            member.value = true;
        else if (name.ends_with("LevelPermanent") && name != "baseSetSailLevelPermanent")
            member.value = DataManager::maxLevel;
    }
    return record;
}

// The catalogue key a node of the tree sells ("gun" + "catapult": "gunCatapult").
inline std::string TreeKey(const UpgradeTreeNode& node)
{
    std::string detail = node.updateDetail;
    detail.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(detail.front())));
    return node.upgradeTypeString + detail;
}

// The record of a player who bought every node of the tree to its highest level, but for the
// refund of all diamonds and the end of the voyage: the most a real game reaches.
inline NrbfRecord TreeMaxRecord()
{
    DataManager::ResetTest();
    for (const UpgradeTreeRoot& root : UpgradeTreeContent()) {
        for (const UpgradeTreeNode& node : root.nodes) {
            const std::string key = TreeKey(node);
            for (int level = 0; level < node.levelMax && key != "baseDiamondsReset" && key != "baseSetSail"; ++level)
                DataManager::UpgradeLevel(key);
        }
    }
    NrbfRecord record = GameData().ToRecord();
    DataManager::ResetTest();
    return record;
}

// Writes `record` as the "player.fun" of `folder`; true when it is in place.
inline bool WriteGameData(const std::string& folder, const NrbfRecord& record)
{
    FileWriterThread writer;
    if (!SaveFile(folder + std::string(SaveSystem::gameDataFile)).Save(record, writer).empty())
        return false;
    writer.Drain();
    return std::filesystem::exists(folder + std::string(SaveSystem::gameDataFile));
}
