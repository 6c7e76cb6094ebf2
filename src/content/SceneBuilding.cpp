/*
 * Creates child objects in the parent's own scene and places them by local transform;
 * AddSpriteChild builds on AddChild and then adds the rotation, one scale for all axes and the
 * renderer.
 */
#include "content/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

Quaternion GroundRotation()
{
    return Quaternion::Euler(90, 0, 0);
}

GameObject& AddChild(GameObject& parent, const std::string& name, Vector3 localPosition)
{
    GameObject& child = parent.scene().CreateObject(name, &parent.transform());
    child.transform().localPosition = localPosition;
    return child;
}

SpriteRenderer& AddSpriteChild(GameObject& parent, const std::string& name, const std::string& spritePath,
                               int sortingOrder, Vector3 localPosition, Quaternion localRotation, float scale)
{
    GameObject& child = AddChild(parent, name, localPosition);
    // Rotation and scale are local too, so the sprite turns and grows with its parent.
    child.transform().localRotation = localRotation;
    child.transform().localScale = Vector3::one() * scale;
    SpriteRenderer& renderer = child.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::LoadSprite(spritePath);
    renderer.sortingOrder = sortingOrder;
    return renderer;
}
