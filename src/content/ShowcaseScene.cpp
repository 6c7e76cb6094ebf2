/*
 * Builds a demonstration scene in code once the runtime runs the registered callback. BuildWorld
 * places the camera, sprites, lines, particles and world labels, and BuildInterface then makes a
 * canvas and fills it through BuildPanel and BuildGauges. Small helpers create the objects and
 * components that these functions arrange. The two halves share no pointers: the switch and the
 * slider look up the particle system and the main camera when they are used. Tween and button
 * callbacks hold handles to what they change, and test them before each use.
 */
#include "content/ShowcaseScene.h"

#include "content/ShowcaseLightning.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Slider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "engine/timing/Tweens.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

const Color ink = Color::Hex(0x1c1730);
const Color cyan = Color::Hex(0x5ee0ff);
const Color gold = Color::Hex(0xffd36a);
const Color paper = Color::Hex(0xf2f5fa);

// Takes a name inside the showcase's own folder, so "pad" loads "Sprites/Showcase/pad".
std::shared_ptr<Sprite> Art(const std::string& name)
{
    return Resources::LoadSprite("Sprites/Showcase/" + name);
}

// `name` serves both as the object's name and as the picture's, so it has to match a picture in
// the showcase folder. That is why both turrets carry the same name.
SpriteRenderer& GroundSprite(Scene& scene, const std::string& name, Vector3 position, float scale, int order)
{
    GameObject& o = scene.CreateObject(name);
    o.transform().localPosition = position;
    o.transform().localRotation = Quaternion::Euler(90, 0, 0);
    o.transform().localScale = Vector3::one() * scale;
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Art(name);
    r.sortingOrder = order;
    return r;
}

// A circle around the world's origin on the ground plane, made of 64 points 5.625 degrees apart.
void Ring(Scene& scene, const std::string& name, float radius, float width, Color color, int order)
{
    LineRenderer& ring = scene.CreateObject(name).AddComponent<LineRenderer>();
    const int points = 64;
    for (int i = 0; i < points; ++i) {
        float a = 2 * Mathf::PI * static_cast<float>(i) / points;
        // Raised by 0.02 to lie just above the ground plane. Point 16, a quarter of the way round,
        // lands at x = 0 and z = radius.
        ring.positions.push_back({radius * std::cos(a), 0.02f, radius * std::sin(a)});
    }
    // The last point stands at 354.375 degrees; the loop draws the piece that is still open back
    // to the first.
    ring.loop = true;
    ring.startWidth = ring.endWidth = width;
    ring.startColor = ring.endColor = color;
    ring.sortingOrder = order;
}

// The line gets no points here. ShowcaseLightning looks for the LineRenderer on its own object and
// fills it, so both components must sit on the same object.
void Bolt(Scene& scene, Vector3 from, Vector3 to)
{
    GameObject& o = scene.CreateObject("Lightning");
    LineRenderer& glow = o.AddComponent<LineRenderer>();
    glow.startWidth = 0.09f;
    glow.endWidth = 0.03f;
    glow.startColor = Color::Hex(0xb8f4ff);
    glow.endColor = Color::Hex(0xffffff, 0.85f);
    glow.sortingOrder = 4;
    ShowcaseLightning& bolt = o.AddComponent<ShowcaseLightning>();
    // Redraw reads both ends afresh each time, so moving them later shows at the next redraw.
    bolt.from = from;
    bolt.to = to;
}

TextMesh& Label(Scene& scene, const std::string& text, Vector3 position, float size, Color color)
{
    GameObject& o = scene.CreateObject("Label");
    o.transform().localPosition = position;
    TextMesh& t = o.AddComponent<TextMesh>();
    t.text = text;
    t.characterSize = size;
    t.color = color;
    return t;
}

