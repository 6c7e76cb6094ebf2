#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

#include <functional>

class GameObject;
class Scene;

// Routes the one pointer (mouse button 0 or a touch) to the interface and to the world. The
// platform layer calls Process once per frame, after feeding Input and before the frame's steps,
// so every Update of that frame sees the outcome.
//
// Raycast targets: an object under a canvas that is active, whose rectangle is visible (no zero
// scale up the chain) and that has an enabled Image or Text with raycastTarget set, or an enabled
// component that is a PointerListener (a switch or a button without an image of its own still
// takes clicks on its rectangle). The top-most target under the pointer wins: canvases by
// sortingOrder, highest first (at equal orders the one created later is on top), and inside a
// canvas the element drawn last (parents before children, siblings in order).
//
// Pointer events go to the enabled PointerListener components of the hit object or, if it has
// none, of its nearest ancestor that has some: a button's label passes its clicks to the button.
// Enter/exit follow that receiver; a press goes to it; the release goes to the receiver of the
// press (OnPointerUp), followed by OnPointerClick when the pointer is still over it.
//
// A press over no raycast target goes to the world: the enabled ClickArea2D nearest to the main
// camera along its view (at equal depth the one created later) gets OnMouseDown on every enabled
// component of its object, and OnMouseUp at the release. Areas behind the camera are not hit.
class UiEvents {
public:
    static void Process(Scene& scene);
    // True when the pointer was over an interface raycast target in this frame's Process.
    static bool PointerOverInterface() { return overInterface; }
    // The top-most interface raycast target under a screen point, or null.
    static GameObject* Raycast(Scene& scene, Vector2 screen);
    // The object of the enabled click area under a screen point nearest to the main camera, or null.
    static GameObject* WorldRaycast(Scene& scene, Vector2 screen);

    // Text input (the on-screen keyboard on phones) is on while at least one field is being
    // edited. The platform layer installs the switch (SDL_StartTextInput/SDL_StopTextInput);
    // without one, text input is simply left as it is.
    static void SetTextInputSwitch(std::function<void(bool)> onOff);
    static void BeginTextInput();
    static void EndTextInput();

private:
    static inline Handle<GameObject> hovered;
    static inline Handle<GameObject> pressed;
    static inline Handle<GameObject> worldPressed;
    static inline bool overInterface = false;
    static inline int textInputUsers = 0;
    static inline std::function<void(bool)> textInputSwitch;
};
