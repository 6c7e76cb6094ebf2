#pragma once

#include "../content/LandingFixture.h"
#include "options/OptionPanel.h"
#include "panels/DialoguePanel.h"
#include "panels/SettleMentPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/text/Text.h"

#include <string>

// The real "Main" scene with its interface panels, driven through the scene rig: the pointer is
// routed to the interface before every frame.
class PanelSceneFixture : public LandingFixture {
protected:
    void Frame() { Rig().Frame(); }
    void Frames(float seconds) { Rig().Frames(static_cast<int>(seconds / frame + 0.5f)); }
    void Key(KeyCode key) { Rig().Key(key); }
    // A press and release at a screen point.
    void Press(Vector2 screen) { Rig().Click(screen); }
    // Where an interface element's centre is on screen.
    static Vector2 CentreOf(const GameObject& element) { return SceneRig::CentreOf(element); }
    static Vector2 ScreenMiddle() { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }

    // The interface element of that name, hidden ones included.
    GameObject& Named(const std::string& name)
    {
        for (auto* rect : runtime->scene().FindObjectsOfType<RectTransform>(true))
            if (rect->gameObject().name == name)
                return rect->gameObject();
        ADD_FAILURE() << name;
        return Dialogues().gameObject();
    }
    // Escape opens the options panel.
    void OpenOptions()
    {
        Key(KeyCode::Escape);
        ASSERT_TRUE(OptionPanel::instance->isShown());
    }

    static DialoguePanel& Dialogues() { return *DialoguePanel::instance; }
    static GameObject& Commander() { return *Dialogues().commanderDialogueContainer; }
    static GameObject& Assistant() { return *Dialogues().assistantDialogueContainer; }
    // The text a bubble shows (its first text).
    static std::string Shown(const GameObject& bubble) { return bubble.GetComponentInChildren<Text>(true)->text; }
    // Shown and not shrunk away.
    static bool Open(const GameObject& bubble)
    {
        return bubble.activeInHierarchy() && bubble.transform().localScale.x > 0.99f;
    }
};
