#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

class GameObject;
class SpriteRenderer;

// Small helpers the scene and template builders share.

// Rotation that lays a sprite flat on the ground, its picture's up pointing up the screen (+z).
Quaternion GroundRotation();

GameObject& AddChild(GameObject& parent, const std::string& name, Vector3 localPosition = Vector3::zero());

// A child showing the sprite at `spritePath` ("Sprites/..."), standing unless given a rotation.
SpriteRenderer& AddSpriteChild(GameObject& parent, const std::string& name, const std::string& spritePath,
                               int sortingOrder, Vector3 localPosition = Vector3::zero(),
                               Quaternion localRotation = Quaternion::identity(), float scale = 1);

// Drawing order of the battlefield's layers; equal orders are drawn far to near.
namespace Sorting {
constexpr int ground = -30;
constexpr int groundDecor = -25;
constexpr int viewRange = -20;
constexpr int shadow = -10;
constexpr int base = 0;
constexpr int gunPlate = 2;
constexpr int turret = 3;
constexpr int monster = 5;
constexpr int bullet = 6;
constexpr int coin = 8;
constexpr int lifeBar = 20;
}
