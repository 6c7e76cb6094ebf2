#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/assets/TextAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Scene;

// The resource store, keyed by paths relative to the asset tree ("Prefab/Coin",
// "Monsters/slime", "Sounds/hit", "levelsXML").
//  - Templates are built in code: RegisterTemplate gives a path a builder, which runs once, on
//    first load, into a template store scene that is never stepped.
//  - Sprites load from "<assets>/<path>.svg" (or .png), sounds from .wav/.ogg, text assets from
//    .xml/.txt; each is loaded once and shared.
//  - Data assets are registered in code under a path and found again by folder.
// LoadAll* return everything below a folder, subfolders included, sorted by path.
// A path that could leave the asset tree (absolute, "..", a backslash, an empty piece) is
// rejected with a log line and loads nothing. Missing files log once and give null (sprites:
// a visible placeholder); so do files that are refused, with the reason: anything but a
// regular file, and files over what their kind may cost (PictureFile, SoundFile, maxTextBytes).
class Resources {
public:
    using TemplateBuilder = std::function<void(GameObject& root)>;
    // The largest text asset read (the level file, the text table, dialogues).
    static constexpr size_t maxTextBytes = 16u << 20;

    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static const GameObject* LoadTemplate(const std::string& path);
    static std::vector<const GameObject*> LoadAllTemplates(const std::string& folder);

    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(const std::string& folder);
    static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);
    static std::vector<std::shared_ptr<AudioClip>> LoadAllAudioClips(const std::string& folder);
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);

    static void RegisterAsset(const std::string& path, std::shared_ptr<DataAsset> asset);
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& path)
    {
        return std::dynamic_pointer_cast<T>(LoadDataAsset(path));
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAllAssets(const std::string& folder)
    {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAllDataAssets(folder)) {
            if (auto t = std::dynamic_pointer_cast<T>(a))
                out.push_back(t);
        }
        return out;
    }

    // True for a relative path of plain names; logs the reason otherwise.
    static bool IsSafePath(const std::string& path);
    // True for a single name that can be appended to a folder path ("Monsters/" + name).
    static bool IsSafeName(const std::string& name);

    // Drops everything loaded (tests, and a change of asset folder); registrations stay. Pointers
    // to built templates dangle afterwards.
    static void Clear();

private:
    static std::shared_ptr<DataAsset> LoadDataAsset(const std::string& path);
    static std::vector<std::shared_ptr<DataAsset>> LoadAllDataAssets(const std::string& folder);
};
