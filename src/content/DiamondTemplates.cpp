/*
 * Builds what the diamonds need in two ways. The loose diamonds are registered as templates by
 * path, and their objects are made when a builder is run; the spawner and the extra-diamonds
 * button are built directly into a scene. Those two look up their parent by name, so they have to
 * run after the mines manager and the mother ship exist; without the parent they log an error and
 * add nothing.
 */
#include "content/DiamondTemplates.h"

#include "content/SceneBuilding.h"
#include "mining/AdditionalDiamondsButton.h"
#include "mining/DiamondDrop.h"
#include "mining/DiamondFromMine.h"
#include "mining/MineDiamondAutoSpawner.h"
#include "mining/MinesManager.h"
#include "engine/ui/ClickArea2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/core/Transform.h"

namespace {

// The spawner's art touches the ground 10 % above its bottom edge.
constexpr float spawnerHeight = 0.96f;
// Half the height less the 10 % below the ground line: the picture's centre goes 0.96 * 0.4 =
// 0.384 above the spawner's origin, so the origin is the point that stands on the ground.
constexpr float standingLift = 0.4f;
// On the mother ship's hull, above the ship-go button.
constexpr Vector3 offerOnShip{2.3f, 0.55f, 0};
constexpr int offerSorting = 34;

void BuildDiamondFromMine(GameObject& root)
{
    root.AddComponent<DiamondFromMine>();
    AddSpriteChild(root, "Picture", "Sprites/Battle/diamond", Sorting::coin, Vector3::zero(), Quaternion::identity(), 1.2f);
}

// Looks the same as the diamond from a mine; the component alone makes it behave differently.
void BuildDiamondDrop(GameObject& root)
{
    root.AddComponent<DiamondDrop>();
    AddSpriteChild(root, "Picture", "Sprites/Battle/diamond", Sorting::coin, Vector3::zero(), Quaternion::identity(), 1.2f);
}

} // namespace

void RegisterDiamondTemplates()
{
    Resources::RegisterTemplate("Prefab/DiamondFromMine", BuildDiamondFromMine);
    Resources::RegisterTemplate("Prefab/DiamondDrop", BuildDiamondDrop);
}

void BuildDiamondSpawnerTemplate(Scene& scene)
{
    GameObject* minesManager = scene.Find("MinesManager");
    if (!minesManager) {
        LogError("the landing site has no mines manager; the diamond spawners are left out");
        return;
    }
    GameObject& spawner = AddChild(*minesManager, "MineDiamondAutoSpawner");
    AddSpriteChild(spawner, "Picture", "Sprites/Battle/diamondSpawner", Sorting::monster, {0, spawnerHeight * standingLift, 0});
    MineDiamondAutoSpawner& prefab = spawner.AddComponent<MineDiamondAutoSpawner>();
    // The manager gets a pointer to the component on this scene object, so the template must stay
    // in the scene for as long as the manager may use it.
    if (MinesManager* manager = minesManager->GetComponent<MinesManager>())
        manager->mineDiamondAutoSpawnerPrefab = &prefab;
    // Inactive, the template stays out of play and only serves as the model for spawners.
    spawner.SetActive(false);
}

void BuildAdditionalDiamondsButton(Scene& scene)
{
    GameObject* root = scene.Find("SpaceRoot");
    Transform* mother = root ? root->transform().Find("MotherShip") : nullptr;
    if (!mother) {
        LogError("the space scene has no mother ship; the extra-diamonds offer is left out");
        return;
    }
    GameObject& button = AddChild(mother->gameObject(), "AdditionalDiamondsButton", offerOnShip);
    AddSpriteChild(button, "Face", "Sprites/Space/additionalDiamondsButton", offerSorting, Vector3::zero(),
                   Quaternion::identity(), 1.35f);
    // Dark on the white hull, under the button.
    TextMesh& count = AddChild(button, "Count", {0, -0.82f, 0}).AddComponent<TextMesh>();
    count.characterSize = 0.46f;
    count.bold = true;
    count.color = Color::Hex(0x0E4A6E);
    count.sortingOrder = offerSorting + 1;
    ClickArea2D& area = button.AddComponent<ClickArea2D>();
    // The circle is centred on the face; the count, 0.82 lower, has its centre outside the radius
    // of 0.62.
    area.shape = ClickArea2D::Shape::Circle;
    area.radius = 0.62f;
    button.AddComponent<AdditionalDiamondsButton>();
}
