/*
 * Builds the space view: a sky, the mother ship with its buttons, and the child ship, all under
 * one root turned to the camera's view. BuildSpace makes the parts in the order their links need:
 * the stars before the flame they are given, and the dock and vault before the child ship that
 * points at them. Engine flames start inactive and are handed to the components that use them. The
 * launch button on the canvas and the diamond template are separate entry points with no link to
 * the root.
 */
#include "content/SpaceScene.h"

#include "content/PanelBuilding.h"
#include "content/SceneBuilding.h"
#include "economy/ShipUpgradeButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickArea2D.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "options/TextLoader.h"
#include "engine/timing/Tweens.h"
#include "space/ChildShip.h"
#include "space/DiamondInSpace.h"
#include "space/HullButtonCaption.h"
#include "space/LunchButton.h"
#include "space/ShipGoButton.h"
#include "space/SpaceRoot.h"
#include "space/Star.h"
#include "space/StarsRoot.h"

#include <cstdint>

namespace {

// The space plane faces the camera's fixed view direction (down over the planet at an angle)
// and is centred where the camera looks from the mother-ship height.
constexpr Vector3 viewDirection{0, -9.5f, 15.4f};
constexpr Vector3 spaceCentre{0, 31.14f, 0};

// Drawing order of space, behind everything of the battlefield.
namespace SpaceSorting {
constexpr int backdrop = -120;
constexpr int nebula = -115;
constexpr int star = -110;
constexpr int planet = -100;
// The sky's orders above stay below Sorting::ground at -30, while the ships and buttons from here
// on stay above Sorting::lifeBar at 20.
constexpr int motherShipFlame = 30;
constexpr int motherShip = 32;
constexpr int motherShipButton = 34;
constexpr int hullCaption = 35;
constexpr int childShipFlame = 40;
constexpr int childShip = 41;
constexpr int diamond = 45;
}

constexpr Vector3 motherShipPlace{0, 1.0f, 0};
// Places on the mother ship's art (Sprites/README.md), relative to its centre.
constexpr Vector3 vaultOnShip{-0.6f, 1.3f, 0};
constexpr Vector3 dockOnShip{0.2f, -2.4f, 0};
constexpr Vector3 shipGoOnShip{2.1f, -1.75f, 0};
constexpr Vector3 shipUpgradeOnShip{-1.7f, -1.75f, 0};
// A hull button's caption: a dark pill beside the button, on its outer side.
constexpr Vector2 captionSize{2.1f, 0.64f};
// From the button's centre to the near edge of the pill, 0.1 more than the 0.62 radius in which
// the button takes clicks.
constexpr float captionGap = 0.72f;
constexpr float nozzleX = -3.95f;
constexpr float nozzleYs[] = {0.3f, -0.15f, -0.6f};

constexpr int smallStars = 260;
constexpr int bigStars = 40;
// Stars are spread over heights from -10 to 10 around the centre.
constexpr float fieldHalfHeight = 10;

// A fixed layout, so every start shows the same sky; the twinkle is the stars' own.
uint32_t LayoutNext(uint32_t& state)
{
    // Unsigned arithmetic wraps at 2^32, and the sequence relies on that wrap.
    state = state * 1664525u + 1013904223u;
    // The lowest bits of such a sequence repeat after few steps, so they are dropped; 24 bits
    // remain.
    return state >> 8;
}

float LayoutValue(uint32_t& state)
{
    // A float holds 24-bit whole numbers exactly, so the result runs from 0 up to but not
    // including 1.
    return static_cast<float>(LayoutNext(state)) / static_cast<float>(1u << 24);
}

// Turns local +z along the view direction, so under the root a larger z lies farther from the
// camera.
Quaternion SpaceFacing()
{
    return Quaternion::LookRotation(viewDirection, Vector3::up());
}

void BuildBackdrop(GameObject& root)
{
    // The depths follow the drawing order: backdrop 0.5, nebulas 0.4, stars 0.3, planet 0.2, and
    // the ships at 0 in front.
    AddSpriteChild(root, "Backdrop", "Sprites/Space/backdrop", SpaceSorting::backdrop, {0, 0, 0.5f});
    AddSpriteChild(root, "Nebula", "Sprites/Space/nebula", SpaceSorting::nebula, {-7.5f, 3.2f, 0.4f}, Quaternion::identity(),
                   1.6f);
    AddSpriteChild(root, "NebulaTeal", "Sprites/Space/nebulaTeal", SpaceSorting::nebula, {8.5f, -2.6f, 0.4f},
                   Quaternion::identity(), 1.4f);
    AddSpriteChild(root, "Planet", "Sprites/Space/planet", SpaceSorting::planet, {6.5f, -8.6f, 0.2f});
}

void BuildStars(GameObject& root)
{
    GameObject& field = AddChild(root, "StarsRoot", {0, 0, 0.3f});
    StarsRoot& stars = field.AddComponent<StarsRoot>();
    // The field starts at rest, with no speed.
    stars.thisStarState = starsState::stop;
    stars.speed = 0;
    uint32_t layout = 20261223u;
    for (int i = 0; i < smallStars + bigStars; ++i) {
        // The first 260 stars are small and the last 40 big.
        const bool big = i >= smallStars;
        // Each star draws x, y and scale in this order. The draws are separate statements because
        // C++ doesn't fix the order in which function arguments are evaluated, and another order
        // would give another sky. An added draw shifts the stars that follow.
        const float x = StarsRoot::leftEdge + (StarsRoot::rightEdge - StarsRoot::leftEdge) * LayoutValue(layout);
        // Maps 0..1 to the full height: a draw of 0.25 gives 10 * (0.5 - 1) = -5.
        const float y = fieldHalfHeight * (2 * LayoutValue(layout) - 1);
        // Big stars get a scale from 0.6 to 1.2, small ones from 0.5 to 1.4.
        const float scale = big ? 0.6f + 0.6f * LayoutValue(layout) : 0.5f + 0.9f * LayoutValue(layout);
        // On the sprite's own object, so a star rests while space is hidden.
        AddSpriteChild(field, "Star", big ? "Sprites/Space/starBig" : "Sprites/Space/star", SpaceSorting::star,
                       {x, y, 0}, Quaternion::identity(), scale)
            .gameObject()
            .AddComponent<Star>();
    }
}

// A flame's trail of glowing particles, from `hot` to a transparent `cool`.
struct Exhaust {
    float emission;
    float lifetime;
    float speed;
    float size;
    float radius;
    Color hot;
    // Only its red, green and blue count, since AddExhaust sets its alpha to zero.
    Color cool;
    int sorting;
};

ParticleSystem& AddExhaust(GameObject& parent, Vector3 place, const Exhaust& look)
{
    ParticleSystem& sparks = AddChild(parent, "Exhaust", place).AddComponent<ParticleSystem>();
    sparks.looping = true;
    sparks.emissionRate = look.emission;
    sparks.startLifetime = look.lifetime;
    sparks.startSpeed = look.speed;
    sparks.startSize = look.size;
    // Particles shrink to 15% of their starting size while they fade.
    sparks.endSizeFactor = 0.15f;
    sparks.shapeRadius = look.radius;
    sparks.startColor = look.hot;
    sparks.endColor = look.cool.WithAlpha(0);
    sparks.sortingOrder = look.sorting;
    return sparks;
}

// The mother ship's engine flame: a hot jet at each of its three nozzles. The star field sets
// the exhausts' emission.
GameObject& BuildMotherShipFlame(GameObject& ship)
{
    // One parent for all jets and exhausts, so switching this object switches the whole flame.
    GameObject& flame = AddChild(ship, "MotherShipFireEffect");
    for (float y : nozzleYs) {
        // Turned by -90 degrees, the picture's up points along +x to the hull and the flame trails
        // off behind the ship.
        SpriteRenderer& jet = AddSpriteChild(flame, "Jet", "Sprites/Space/engineFlame", SpaceSorting::motherShipFlame,
                                             {nozzleX - 0.55f, y, 0}, Quaternion::Euler(0, 0, -90), 1.3f);
        // Flickers without end between the uniform 1.3 and a narrower, longer shape.
        Tweens::Scale(jet.transform(), Vector3(1.1f, 1.55f, 1), 0.09f).SetLoops(-1, true);
        AddExhaust(flame, {nozzleX - 0.3f, y, 0},
                   {0, 0.7f, 0.9f, 0.32f, 0.12f, Color::Hex(0x7FF3FF).WithAlpha(0.9f), Color::Hex(0x4F6FD9),
                    SpaceSorting::motherShipFlame});
    }
    flame.SetActive(false);
    return flame;
}

GameObject& BuildChildShip(GameObject& root, Transform& dock, Transform& vault)
{
    GameObject& object = AddChild(root, "ChildShip");
    // Set as a world position, because the dock hangs under the mother ship and the child ship
    // under the root, so their local positions don't compare. The root must already be in its
    // place.
    object.transform().SetPosition(dock.position());
    ChildShip& ship = object.AddComponent<ChildShip>();
    ship.childShipHangingPos = &dock;
    ship.motherShipLibrary = &vault;
    ship.speed = 0;
    AddSpriteChild(object, "Body", "Sprites/Space/childShip", SpaceSorting::childShip);

    // Holds flame and sparks together, so ChildShip can switch both through the one pointer it
    // gets below.
    GameObject& engine = AddChild(object, "EngineFireEffect", {0, -0.45f, 0});
    SpriteRenderer& flame = AddSpriteChild(engine, "Flame", "Sprites/Space/engineFlame", SpaceSorting::childShipFlame,
                                           {0, -0.4f, 0});
    Tweens::Scale(flame.transform(), Vector3(1.15f, 1.35f, 1), 0.07f).SetLoops(-1, true);
    AddExhaust(engine, {0, -0.5f, 0},
               {24, 0.5f, 0.6f, 0.22f, 0.08f, Color::Hex(0xD8FBFF).WithAlpha(0.85f), Color::Hex(0x38D0FF),
                SpaceSorting::childShipFlame});
    engine.SetActive(false);
    ship.engineFireEffect = &engine;

    // Retro-thrusters either side of the nose, firing forwards.
    for (float side : {-1.0f, 1.0f}) {
        // The same offset mirrored: 0.42 to the left and to the right.
        GameObject& brake = AddChild(object, "SlowDownFireEffect", {0.42f * side, 0.42f, 0});
        // The half turn points the flame forwards, opposite to the main engine's.
        AddSpriteChild(brake, "Flame", "Sprites/Space/engineFlame", SpaceSorting::childShipFlame, {0, 0.2f, 0},
                       Quaternion::Euler(0, 0, 180), 0.5f);
        brake.SetActive(false);
        ship.slowDownFireEffects.emplace_back(&brake);
    }

    // The click area sits on the ship's own object, beside the ChildShip component, and not on the
    // picture.
    ClickArea2D& area = object.AddComponent<ClickArea2D>();
    area.size = {1.4f, 1.6f};
    AudioSource& engineSound = object.AddComponent<AudioSource>();
    engineSound.clip = Resources::LoadAudioClip("Sounds/childShipEngine");
    engineSound.loop = true;
    ship.shipAudio = &engineSound;
    return object;
}

// A round button standing on the mother ship's hull.
GameObject& BuildHullButton(GameObject& ship, const char* name, const char* sprite, Vector3 place)
{
    GameObject& button = AddChild(ship, name, place);
    // BuildHullCaption finds this child by the name "Face", so the two must change together.
    AddSpriteChild(button, "Face", sprite, SpaceSorting::motherShipButton, Vector3::zero(), Quaternion::identity(), 1.35f);
    ClickArea2D& area = button.AddComponent<ClickArea2D>();
    area.shape = ClickArea2D::Shape::Circle;
    area.radius = 0.62f;
    return button;
}

// The caption of a hull button, on the side `side` (-1 left, 1 right) of it, in the words of `key`.
void BuildHullCaption(GameObject& ship, GameObject& button, const char* key, float side)
{
    // The pill's centre lies 0.72 + 2.1 / 2 = 1.77 from the button's. For the button at x 2.1 with
    // side 1 that is x 3.87, in the ship's coordinates, since the caption is the ship's child and
    // not the button's.
    const Vector3 place = button.transform().localPosition +
                          Vector3(side * (captionGap + captionSize.x / 2), 0, 0);
    GameObject& caption = AddChild(ship, std::string(button.name) + "Caption", place);
    SpriteRenderer& pill =
        AddSpriteChild(caption, "Pill", "Sprites/UI/hudPanel", SpaceSorting::hullCaption);
    const Vector2 art{4, 1.6f}; // the picture's own size in world units
    // Brings the picture to the caption's size: 2.1 / 4 = 0.525 across and 0.64 / 1.6 = 0.4 up.
    pill.transform().localScale = {captionSize.x / art.x, captionSize.y / art.y, 1};
    // A sibling of the pill and not its child, otherwise the pill's uneven scale would squash the
    // letters.
    GameObject& words = AddChild(caption, "Text", {0, 0.01f, 0});
    TextMesh& text = words.AddComponent<TextMesh>();
    text.characterSize = 0.36f;
    text.bold = true;
    text.color = PanelBuilding::Palette::text;
    // One above the pill, so the words are drawn over it.
    text.sortingOrder = SpaceSorting::hullCaption + 1;
    words.AddComponent<TextLoader>().textKey = key;
    HullButtonCaption& follow = caption.AddComponent<HullButtonCaption>();
    follow.button = &button.transform();
    // Used without a test, so `button` must come from BuildHullButton, which makes the Face.
    follow.face = &button.transform().Find("Face")->gameObject();
}

void BuildDiamondInSpace(GameObject& root)
{
    // The template carries the space view's rotation itself, and the gem below stands unturned
    // inside it.
    root.transform().localRotation = SpaceFacing();
    root.AddComponent<DiamondInSpace>();
    // Small, so that the packs of 10 and 100 (2.5 and 10 times as big) stay in proportion.
    root.transform().localScale = Vector3::one() * 0.45f;
    AddSpriteChild(root, "Gem", "Sprites/Battle/diamond", SpaceSorting::diamond);
}

} // namespace

