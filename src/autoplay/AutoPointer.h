#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

class GameObject;
class Scene;

// The built-in player's finger and keyboard. It feeds the same Input that a mouse, a touch or a
// key feeds, before the interface routes the pointer: a click is a press in one frame and the
// release over the same point in the next, a key press lasts one frame. Before it clicks an
// element it checks that the element is the one the pointer would really reach there (nothing
// covers it, it is shown), so it never clicks through a panel.
class AutoPointer {
public:
    // True while a press or key is held and waits for its release in the next frame.
    bool busy() const { return pressed || keyHeld; }

    // Releases what the previous frame pressed; call once per frame before the routing. True
    // when it released something: that frame belongs to the release.
    bool BeginFrame();

    // Clicks an interface element (or a child of it). False when it is hidden or covered.
    bool ClickInterface(Scene& scene, const GameObject& element);
    // Clicks the world object's click area under the main camera. False when it is out of
    // view, has no enabled click area, or an interface element or another area covers it.
    bool ClickWorld(Scene& scene, const GameObject& object);
    // A tap on a screen point, whatever is there (a dialogue takes a press anywhere).
    void Tap(Vector2 screen);
    void PressKey(KeyCode key);

    // Where a click on the element would go, without clicking; false when it cannot be reached.
    static bool InterfacePoint(Scene& scene, const GameObject& element, Vector2& screen);
    static bool WorldPoint(Scene& scene, const GameObject& object, Vector2& screen);

private:
    // Tap, as a step of a condition.
    bool TapAt(Vector2 screen);

    bool pressed = false;
    bool keyHeld = false;
    KeyCode key = KeyCode::Space;
};
