/*
 * Converts between local and world space by walking up the parent chain at each call. Only local
 * values are stored, so a change to a parent shows in its descendants at the next read, and the
 * world setters first translate their argument into the parent's space. Parent pointer and child
 * list describe the same link from both ends, so re-parenting and detaching update them together.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

void Transform::SetPosition(Vector3 world)
{
    localPosition = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const
{
    return parentTransform ? parentTransform->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world)
{
    // Cancels the parent's rotation on the left, since rotation() multiplies it back on that side.
    localRotation = parentTransform ? parentTransform->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const
{
    return parentTransform ? Vector3::Scale(parentTransform->lossyScale(), localScale) : localScale;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp)
{
    Vector3 d = worldTarget - position();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation stays
    // unchanged.
    if (d.sqrMagnitude() > 1e-12f)
        SetRotation(Quaternion::LookRotation(d, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // Scale, then rotate, then move: with position (10, 0, 0), scale 2 and no rotation, local (1,
    // 0, 0) becomes (12, 0, 0).
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // Undoes TransformPoint's steps in reverse order. An axis with zero scale cannot be inverted
    // and yields 0 instead of a division by zero.
    Vector3 s = lossyScale();
    Vector3 d = rotation().Inverse() * (world - position());
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    // A transform placed under itself or a descendant would close a loop, and the recursive world
    // getters would never return.
    if (newParent == parentTransform || newParent == this || (newParent && newParent->IsChildOf(*this)))
        return;
    // World values depend on the old parent chain, so they are read before it is cut.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    parentTransform = newParent;
    if (newParent)
        newParent->children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        // A world scale of 3 under a parent scale of 2 gives a local scale of 1.5.
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    owner->RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const
{
    return index >= 0 && index < childCount() ? children[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const
{
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // For "a/b" the first child named "a" alone is searched for "b"; a later sibling also named
    // "a" is not tried.
    for (Transform* child : children) {
        if (child->owner->name == head)
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const
{
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (t == &other)
            return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const
{
    if (!parentTransform)
        return 0;
    auto& c = parentTransform->children;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetAsLastSibling()
{
    if (!parentTransform)
        return;
    auto& c = parentTransform->children;
    c.erase(std::find(c.begin(), c.end(), this));
    c.push_back(this);
}

void Transform::SetAsFirstSibling()
{
    if (!parentTransform)
        return;
    auto& c = parentTransform->children;
    c.erase(std::find(c.begin(), c.end(), this));
    c.insert(c.begin(), this);
}

void Transform::DetachFromParent()
{
    if (!parentTransform)
        return;
    auto& c = parentTransform->children;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    parentTransform = nullptr;
}
