/*
 * Turns a request to click an element or a world object into a pointer press, once a raycast at
 * the target's centre really finds it. Lookup, check and press are chained by &&, so the press is
 * reached only when each earlier step holds. A press or key stays recorded until the next
 * BeginFrame releases it, and meanwhile both Click methods refuse.
 */
#include "autoplay/AutoPointer.h"

#include "engine/render/Camera.h"
#include "engine/ui/ClickArea2D.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiLayout.h"

namespace {

// The upper bounds are exclusive: at a width of 1920, x = 1919.5 is on screen and 1920 is not.
bool OnScreen(Vector2 p)
{
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) && p.y < static_cast<float>(Screen::height());
}

// The hit reaches `element` when it is the element or lies inside it (a button's label).
bool Reaches(const GameObject* hit, const GameObject& element)
{
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &element)
            return true;
    return false;
}

}

bool AutoPointer::BeginFrame()
{
    // Read before the flags are cleared below; afterwards busy() would be false.
    const bool releasing = busy();
    if (pressed) {
        Input::ReleaseButton(0);
        pressed = false;
    }
    if (keyHeld) {
        Input::ReleaseKey(key);
        keyHeld = false;
    }
    return releasing;
}

bool AutoPointer::InterfacePoint(Scene& scene, const GameObject& element, Vector2& screen)
{
    const RectTransform* rect = element.GetComponent<RectTransform>();
    if (!rect || !element.activeInHierarchy())
        return false;
    const UiPlacement at = UiLayout::Place(*rect);
    if (!at.visible)
        return false;
    // `screen` is written before the last checks, so its value means something only when the
    // result is true.
    screen = at.ToScreen((at.localMin + at.localMax) * 0.5f);
    return OnScreen(screen) && Reaches(UiEvents::Raycast(scene, screen), element);
}

bool AutoPointer::WorldPoint(Scene& scene, const GameObject& object, Vector2& screen)
{
    const ClickArea2D* area = object.GetComponent<ClickArea2D>();
    const Camera* camera = Camera::main();
    if (!area || !area->enabled() || !object.activeInHierarchy() || !camera)
        return false;
    const Vector3 centre = object.transform().TransformPoint({area->offset.x, area->offset.y, 0});
    const Vector3 point = camera->WorldToScreenPoint(centre);
    screen = {point.x, point.y};
    // Unlike InterfacePoint, this accepts no hit on a child: the world raycast must return this
    // very object, and an interface hit of whatever kind blocks it.
    return point.z > 0 && OnScreen(screen) && !UiEvents::Raycast(scene, screen) &&
           UiEvents::WorldRaycast(scene, screen) == &object;
}

bool AutoPointer::ClickInterface(Scene& scene, const GameObject& element)
{
    Vector2 screen;
    return !busy() && InterfacePoint(scene, element, screen) && TapAt(screen);
}

bool AutoPointer::ClickWorld(Scene& scene, const GameObject& object)
{
    Vector2 screen;
    return !busy() && WorldPoint(scene, object, screen) && TapAt(screen);
}

bool AutoPointer::TapAt(Vector2 screen)
{
    Tap(screen);
    return true;
}

void AutoPointer::Tap(Vector2 screen)
{
    Input::MovePointer(screen);
    Input::PressButton(0);
    pressed = true;
}

// One key is remembered at a time, and BeginFrame releases the last one given here, so call this
// while busy() is false.
void AutoPointer::PressKey(KeyCode pressedKey)
{
    key = pressedKey;
    Input::PressKey(key);
    keyHeld = true;
}
