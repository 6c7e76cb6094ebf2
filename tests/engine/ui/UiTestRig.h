#pragma once

#include "../SceneRig.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

#include <functional>
#include <string>

// A headless screen with one pointer. It builds an interface scene and drives it frame by frame
// through a SceneRig. Canvases made here use the screen size as reference resolution, so at the
// default screen one canvas unit is one pixel.
class UiTestRig {
public:
    explicit UiTestRig(int width = 1280, int height = 720)
    {
        Screen::SetSize(width, height);
        Input::Reset();
    }
    ~UiTestRig()
    {
        Input::Reset();
        Screen::SetSize(1280, 720);
    }

    // Builds the scene; every Awake runs after `build`, with the authored values in place.
    void Load(std::function<void(Scene&)> build)
    {
        runtime.RegisterScene("Ui", std::move(build));
        runtime.LoadScene("Ui");
    }
    Scene& scene() { return runtime.scene(); }

    // Input through the scene rig (see SceneRig for each step).
    SceneRig Rig() { return SceneRig(runtime); }
    void Frame() { Rig().Frame(); }
    void MoveTo(Vector2 screen) { Rig().MoveTo(screen); }
    void Press(Vector2 screen) { Rig().Press(screen); }
    void Release(Vector2 screen) { Rig().Release(screen); }
    void Click(Vector2 screen) { Rig().Click(screen); }
    void Type(const std::string& text) { Rig().Type(text); }
    void Key(KeyCode key) { Rig().Key(key); }

    static GameObject& AddCanvas(Scene& scene, int sortingOrder = 0)
    {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.referenceResolution = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        canvas.sortingOrder = sortingOrder;
        return root;
    }
    // An element with its centre `centre` canvas units from the parent's bottom-left corner.
    static GameObject& AddBox(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre, Vector2 size)
    {
        GameObject& box = scene.CreateObject(name, &parent.transform());
        RectTransform& rect = box.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(centre);
        return box;
    }
    static GameObject& AddImage(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre, Vector2 size)
    {
        GameObject& box = AddBox(scene, parent, name, centre, size);
        box.AddComponent<Image>();
        return box;
    }
    // A button on its own image that counts its clicks into `clicks`.
    static Button& AddButton(Scene& scene, GameObject& parent, const std::string& name, Vector2 centre, Vector2 size,
                             int& clicks)
    {
        GameObject& box = AddImage(scene, parent, name, centre, size);
        Button& button = box.AddComponent<Button>();
        button.targetGraphic = box.GetComponent<Image>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    Runtime runtime{11};
};