void BuildWorld(Scene& scene)
{
    GameObject& cam = scene.CreateObject("Main Camera");
    // Looks down at 60 degrees onto the origin from 11.5 units away.
    cam.transform().localRotation = Quaternion::Euler(60, 0, 0);
    // Steps back from the origin against the view direction. At 60 degrees that direction is about
    // (0, -0.87, 0.5), which puts the camera near (0, 9.96, -5.75).
    cam.transform().localPosition = Vector3{0, 0, 0} - cam.transform().localRotation * Vector3::forward() * 11.5f;
    Camera& camera = cam.AddComponent<Camera>();
    // The View slider in BuildPanel starts at the same 5, so the knob agrees with the picture
    // until it is moved. Change both together.
    camera.orthographicSize = 5;
    camera.backgroundColor = Color::Hex(0x0b1020);

    GroundSprite(scene, "ground", {0, 0, 0}, 1.15f, -10);
    GroundSprite(scene, "pad", {0, 0, 0}, 1, 0);
    // The glow is two rings of one radius: a wide, faint one below and a thin, bright one drawn
    // over it.
    Ring(scene, "Ring glow", 1.9f, 0.34f, cyan.WithAlpha(0.22f), 1);
    Ring(scene, "Ring", 1.9f, 0.06f, Color::Hex(0xe8feff), 2);

    for (float x : {-3.4f, 3.4f}) {
        SpriteRenderer& turret = GroundSprite(scene, "turret", {x, 0, 1.4f}, 0.9f, 3);
        Handle<Transform> spin(&turret.transform());
        // The two turrets turn in opposite directions, mirrored like their places.
        float direction = x < 0 ? 1.0f : -1.0f;
        // One full turn in 7 seconds, about 51 degrees a second. Ending on 360 degrees looks the
        // same as 0, so the endless loop restarts without a jump, and linear easing keeps the
        // speed even across it.
        Tweens::Value(turret, 0, 360 * direction, 7, [spin](float a) {
            if (spin)
                spin->localRotation = Quaternion::Euler(90, a, 0);
        }).SetEase(Ease::Linear).SetLoops(-1);
        // Runs from beside the turret towards the pad. For x = 3.4 it goes from x 2.92 to (1.7,
        // 0.7) on the ground, about 1.84 from the centre and so just inside the ring's radius of
        // 1.9.
        Bolt(scene, {x * 0.86f, 0.15f, 1.2f}, {x * 0.5f, 0.15f, 0.7f});
    }

    GroundSprite(scene, "ship", {-6.5f, 0, 0.3f}, 0.85f, 3);
    // The same picture and height as on the left; only flipX makes it face the other way.
    GroundSprite(scene, "ship", {6.5f, 0, 0.3f}, 0.85f, 3).flipX = true;
    Label(scene, "母舰 Mother ship", {-6.5f, 0, 1.6f}, 0.4f, paper);
    Label(scene, "鏡像 Mirrored", {6.5f, 0, 1.6f}, 0.4f, paper);

    // The crystal stands up, facing the camera, and floats over the pad.
    GameObject& crystal = scene.CreateObject("crystal");
    crystal.transform().localPosition = {0, 0.9f, 0};
    crystal.transform().localRotation = Quaternion::Euler(60, 0, 0);
    crystal.transform().localScale = Vector3::one() * 0.9f;
    SpriteRenderer& gem = crystal.AddComponent<SpriteRenderer>();
    gem.sprite = Art("crystal");
    gem.sortingOrder = 6;
    // Floats between 0.9 and 1.2 without end, 1.4 seconds for each way.
    Tweens::LocalMoveY(crystal.transform(), 1.2f, 1.4f).SetEase(Ease::InOutSine).SetLoops(-1, true);

    GameObject& sparks = scene.CreateObject("Sparks");
    sparks.transform().localPosition = {0, 0.9f, 0};
    ParticleSystem& ps = sparks.AddComponent<ParticleSystem>();
    ps.looping = true;
    ps.emissionRate = 60;
    ps.burstCount = 30;
    ps.startLifetime = 1.6f;
    ps.startSpeed = 1.5f;
    ps.startSize = 0.34f;
    ps.endSizeFactor = 0.15f;
    ps.startColor = Color::Hex(0xfff6c0);
    // Ends at zero alpha, so a particle fades out instead of vanishing at the end of its life.
    ps.endColor = Color::Hex(0xff4fd8, 0);
    ps.gravity = -1.2f;
    ps.shapeRadius = 0.3f;
    // Well above the need: 60 a second living 1.6 seconds make 96 at a time, and the burst adds
    // 30.
    ps.maxParticles = 400;
    // One above the crystal's 6, so the sparks are drawn over it.
    ps.sortingOrder = 7;

    Label(scene, "能量核心 · Energy core", {0, 3.4f, 0.8f}, 0.5f, cyan).bold = true;
}

// The base of the interface's objects: a child of `parent` with a RectTransform, placed relative
// to `anchor`, where {0, 0} is the parent's bottom left corner and {1, 1} its top right.
GameObject& Element(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject& o = scene.CreateObject(name, &parent);
    RectTransform& r = o.AddComponent<RectTransform>();
    // The anchor goes first, because the position that follows is counted from it.
    r.SetAnchor(anchor);
    r.SetAnchoredPosition(position);
    r.sizeDelta = size;
    return o;
}

Text& AddText(GameObject& o, const std::string& text, int size, Color color, TextAnchor alignment = TextAnchor::MiddleCenter)
{
    Text& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    return t;
}

// Loads a sprite only for a non-empty name; otherwise the image is left with just its colour.
Image& AddImage(GameObject& o, const std::string& art, Color color = Color::White())
{
    Image& i = o.AddComponent<Image>();
    if (!art.empty())
        i.sprite = Art(art);
    i.color = color;
    return i;
}