void BuildSpace(Scene& scene)
{
    GameObject& root = scene.CreateObject("SpaceRoot");
    root.transform().localPosition = spaceCentre;
    root.transform().localRotation = SpaceFacing();
    SpaceRoot& space = root.AddComponent<SpaceRoot>();
    BuildBackdrop(root);
    BuildStars(root);

    GameObject& mother = AddChild(root, "MotherShip", motherShipPlace);
    AddSpriteChild(mother, "Hull", "Sprites/Space/motherShip", SpaceSorting::motherShip);
    GameObject& flame = BuildMotherShipFlame(mother);
    // Finds the field by the name BuildStars gave it and uses it without a test, so BuildStars has
    // to run first.
    root.transform().Find("StarsRoot")->gameObject().GetComponent<StarsRoot>()->motherShipFireEffect = &flame;
    // The vault and the dock have no picture; they only mark places that move along with the
    // mother ship.
    GameObject& vault = AddChild(mother, "MotherShipLibrary", vaultOnShip);
    GameObject& dock = AddChild(mother, "ChildShipHangingPos", dockOnShip);

    GameObject& go = BuildHullButton(mother, "ShipGoButton", "Sprites/Space/shipGoButton", shipGoOnShip);
    space.shipGoButton = &go.AddComponent<ShipGoButton>();
    BuildHullCaption(mother, go, "space_shipGoCaption", 1);
    GameObject& upgrade =
        BuildHullButton(mother, "ShipUpgradeButton", "Sprites/Space/shipUpgradeButton", shipUpgradeOnShip);
    space.shipUpgradeButton = &upgrade.AddComponent<ShipUpgradeButton>();
    BuildHullCaption(mother, upgrade, "space_shipUpgradeCaption", -1);
    // Comes last, as the child ship takes its starting place from the dock and keeps pointers to
    // both marks.
    BuildChildShip(root, dock.transform(), vault.transform());
}

void BuildLunchButton(GameObject& canvas)
{
    using namespace PanelBuilding;
    // The 150 wide button sits in the middle of a 170 wide holder, with 10 to spare on each side.
    GameObject& holder = Rect(canvas, "LunchButtonHolder", {0.5f, 0}, {0, 48}, {170, 170}).gameObject();
    // The listener captures nothing: it goes through the current instance at the time of the press
    // and does nothing when there is none.
    Button& button = RoundButton(holder, "LunchButton", {0.5f, 0.5f}, {0, 0}, 150, "Sprites/UI/iconLaunch", [] {
        if (LunchButton::instance)
            LunchButton::instance->Click();
    });
    button.gameObject().AddComponent<LunchButton>();
}

void RegisterSpaceTemplates()
{
    // Registers the building function under this path; it dresses the root object it is given
    // instead of creating one.
    Resources::RegisterTemplate("Prefab/diamondInSpace", BuildDiamondInSpace);
}
