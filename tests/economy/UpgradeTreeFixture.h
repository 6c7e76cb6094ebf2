#pragma once

#include "../content/LandingFixture.h"
#include "economy/CoinsManager.h"
#include "economy/ContainerBase.h"
#include "economy/UpdateManager.h"
#include "options/AudioManager.h"
#include "options/LanguageManager.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

// The real scene with the player's inputs routed the way the platform layer routes them: the
// pointer through the interface and the world, keys polled for one frame each.
class UpgradeTreeTest : public LandingFixture {
protected:
    void TearDown() override
    {
        Time::SetTimeScale(1);
        LandingFixture::TearDown();
    }

    void Frame() { Rig().Frame(); }
    void Frames(int count) { Rig().Frames(count); }
    void Key(KeyCode key) { Rig().Key(key); }

    // Loads the scene with the ship waiting at the mother ship.
    void LoadInSpace()
    {
        Load();
        Frame();
    }
    // Opens the panel with Space and lets the reveal and the tweens finish.
    void OpenTree()
    {
        ASSERT_EQ(Tree().thisUpdateManagerEnum, UpdateManagerEnum::Hide);
        Key(KeyCode::Space);
        Frames(30);
        ASSERT_EQ(Tree().thisUpdateManagerEnum, UpdateManagerEnum::Show);
    }
    // A press in one frame and its release in the next, where the player points.
    void Tap(Vector2 screen) { Rig().Click(screen); }
    // Presses and releases the pointer on the node's middle, as a player does, and lets the
    // node's tweens (0.15 s at most) finish while the click's sound (0.35 s) still plays.
    void Click(const ContainerBase& node)
    {
        Rig().ClickWorld(node.transform().position());
        Frames(15);
    }

    static UpdateManager& Tree() { return *UpdateManager::instance; }
    static CoinsManager& Ledger() { return *CoinsManager::instance; }

    ContainerBase& Node(const std::string& key)
    {
        for (ContainerBase* node : runtime->scene().FindObjectsOfType<ContainerBase>(true)) {
            if (!node->isRoot && node->updateValueName() == key)
                return *node;
        }
        ADD_FAILURE() << "no node for " << key;
        return *runtime->scene().FindObjectOfType<ContainerBase>(true);
    }
    ContainerBase& Root(const std::string& group)
    {
        for (ContainerBase* node : runtime->scene().FindObjectsOfType<ContainerBase>(true)) {
            if (node->isRoot && node->upgradeTypeString == group)
                return *node;
        }
        ADD_FAILURE() << "no root " << group;
        return *runtime->scene().FindObjectOfType<ContainerBase>(true);
    }

    static bool Sounding(const std::string& name)
    {
        const auto voices = AudioManager::SoundingVoices();
        return std::any_of(voices.begin(), voices.end(), [&](const AudioManager::Voice& v) { return v.name == name; });
    }
    static Color BoxColor(const ContainerBase& node) { return node.spriteRenderer->color; }
    static std::string Caption(const ContainerBase& node) { return node.labelText->text; }
};
