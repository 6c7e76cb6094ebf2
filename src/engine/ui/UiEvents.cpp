#include "engine/ui/UiEvents.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickArea2D.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

bool HasListener(const GameObject& object)
{
    for (const auto& c : object.Components()) {
        if (c->enabled() && dynamic_cast<const PointerListener*>(c.get()))
            return true;
    }
    return false;
}

bool IsRaycastTarget(const GameObject& object)
{
    for (const auto& c : object.Components()) {
        if (!c->enabled())
            continue;
        if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget)
            return true;
        if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->raycastTarget)
            return true;
    }
    return HasListener(object);
}

GameObject* ReceiverOf(GameObject* hit)
{
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (HasListener(t->gameObject()))
            return &t->gameObject();
    }
    return nullptr;
}

// Walks one canvas in drawing order and keeps the last target that contains the point.
void FindTopmost(GameObject& object, const UiPlacement& parentPlacement, Vector2 screen, bool isCanvasRoot,
                 GameObject*& top)
{
    if (!object.activeInHierarchy() || object.IsDestroyed())
        return; // what is destroyed this frame is no longer drawn
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect)
        return;
    UiPlacement placement = UiLayout::PlaceIn(*rect, parentPlacement);
    if (!isCanvasRoot && placement.canvas != parentPlacement.canvas)
        return; // a nested canvas is a layer of its own
    if (!placement.visible)
        return; // a zero scale hides the whole subtree
    if (placement.Contains(screen) && IsRaycastTarget(object))
        top = &object;
    for (Transform* child : object.transform().Children())
        FindTopmost(child->gameObject(), placement, screen, false, top);
}

// Calls `event` on every enabled component of the object that implements Interface. Handles are
// taken first, so a listener that destroys objects or adds components cannot break the walk.
template <class Interface>
void Notify(const Handle<GameObject>& target, void (Interface::*event)())
{
    GameObject* object = target.get();
    if (!object || !object->activeInHierarchy())
        return;
    std::vector<Handle<Component>> receivers;
    for (const auto& c : object->Components()) {
        if (c->enabled() && dynamic_cast<Interface*>(c.get()))
            receivers.emplace_back(c.get());
    }
    for (const Handle<Component>& h : receivers) {
        Component* c = h.get();
        if (c && c->isActiveAndEnabled())
            (dynamic_cast<Interface*>(c)->*event)();
    }
}

// Depth along the view ray at which it meets the area: negative when it misses or lies behind
// the camera.
float HitDepth(const ClickArea2D& area, Vector3 rayOrigin, Vector3 rayDirection)
{
    constexpr float miss = -1;
    const Transform& t = area.transform();
    // The area's plane in world space: its centre and the images of the local x and y units.
    Vector3 centre = t.TransformPoint({area.offset.x, area.offset.y, 0});
    Vector3 u = t.TransformPoint({area.offset.x + 1, area.offset.y, 0}) - centre;
    Vector3 v = t.TransformPoint({area.offset.x, area.offset.y + 1, 0}) - centre;
    Vector3 normal = Vector3::Cross(u, v).normalized();
    float facing = Vector3::Dot(rayDirection, normal);
    if (std::fabs(facing) < 1e-6f)
        return miss; // seen edge-on, or squashed to nothing by a zero scale
    float depth = Vector3::Dot(centre - rayOrigin, normal) / facing;
    // Local coordinates (a, b) of the hit point: solve hit = a u + b v.
    Vector3 hit = rayOrigin + rayDirection * depth - centre;
    float uu = Vector3::Dot(u, u), uv = Vector3::Dot(u, v), vv = Vector3::Dot(v, v);
    float det = uu * vv - uv * uv;
    if (det <= 1e-12f)
        return miss;
    float hu = Vector3::Dot(hit, u), hv = Vector3::Dot(hit, v);
    float a = (hu * vv - hv * uv) / det;
    float b = (hv * uu - hu * uv) / det;
    bool inside = area.shape == ClickArea2D::Shape::Circle
                      ? a * a + b * b <= area.radius * area.radius
                      : std::fabs(a) <= area.size.x * 0.5f && std::fabs(b) <= area.size.y * 0.5f;
    return inside ? depth : miss;
}

}

GameObject* UiEvents::Raycast(Scene& scene, Vector2 screen)
{
    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) { return !c->enabled(); });
    // Highest sortingOrder first; at equal orders the later one is drawn on top.
    std::reverse(canvases.begin(), canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        GameObject* top = nullptr;
        FindTopmost(canvas->gameObject(), UiPlacement{}, screen, true, top);
        if (top)
            return top;
    }
    return nullptr;
}

GameObject* UiEvents::WorldRaycast(Scene& scene, Vector2 screen)
{
    Camera* camera = Camera::main();
    if (!camera)
        return nullptr;
    Vector3 origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Vector3 direction = camera->transform().forward();
    GameObject* nearest = nullptr;
    float nearestDepth = std::numeric_limits<float>::infinity();
    for (ClickArea2D* area : scene.FindObjectsOfType<ClickArea2D>()) {
        if (!area->enabled())
            continue;
        float depth = HitDepth(*area, origin, direction);
        if (depth >= 0 && depth <= nearestDepth) {
            nearest = &area->gameObject();
            nearestDepth = depth;
        }
    }
    return nearest;
}

void UiEvents::Process(Scene& scene)
{
    Vector2 pointer = Input::mousePosition();
    GameObject* hit = Raycast(scene, pointer);
    overInterface = hit != nullptr;
    Handle<GameObject> receiver = ReceiverOf(hit);

    // A receiver deactivated meanwhile is no longer hit: it gets no exit (widgets reset themselves
    // in OnDisable) and a fresh enter when it is shown under the pointer again.
    if (!(receiver == hovered)) {
        Notify(hovered, &PointerListener::OnPointerExit);
        hovered = receiver;
        Notify(hovered, &PointerListener::OnPointerEnter);
    }

    if (Input::GetMouseButtonDown(0)) {
        if (overInterface) {
            pressed = receiver;
            Notify(pressed, &PointerListener::OnPointerDown);
        } else {
            worldPressed = WorldRaycast(scene, pointer);
            Notify(worldPressed, &Component::OnMouseDown);
        }
    }

    if (Input::GetMouseButtonUp(0)) {
        Handle<GameObject> released = pressed;
        pressed = nullptr;
        if (released) {
            Notify(released, &PointerListener::OnPointerUp);
            if (released == receiver.get())
                Notify(released, &PointerListener::OnPointerClick);
        }
        Handle<GameObject> worldReleased = worldPressed;
        worldPressed = nullptr;
        Notify(worldReleased, &Component::OnMouseUp);
    }
}

void UiEvents::SetTextInputSwitch(std::function<void(bool)> onOff)
{
    textInputSwitch = std::move(onOff);
    if (textInputSwitch)
        textInputSwitch(textInputUsers > 0);
}

void UiEvents::BeginTextInput()
{
    if (++textInputUsers == 1 && textInputSwitch)
        textInputSwitch(true);
}

void UiEvents::EndTextInput()
{
    if (textInputUsers == 0) {
        LogError("UiEvents::EndTextInput without a matching BeginTextInput; ignored");
        return;
    }
    if (--textInputUsers == 0 && textInputSwitch)
        textInputSwitch(false);
}