// A switch and a slider share this look: a label on the left, the control on the right.
GameObject& Row(Scene& scene, const std::string& name, Transform& panel, float y, const std::string& label)
{
    // 560 wide and 40 in from the left, which leaves 40 on the right of the 640 wide panel too.
    GameObject& row = Element(scene, name, panel, {0, 1}, {40, y}, {560, 64});
    Text& t = AddText(Element(scene, "Label", row.transform(), {0, 0.5f}, {0, 0}, {260, 64}), label, 32, paper,
                      TextAnchor::MiddleLeft);
    // The label takes no presses, so it can't cover a control beside it.
    t.raycastTarget = false;
    return row;
}

void BuildPanel(Scene& scene, Transform& canvas)
{
    GameObject& panel = Element(scene, "Panel", canvas, {0, 0}, {40, 40}, {640, 420});
    AddImage(panel, "panel");

    Text& status = AddText(Element(scene, "Status", panel.transform(), {0.5f, 1}, {0, -44}, {580, 48}),
                           "还没有点击 · Not clicked yet", 30, gold);
    GameObject& button = Element(scene, "Button", panel.transform(), {0.5f, 1}, {0, -96}, {360, 96});
    Image& face = AddImage(button, "button");
    Button& b = button.AddComponent<Button>();
    b.targetGraphic = &face;
    Text& caption = AddText(Element(scene, "Caption", button.transform(), {0.5f, 0.5f}, {0, 4}, {340, 80}),
                            "点击我  Click me", 36, ink);
    caption.bold = true;
    // The listener lives on in the button, so it keeps handles to the text and the transform
    // rather than references to these locals.
    Handle<Text> statusText(&status);
    Handle<Transform> buttonTransform(&button.transform());
    // Shared ownership keeps the count alive after this function returns, and copies of the
    // listener go on counting in the same number.
    auto clicks = std::make_shared<int>(0);
    b.onClick.AddListener([statusText, buttonTransform, clicks] {
        ++*clicks;
        if (statusText)
            statusText->text = "已点击 " + std::to_string(*clicks) + " 次 · Clicked " + std::to_string(*clicks) +
                               (*clicks == 1 ? " time" : " times");
        if (buttonTransform) {
            // Shrinks at once and then springs back to full size, so even quick repeated presses
            // each start from 0.9.
            buttonTransform->localScale = Vector3::one() * 0.9f;
            Tweens::Scale(*buttonTransform, 1.0f, 0.25f).SetEase(Ease::OutBack).SetUpdate(true);
        }
        Audio::PlayClipAtPoint(Resources::LoadAudioClip("Sounds/click"), Vector3{});
    });

    GameObject& toggleRow = Row(scene, "Particles", panel.transform(), -250, "粒子 Particles");
    GameObject& box = Element(scene, "Toggle", toggleRow.transform(), {1, 0.5f}, {-216, 0}, {64, 64});
    AddImage(box, "box");
    GameObject& check = Element(scene, "Checkmark", box.transform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
    // The check mark lies over the box, so it must let presses through to the switch beneath.
    AddImage(check, "check").raycastTarget = false;
    Toggle& toggle = box.AddComponent<Toggle>();
    toggle.graphic = &check;
    // Set before the listener is added, so this starting value doesn't reach it. It matches the
    // sparks, which are set up as looping.
    toggle.isOn = true;
    toggle.onValueChanged.AddListener([](bool on) {
        // Looked up at each change and not captured; Sparks is the one ParticleSystem this scene
        // builds. If none is found, the switch changes only its own mark.
        if (auto* sparks = FindObjectOfType<ParticleSystem>())
            on ? sparks->Play() : sparks->Stop();
    });

    GameObject& sliderRow = Row(scene, "View", panel.transform(), -330, "视野 View");
    GameObject& track = Element(scene, "Slider", sliderRow.transform(), {1, 0.5f}, {0, 0}, {280, 20});
    AddImage(track, "", Color::Hex(0x3a4460));
    // Laid over the whole track to begin with; the slider receives its rectangle below as
    // fillRect.
    GameObject& fill = scene.CreateObject("Fill", &track.transform());
    RectTransform& fillRect = fill.AddComponent<RectTransform>();
    fillRect.Stretch();
    AddImage(fill, "", cyan).raycastTarget = false;
    GameObject& knob = Element(scene, "Handle", track.transform(), {0, 0.5f}, {0, 0}, {52, 52});
    // Moves the pivot to the knob's middle, so that its centre and not its edge marks the value on
    // the track.
    knob.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    AddImage(knob, "knob").raycastTarget = false;
    Slider& slider = track.AddComponent<Slider>();
    slider.minValue = 3;
    slider.maxValue = 8;
    slider.fillRect = &fillRect;
    slider.handleRect = knob.GetComponent<RectTransform>();
    // With the range 3 to 8, a value of 5 stands at (5 - 3) / (8 - 3) = 0.4 of the track.
    slider.SetValue(5, false);
    slider.onValueChanged.AddListener([](float size) {
        // The value is used directly as the camera's half height in world units, so a larger one
        // shows more of the ground.
        if (Camera* camera = Camera::main())
            camera->orthographicSize = size;
    });
}

void BuildGauges(Scene& scene, Transform& canvas)
{
    GameObject& gauge = Element(scene, "Cooldown", canvas, {1, 1}, {-60, -60}, {180, 180});
    // A faint full ring stays under the filled one, showing the part still to come.
    AddImage(gauge, "ring", Color{1, 1, 1, 0.18f});
    GameObject& fillObject = Element(scene, "Fill", gauge.transform(), {0.5f, 0.5f}, {0, 0}, {180, 180});
    Image& ring = AddImage(fillObject, "ring");
    ring.type = Image::Type::Filled;
    ring.fillMethod = Image::FillMethod::Radial360;
    Text& percent = AddText(Element(scene, "Percent", gauge.transform(), {0.5f, 0.5f}, {0, 0}, {150, 60}), "", 40, paper);
    percent.bold = true;

    // Stacked under the ring, which reaches 60 + 180 = 240 down; the bar then takes 270 to 298 and
    // its caption starts at 304.
    GameObject& barBack = Element(scene, "Bar", canvas, {1, 1}, {-60, -270}, {300, 28});
    AddImage(barBack, "", Color::Hex(0x221d3a, 0.9f));
    GameObject& barObject = scene.CreateObject("Fill", &barBack.transform());
    barObject.AddComponent<RectTransform>().Stretch();
    Image& bar = AddImage(barObject, "", gold);
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    AddText(Element(scene, "Caption", canvas, {1, 1}, {-60, -304}, {300, 40}), "冷却 · Cooldown", 28, paper,
            TextAnchor::MiddleRight);

    Handle<Image> ringFill(&ring), barFill(&bar);
    Handle<Text> percentText(&percent);
    // One tween drives the ring, the bar and the number, so they can't get out of step. It fills
    // in 3.5 seconds and starts over from empty.
    Tweens::Value(ring, 0, 1, 3.5f, [ringFill, barFill, percentText](float f) {
        if (ringFill)
            ringFill->fillAmount = f;
        if (barFill)
            barFill->fillAmount = f;
        // Rounds to the nearest whole number, so 0.996 already reads 100%, where cutting off would
        // show 99%.
        if (percentText)
            percentText->text = std::to_string(static_cast<int>(std::lround(f * 100))) + "%";
    }).SetEase(Ease::Linear).SetLoops(-1);
}

void BuildInterface(Scene& scene)
{
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    Transform& canvas = root.transform();

    Text& title = AddText(Element(scene, "Title", canvas, {0, 1}, {48, -36}, {1200, 76}), "Motherlode 引擎展示 · Engine showcase",
                          60, paper, TextAnchor::MiddleLeft);
    title.bold = true;
    // Tries the markup within one text: colours with and without alpha digits, bold, and a size of
    // 44 beside the base size of 36.
    AddText(Element(scene, "Tags", canvas, {0, 1}, {48, -116}, {1400, 56}),
            "<color=#ffd36a>金币</color> +120   <color=#7dff9a>鑽石</color> +3   <b>简体中文</b> · <b>繁體中文</b> · "
            "<size=44><color=#5ee0ffcc>English</color></size>",
            36, paper, TextAnchor::MiddleLeft);

    GameObject& note = Element(scene, "Note", canvas, {1, 0}, {-48, 48}, {600, 210});
    AddImage(note, "", Color::Hex(0x0c0a18, 0.55f));
    // 40 narrower and 30 lower than the note, which leaves margins of 20 at the sides and 15 above
    // and below.
    Text& paragraph = AddText(Element(scene, "Paragraph", note.transform(), {0.5f, 0.5f}, {0, 0}, {560, 180}),
                              "这是一段会自动换行的文字，用来检查排版：标点不会出现在行首。"
                              "繁體字也一樣清楚。The quick brown fox jumps over the lazy dog.",
                              30, paper, TextAnchor::UpperLeft);
    paragraph.lineSpacing = 1.15f;

    BuildPanel(scene, canvas);
    BuildGauges(scene, canvas);
}

}

void RegisterShowcaseScene(Runtime& runtime)
{
    // The callback captures nothing and can run again for a fresh scene. The widgets' listeners
    // find the world's objects only when used, so they don't depend on the order of these two
    // calls.
    runtime.RegisterScene("Showcase", [](Scene& scene) {
        BuildWorld(scene);
        BuildInterface(scene);
    });
}
