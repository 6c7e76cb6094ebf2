#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

// Drives a scene headless the way the platform layer does, one frame of 1/60 s at a time: feed
// Input, route the pointer to the interface and the world, run the frame, clear the frame's input.
// Every scene test drives its frames and inputs through one of these. It holds only the runtime
// it drives, so a fixture makes one where it needs it (a test may replace its runtime).
class SceneRig {
public:
    static constexpr float frame = 1.0f / 60;

    // `feed`, when given, feeds Input at the start of every frame (a built-in player).
    explicit SceneRig(Runtime& runtime, std::function<void(Scene&)> feed = {})
        : runtime(runtime), feed(std::move(feed))
    {
    }

    void Frame()
    {
        if (feed)
            feed(runtime.scene());
        UiEvents::Process(runtime.scene());
        runtime.Frame(frame);
        Input::NextFrame();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Runs frames until `done` holds, at most `most` of them; true if it held.
    bool FramesUntil(const std::function<bool()>& done, int most)
    {
        for (int i = 0; i < most; ++i) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }

    // The key held down for one frame and let go in the next.
    void Key(KeyCode key)
    {
        Input::PressKey(key);
        Frame();
        Input::ReleaseKey(key);
        Frame();
    }
    void Type(const std::string& text)
    {
        Input::AddText(text);
        Frame();
    }

    // The pointer (mouse or finger) at a screen point, one frame each.
    void MoveTo(Vector2 screen)
    {
        Input::MovePointer(screen);
        Frame();
    }
    void Press(Vector2 screen)
    {
        Input::MovePointer(screen);
        Input::PressButton(0);
        Frame();
    }
    void Release(Vector2 screen)
    {
        Input::MovePointer(screen);
        Input::ReleaseButton(0);
        Frame();
    }
    // A press and, in the next frame, the release at the same point.
    void Click(Vector2 screen)
    {
        Press(screen);
        Release(screen);
    }
    // A click where the main camera shows a world point.
    void ClickWorld(Vector3 world)
    {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        Click({screen.x, screen.y});
    }
    // A click on the shown interface element named `name`, at `at` across its rectangle (0..1,
    // from its bottom left); false, and a test failure, when no such element is shown.
    bool ClickOn(const std::string& name, Vector2 at = {0.5f, 0.5f})
    {
        const GameObject* element = runtime.scene().Find(name);
        const RectTransform* rect = element ? element->GetComponent<RectTransform>() : nullptr;
        if (!rect || !UiLayout::Place(*rect).visible) {
            ADD_FAILURE() << name << " is not shown";
            return false;
        }
        Click(PointOn(*element, at));
        return true;
    }

    // Where a point of an interface element is on screen, `at` across its rectangle (0..1).
    static Vector2 PointOn(const GameObject& element, Vector2 at)
    {
        const UiPlacement p = UiLayout::Place(*element.GetComponent<RectTransform>());
        return p.ToScreen(p.localMin + Vector2{p.Size().x * at.x, p.Size().y * at.y});
    }
    static Vector2 CentreOf(const GameObject& element) { return PointOn(element, {0.5f, 0.5f}); }

private:
    Runtime& runtime;
    std::function<void(Scene&)> feed;
};
