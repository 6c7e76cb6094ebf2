/*
 * Draws small scenes into a picture and checks single pixels or counts of matching pixels. Each
 * test builds its scene in a callback passed to rig.Shot and compares the returned PixelImage with
 * positions worked out from world or canvas units. Most scenes use a camera looking down, so world
 * x and z become screen x and y, with y counted upwards from the bottom edge. Where the canvas
 * reference equals the screen size, a canvas unit is one pixel, and the expected values rely on
 * that.
 */
#include "ScreenshotRig.h"

#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Pure channels lie far from each other and from the dark background, so a comparison with some
// tolerance can still tell them apart.
constexpr unsigned background = 0x102030;
constexpr unsigned red = 0xff0000;
constexpr unsigned green = 0x00ff00;
constexpr unsigned blue = 0x0000ff;

// 320 x 180 screen, orthographic size 5: 18 pixels per world unit, origin at (160, 90).
constexpr int width = 320;
constexpr int height = 180;
// The view is twice the orthographic size high, so 180 pixels over 10 units give 18. A change to
// the height or to the camera size in the tests has to be matched here.
constexpr float ppu = 18;

int ScreenX(float worldX)
{
    return static_cast<int>(std::lround(width / 2.0f + worldX * ppu));
}

// World z takes the place of y because the camera looks down: z -2 lands at 90 - 36 = 54, below
// the middle.
int ScreenY(float worldZ)
{
    return static_cast<int>(std::lround(height / 2.0f + worldZ * ppu));
}

GameObject& AddCanvas(Scene& scene, Vector2 reference, int order = 0)
{
    GameObject& o = scene.CreateObject("Canvas");
    o.AddComponent<RectTransform>();
    Canvas& c = o.AddComponent<Canvas>();
    c.referenceResolution = reference;
    c.sortingOrder = order;
    return o;
}

// A plain image whose pivot sits at its anchor (a corner anchor keeps the panel inside that
// corner), or at its centre when `centred`.
GameObject& AddPanel(Scene& scene, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size, Color color,
                     bool centred = false)
{
    GameObject& o = scene.CreateObject("Panel", &parent);
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetAnchor(anchor);
    if (centred)
        r.pivot = {0.5f, 0.5f};
    r.SetAnchoredPosition(position);
    r.sizeDelta = size;
    o.AddComponent<Image>().color = color;
    return o;
}

// Counts pixels of a column that are closer to `color` than to the background.
int CoveredRun(const PixelImage& shot, int x, Color color)
{
    // Matching pixels are counted over the whole column, connected or not, so a column must not
    // cross a second shape of a similar colour.
    int count = 0;
    for (int y = 0; y < shot.height; ++y) {
        Color c = ScreenPixel(shot, x, y);
        Color bg = Color::Hex(background);
        auto distance = [&](Color a) { return std::fabs(c.r - a.r) + std::fabs(c.g - a.g) + std::fabs(c.b - a.b); };
        // A blended edge pixel counts once it is nearer to the colour than to the background, so
        // the total stays close to the true width. A tie does not count.
        if (distance(color) < distance(bg))
            ++count;
    }
    return count;
}

// Google Test builds a new fixture object for each test, so each one starts with its own rig.
class RendererTest : public ::testing::Test {
protected:
    ScreenshotRig rig;
};

TEST_F(RendererTest, WorldSpriteCameraBackgroundAndCanvasImageLandWhereTheyShould)
{
    auto sprite = rig.SolidSprite("red", red, {2, 2});
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, background);
        GroundSprite(scene, sprite, {0, 0, 0});
        GameObject& canvas = AddCanvas(scene, {width, height});
        AddPanel(scene, canvas.transform(), {1, 1}, {0, 0}, {40, 30}, Color::Hex(green));
    });
    ASSERT_EQ(shot.width, width);
    ASSERT_EQ(shot.height, height);
    EXPECT_TRUE(Near(ScreenPixel(shot, 160, 90), Color::Hex(red))) << Describe(ScreenPixel(shot, 160, 90));
    // The sprite is 2 units = 36 pixels wide around the centre.
    EXPECT_TRUE(Near(ScreenPixel(shot, 160 + 15, 90 - 15), Color::Hex(red)));
    // The sprite's edge is 18 pixels from the centre, so offsets of 15 and 21 test 3 pixels to
    // either side of it and avoid a blended edge.
    EXPECT_TRUE(Near(ScreenPixel(shot, 160 + 21, 90), Color::Hex(background)));
    EXPECT_TRUE(Near(ScreenPixel(shot, 10, 10), Color::Hex(background)));
    // The panel covers x 280..320 and y 150..180. Two points lie 5 pixels inside opposite corners,
    // and the two after them 5 pixels beyond its left and lower edges.
    EXPECT_TRUE(Near(ScreenPixel(shot, width - 5, height - 5), Color::Hex(green)));
    EXPECT_TRUE(Near(ScreenPixel(shot, width - 35, height - 25), Color::Hex(green)));
    EXPECT_TRUE(Near(ScreenPixel(shot, width - 45, height - 5), Color::Hex(background)));
    EXPECT_TRUE(Near(ScreenPixel(shot, width - 5, height - 35), Color::Hex(background)));
}

TEST_F(RendererTest, SortingOrderDecidesFirstAndNearerWinsAtEqualOrder)
{
    struct Case {
        int orderA;
        float heightA;
        int orderB;
        float heightB;
        bool aOnTop;
    };
    // A is created before B in every column; the camera looks down, so higher is nearer.
    const std::vector<Case> cases = {
        {1, 0.0f, 0, 2.0f, true},  // higher order wins though farther
        {0, 2.0f, 1, 0.0f, false},
        {0, 2.0f, 0, 0.0f, true},  // same order: nearer wins though created first
        {0, 0.0f, 0, 2.0f, false},
    };
    // Creation order alone would give all four columns the same winner, and height alone would get
    // the first two wrong, so the table passes only if order is compared first and distance
    // second.
    auto a = rig.SolidSprite("a", red), b = rig.SolidSprite("b", blue);
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, background);
        for (size_t i = 0; i < cases.size(); ++i) {
            // Columns stand 4 units, or 72 pixels, apart at x -6, -2, 2 and 6. The checking loop
            // repeats this formula to find them, so the two must change together.
            float x = -6 + 4.0f * static_cast<float>(i);
            GroundSprite(scene, a, {x, cases[i].heightA, 0}, cases[i].orderA);
            GroundSprite(scene, b, {x, cases[i].heightB, 0}, cases[i].orderB);
        }
    });
    for (size_t i = 0; i < cases.size(); ++i) {
        Color c = ScreenPixel(shot, ScreenX(-6 + 4.0f * static_cast<float>(i)), 90);
        EXPECT_TRUE(Near(c, Color::Hex(cases[i].aOnTop ? red : blue))) << "case " << i << ": " << Describe(c);
    }
}

TEST_F(RendererTest, ASpriteTurnedAroundOrFlippedShowsMirrored)
{
    struct Case {
        float yaw;
        bool flipX;
        unsigned left;
    };
    // A half turn and a flip each mirror the picture once, so the last case, which has both, shows
    // red on the left again.
    const std::vector<Case> cases = {{0, false, red}, {180, false, blue}, {0, true, blue}, {180, true, red}};
    // Left half red, right half blue; upright sprites seen by a camera looking along +z.
    auto halves = rig.SvgSprite("halves", "<rect width='50' height='100' fill='#ff0000'/>"
                                          "<rect x='50' width='50' height='100' fill='#0000ff'/>", {2, 2});
    PixelImage shot = rig.Shot([&](Scene& scene) {
        GameObject& cam = scene.CreateObject("Camera");
        cam.transform().localPosition = {0, 0, -10};
        // No view size is set here, so the ScreenX positions below rely on the Camera defaults
        // giving the same 18 pixels per unit.
        cam.AddComponent<Camera>().backgroundColor = Color::Hex(background);
        for (size_t i = 0; i < cases.size(); ++i) {
            GameObject& o = scene.CreateObject("Sprite");
            o.transform().localPosition = {-6 + 4.0f * static_cast<float>(i), 0, 0};
            o.transform().localRotation = Quaternion::Euler(0, cases[i].yaw, 0);
            SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
            r.sprite = halves;
            r.flipX = cases[i].flipX;
        }
    });
    for (size_t i = 0; i < cases.size(); ++i) {
        int centre = ScreenX(-6 + 4.0f * static_cast<float>(i));
        // The sprite is 36 pixels wide, so each colour fills 18 and an offset of 9 samples the
        // middle of its half.
        Color left = ScreenPixel(shot, centre - 9, 90), right = ScreenPixel(shot, centre + 9, 90);
        unsigned other = cases[i].left == red ? blue : red;
        EXPECT_TRUE(Near(left, Color::Hex(cases[i].left))) << "case " << i << ": " << Describe(left);
        EXPECT_TRUE(Near(right, Color::Hex(other))) << "case " << i << ": " << Describe(right);
    }
}

TEST_F(RendererTest, HiddenObjectsAreNotDrawn)
{
    auto sprite = rig.SolidSprite("red", red, {2, 2});
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, background);
        GroundSprite(scene, sprite, {-6, 0, 0});                                     // drawn
        GroundSprite(scene, sprite, {-2, 0, 0}).transform().localScale = {0, 0, 0};  // zero scale
        GroundSprite(scene, sprite, {2, 0, 0}).gameObject().SetActive(false);      // inactive
        GroundSprite(scene, sprite, {6, 0, 0}).SetEnabled(false);                 // disabled renderer
        GameObject& parent = scene.CreateObject("Hidden parent");
        parent.transform().localScale = {1, 1, 0};
        GroundSprite(scene, sprite, {0, 0, 3}).transform().SetParent(&parent.transform(), false);
        GroundSprite(scene, sprite, {0, 0, -3}).color = Color::Hex(red, 0);          // fully transparent
    });
    // This sprite is the control: without it, a picture with nothing drawn at all would pass the
    // checks that follow.
    EXPECT_TRUE(Near(ScreenPixel(shot, ScreenX(-6), 90), Color::Hex(red)));
    for (float x : {-2.0f, 2.0f, 6.0f})
        EXPECT_TRUE(Near(ScreenPixel(shot, ScreenX(x), 90), Color::Hex(background))) << "at x " << x;
    EXPECT_TRUE(Near(ScreenPixel(shot, 160, ScreenY(3)), Color::Hex(background)));
    EXPECT_TRUE(Near(ScreenPixel(shot, 160, ScreenY(-3)), Color::Hex(background)));
}

TEST_F(RendererTest, AMissingOrBrokenSpriteFileShowsTheCheckerInstead)
{
    // One sprite names a file that does not exist and the other a file whose content is no
    // picture, so both ways of failing to load are covered.
    auto missing = std::make_shared<Sprite>();
    missing->file = (rig.folder / "nowhere.svg").string();
    missing->size = {3, 3};
    auto broken = std::make_shared<Sprite>();
    broken->file = rig.WriteFile("broken.png", "this is not a picture");
    broken->size = {3, 3};
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, background);
        GroundSprite(scene, missing, {-3, 0, 0});
        GroundSprite(scene, broken, {3, 0, 0});
    });
    for (float x : {-3.0f, 3.0f}) {
        int magenta = 0, black = 0;
        // Each sprite is 54 pixels wide, and this takes 41 samples across its middle. Both colours
        // must turn up more than 5 times, so a plain fill of either one fails.
        for (int dx = -20; dx <= 20; ++dx) {
            Color c = ScreenPixel(shot, ScreenX(x) + dx, 90);
            magenta += Near(c, Color::Hex(0xff00ff), 0.1f);
            black += Near(c, Color::Hex(0x000000), 0.1f);
        }
        EXPECT_GT(magenta, 5) << "at x " << x;
        EXPECT_GT(black, 5) << "at x " << x;
    }
}

TEST_F(RendererTest, LinesHaveTheirWidthInPixelsAndBlendFromStartToEndColour)
{
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, background);
        LineRenderer& line = scene.CreateObject("Line").AddComponent<LineRenderer>();
        line.positions = {{-8, 0, 1}, {8, 0, 1}};
        line.startWidth = line.endWidth = 1; // 18 pixels
        line.startColor = Color::Hex(red);
        line.endColor = Color::Hex(blue);
        LineRenderer& thin = scene.CreateObject("Thin").AddComponent<LineRenderer>();
        thin.positions = {{-8, 0, -2}, {8, 0, -2}};
        thin.startWidth = thin.endWidth = 0.25f; // 4.5 pixels
        thin.startColor = thin.endColor = Color::Hex(green);
        // A local-space line follows its object.
        GameObject& holder = scene.CreateObject("Holder");
        holder.transform().localPosition = {0, 0, -3.5f};
        LineRenderer& local = holder.AddComponent<LineRenderer>();
        // The points are now relative to the holder, so z 0 is drawn at world z -3.5, which is
        // screen y 27.
        local.useWorldSpace = false;
        local.positions = {{-1, 0, 0}, {1, 0, 0}};
        local.startWidth = local.endWidth = 0.5f;
        local.startColor = local.endColor = Color::Hex(green);
    });
    // Halfway along, red to blue has become about 0x800080. The two green lines cross this column
    // as well but are not counted: green differs from the background by about 1.1 and from purple
    // by 2.
    EXPECT_NEAR(CoveredRun(shot, 160, Color::Hex(0x800080)), 18, 1);
    // Column 40 is world x -6.67, well left of the holder's short line. The wide line is almost
    // pure red there, nearer to the background than to green, so only the thin line adds to the
    // count.
    EXPECT_NEAR(CoveredRun(shot, 40, Color::Hex(green)), 5, 1);
    // Half a unit in from the end of a 16-unit line is about 3 % of the blend, which stays within
    // the tolerance of 0.1.
    Color nearStart = ScreenPixel(shot, ScreenX(-7.5f), ScreenY(1));
    Color nearEnd = ScreenPixel(shot, ScreenX(7.5f), ScreenY(1));
    EXPECT_TRUE(Near(nearStart, Color::Hex(red), 0.1f)) << Describe(nearStart);
    EXPECT_TRUE(Near(nearEnd, Color::Hex(blue), 0.1f)) << Describe(nearEnd);
    EXPECT_TRUE(Near(ScreenPixel(shot, 160, ScreenY(-3.5f)), Color::Hex(green)));
    // The short line ends at x 1, so this point is 9 pixels past it.
    EXPECT_TRUE(Near(ScreenPixel(shot, ScreenX(1.5f), ScreenY(-3.5f)), Color::Hex(background)));
}

TEST_F(RendererTest, ALoopingLineClosesOnItsFirstPoint)
{
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, background);
        LineRenderer& ring = scene.CreateObject("Square").AddComponent<LineRenderer>();
        ring.positions = {{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}};
        // Four points give three sides on their own; the loop adds the fourth, on the left, which
        // the first two checks sample.
        ring.loop = true;
        ring.startWidth = ring.endWidth = 0.5f;
        ring.startColor = ring.endColor = Color::Hex(green);
    });
    // The closing side runs from (-3, 3) back to (-3, -3).
    EXPECT_TRUE(Near(ScreenPixel(shot, ScreenX(-3), ScreenY(0)), Color::Hex(green)));
    EXPECT_TRUE(Near(ScreenPixel(shot, ScreenX(-3), ScreenY(-2.9f)), Color::Hex(green)));
    // The middle must stay empty, since the line is an outline and not a filled square.
    EXPECT_TRUE(Near(ScreenPixel(shot, ScreenX(0), ScreenY(0)), Color::Hex(background)));
}

TEST_F(RendererTest, AnElementAnchoredTopRightStaysThereAtEveryScreenSize)
{
    struct Case {
        int w, h;
    };
    // The first screen has the shape of the reference, while the square and the tall one pull the
    // width and height ratios apart.
    for (Case screen : std::vector<Case>{{640, 360}, {400, 400}, {360, 640}}) {
        PixelImage shot = rig.Shot(
            [&](Scene& scene) {
                TopDownCamera(scene, 5, background);
                GameObject& canvas = AddCanvas(scene, {1920, 1080});
                AddPanel(scene, canvas.transform(), {1, 1}, {-60, -30}, {300, 150}, Color::Hex(green));
            },
            screen.w, screen.h);
        // Canvas units per pixel blend the width and height ratios half and half.
        float scale = std::sqrt(screen.w / 1920.0f * screen.h / 1080.0f);
        // At 640 x 360 both ratios are 1/3, so the panel is 100 x 50 pixels. At 400 x 400 they are
        // 0.208 and 0.370, the scale is 0.278 and 300 units become 83 pixels.
        auto px = [&](float units) { return static_cast<int>(std::lround(units * scale)); };
        int right = screen.w - px(60), top = screen.h - px(30);
        std::string where = std::to_string(screen.w) + "x" + std::to_string(screen.h);
        // Samples lie 3 pixels to either side of the expected edges, which leaves room for the
        // rounding in px.
        EXPECT_TRUE(Near(ScreenPixel(shot, right - 3, top - 3), Color::Hex(green))) << where;
        EXPECT_TRUE(Near(ScreenPixel(shot, right - px(300) + 3, top - px(150) + 3), Color::Hex(green))) << where;
        EXPECT_TRUE(Near(ScreenPixel(shot, right + 3, top - 3), Color::Hex(background))) << where;
        EXPECT_TRUE(Near(ScreenPixel(shot, right - 3, top + 3), Color::Hex(background))) << where;
        EXPECT_TRUE(Near(ScreenPixel(shot, right - px(300) - 3, top - 3), Color::Hex(background))) << where;
    }
}

TEST_F(RendererTest, CanvasesStackBySortingOrderAndChildrenDrawOverParents)
{
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, background);
        // The canvas with the higher order is created first, so drawing in creation order would
        // put it underneath and fail the overlap check.
        GameObject& upper = AddCanvas(scene, {width, height}, 1);
        GameObject& lower = AddCanvas(scene, {width, height}, 0);
        AddPanel(scene, upper.transform(), {0.25f, 0.5f}, {0, 0}, {60, 60}, Color::Hex(blue), true);
        AddPanel(scene, lower.transform(), {0.25f, 0.5f}, {20, 0}, {60, 60}, Color::Hex(red), true);
        GameObject& parent = AddPanel(scene, lower.transform(), {0.75f, 0.5f}, {0, 0}, {60, 60}, Color::Hex(red), true);
        AddPanel(scene, parent.transform(), {0.5f, 0.5f}, {0, 0}, {20, 20}, Color::Hex(green), true);
        // A zero-scale panel hides its whole branch.
        GameObject& hidden = AddPanel(scene, lower.transform(), {0.5f, 0.15f}, {0, 0}, {40, 20}, Color::Hex(red), true);
        hidden.transform().localScale = {0, 0, 1};
        AddPanel(scene, hidden.transform(), {0.5f, 0.5f}, {0, 0}, {40, 20}, Color::Hex(green), true);
    });
    // A quarter of 320 is x 80, so blue covers 50..110 and red, moved by 20, covers 70..130. Pixel
    // 90 lies in both and 115 in red alone.
    EXPECT_TRUE(Near(ScreenPixel(shot, 90, 90), Color::Hex(blue)));  // overlap of the two canvases
    EXPECT_TRUE(Near(ScreenPixel(shot, 115, 90), Color::Hex(red)));
    // The child covers x 230..250 in the middle of its parent's 210..270, so 240 shows the child
    // and 260 the parent.
    EXPECT_TRUE(Near(ScreenPixel(shot, 240, 90), Color::Hex(green)));
    EXPECT_TRUE(Near(ScreenPixel(shot, 240 + 20, 90), Color::Hex(red)));
    // 0.15 of 180 is y 27, the shared centre of the hidden panel and its child. The child's own
    // scale is untouched, so it can vanish only through its parent.
    EXPECT_TRUE(Near(ScreenPixel(shot, 160, 27), Color::Hex(background)));
}

TEST_F(RendererTest, FilledImagesShowOnlyTheirFilledPart)
{
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, background);
        GameObject& canvas = AddCanvas(scene, {width, height});
        // AddPanel gives each panel an Image, which is what makes it valid to dereference the
        // result of GetComponent here.
        Image& pie = *AddPanel(scene, canvas.transform(), {0.25f, 0.5f}, {0, 0}, {100, 100}, Color::Hex(green), true)
                         .GetComponent<Image>();
        pie.type = Image::Type::Filled;
        pie.fillMethod = Image::FillMethod::Radial360;
        pie.fillAmount = 0.25f;
        Image& bar = *AddPanel(scene, canvas.transform(), {0.75f, 0.5f}, {0, 0}, {100, 20}, Color::Hex(red), true)
                         .GetComponent<Image>();
        bar.type = Image::Type::Filled;
        // No fill method is set for the bar, so the checks rely on the default filling it from the
        // left.
        bar.fillAmount = 0.3f;
    });
    // The pie starts at twelve o'clock and turns clockwise: only the top-right quarter.
    EXPECT_TRUE(Near(ScreenPixel(shot, 80 + 25, 90 + 25), Color::Hex(green)));
    // Offsets of 25 fall in the middle of each quarter, as the panel reaches 50 pixels from its
    // centre at (80, 90).
    EXPECT_TRUE(Near(ScreenPixel(shot, 80 - 25, 90 + 25), Color::Hex(background)));
    EXPECT_TRUE(Near(ScreenPixel(shot, 80 + 25, 90 - 25), Color::Hex(background)));
    EXPECT_TRUE(Near(ScreenPixel(shot, 80 - 25, 90 - 25), Color::Hex(background)));
    // The bar runs from the left edge (x 190) to 30 % of its 100 pixels.
    EXPECT_TRUE(Near(ScreenPixel(shot, 190 + 25, 90), Color::Hex(red)));
    // The filled part ends at x 220, so the two samples at 215 and 225 lie 5 pixels to either
    // side.
    EXPECT_TRUE(Near(ScreenPixel(shot, 190 + 35, 90), Color::Hex(background)));
}

// Bright pixels of a white text on the dark background, inside and outside a screen rectangle.
struct Ink {
    int inside = 0, outside = 0;
};

Ink CountInk(const PixelImage& shot, int x0, int y0, int x1, int y1, Color color)
{
    Ink ink;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            // Faint edge pixels of letters and dots differ from the full colour by more than this
            // tolerance and count on neither side.
            if (!Near(ScreenPixel(shot, x, y), color, 0.25f))
                continue;
            // The upper bounds are excluded, so rectangles that share an edge never count the same
            // pixel twice.
            bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
            (in ? ink.inside : ink.outside)++;
        }
    }
    return ink;
}

TEST_F(RendererTest, TextsInChineseAndEnglishDrawInsideTheirRectangleAtTheirAlignment)
{
    struct Case {
        const char* text;
        TextAnchor alignment;
    };
    const std::vector<Case> cases = {{"简体中文", TextAnchor::UpperLeft},
                                     {"繁體中文", TextAnchor::LowerRight},
                                     {"English", TextAnchor::MiddleCenter}};
    for (const Case& c : cases) {
        PixelImage shot = rig.Shot([&](Scene& scene) {
            TopDownCamera(scene, 5, 0x000000);
            GameObject& canvas = AddCanvas(scene, {width, height});
            GameObject& box = scene.CreateObject("Text", &canvas.transform());
            RectTransform& r = box.AddComponent<RectTransform>();
            r.sizeDelta = {240, 120}; // screen x 40..280, y 30..150
            Text& t = box.AddComponent<Text>();
            t.text = c.text;
            t.fontSize = 28;
            t.alignment = c.alignment;
        });
        Ink all = CountInk(shot, 40, 30, 280, 150, Color::White());
        EXPECT_GT(all.inside, 60) << c.text;
        EXPECT_EQ(all.outside, 0) << c.text;
        // The text hugs the corner or centre it is aligned to.
        Ink left = CountInk(shot, 40, 30, 160, 150, Color::White());
        // The two halves split the box at its centre, (160, 90). The top half is y 90..150 because
        // y counts upwards.
        Ink top = CountInk(shot, 40, 90, 280, 150, Color::White());
        // If no text was drawn, this divides zero by zero; the result is not a number and fails
        // the comparisons below instead of stopping the run.
        float leftShare = static_cast<float>(left.inside) / static_cast<float>(all.inside);
        float topShare = static_cast<float>(top.inside) / static_cast<float>(all.inside);
        if (c.alignment == TextAnchor::UpperLeft) {
            EXPECT_GT(leftShare, 0.9f) << c.text;
            EXPECT_GT(topShare, 0.9f) << c.text;
        } else if (c.alignment == TextAnchor::LowerRight) {
            EXPECT_LT(leftShare, 0.1f) << c.text;
            EXPECT_LT(topShare, 0.1f) << c.text;
        } else {
            EXPECT_NEAR(leftShare, 0.5f, 0.15f) << c.text;
            EXPECT_NEAR(topShare, 0.5f, 0.2f) << c.text;
        }
    }
}

TEST_F(RendererTest, RichTextColoursItsTaggedWordsAndWorldLabelsDrawAtTheirPoint)
{
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, 0x000000);
        GameObject& canvas = AddCanvas(scene, {width, height});
        GameObject& box = scene.CreateObject("Text", &canvas.transform());
        RectTransform& r = box.AddComponent<RectTransform>();
        // SetAnchor moves the pivot to the corner too, so the box covers x 0..300 and y 140..180,
        // inside the strip counted below.
        r.SetAnchor({0, 1});
        r.sizeDelta = {300, 40};
        Text& t = box.AddComponent<Text>();
        t.text = "<color=#ff0000>红色</color> <color=#00ff00>绿色</color>";
        t.fontSize = 28;
        t.alignment = TextAnchor::MiddleLeft;
        GameObject& label = scene.CreateObject("Label");
        label.transform().localPosition = {0, 0, -2};
        TextMesh& mesh = label.AddComponent<TextMesh>();
        mesh.text = "标签";
        mesh.characterSize = 1.5f; // 27 pixels a line
        mesh.color = Color::Hex(blue);
    });
    EXPECT_GT(CountInk(shot, 0, 140, 320, 180, Color::Hex(red)).inside, 20);
    EXPECT_GT(CountInk(shot, 0, 140, 320, 180, Color::Hex(green)).inside, 20);
    // The label's point is at (160, 54), so the rectangle is x 120..200 and y 34..74, high enough
    // for a line of 27 pixels.
    Ink label = CountInk(shot, 160 - 40, ScreenY(-2) - 20, 160 + 40, ScreenY(-2) + 20, Color::Hex(blue));
    EXPECT_GT(label.inside, 20);
    EXPECT_EQ(label.outside, 0);
}

TEST_F(RendererTest, WithoutTheFontTextsAreLeftOutAndEverythingElseDraws)
{
    // The path is set by a static call, not on the rig, and has to be in place before rig.Shot
    // draws.
    Application::SetDataPath(rig.folder.string()); // an asset folder without Fonts/
    auto sprite = rig.SolidSprite("red", red, {2, 2});
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, 0x000000);
        GroundSprite(scene, sprite, {0, 0, 0});
        GameObject& canvas = AddCanvas(scene, {width, height});
        GameObject& box = scene.CreateObject("Text", &canvas.transform());
        box.AddComponent<RectTransform>().sizeDelta = {300, 60};
        box.AddComponent<Text>().text = "看不见 invisible";
        TextMesh& label = scene.CreateObject("Label").AddComponent<TextMesh>();
        label.text = "标签";
    });
    // Done before the checks, so that later tests do not keep looking in this rig's folder.
    Application::SetDataPath("");
    // The sprite lies in the middle of the screen, where the texts would be, so this also shows
    // that nothing is drawn over it.
    EXPECT_TRUE(Near(ScreenPixel(shot, 160, 90), Color::Hex(red)));
    EXPECT_EQ(CountInk(shot, 0, 0, width, height, Color::White()).inside, 0);
}

TEST_F(RendererTest, ParticlesDrawAsSoftDotsAroundTheirSystem)
{
    PixelImage shot = rig.Shot([&](Scene& scene) {
        TopDownCamera(scene, 5, 0x000000);
        GameObject& o = scene.CreateObject("Sparks");
        o.transform().localPosition = {-4, 0, 0};
        ParticleSystem& ps = o.AddComponent<ParticleSystem>();
        ps.burstCount = 40;
        ps.emissionRate = 0;
        ps.startSpeed = 0;
        ps.startLifetime = 10;
        ps.startSize = 1;
        ps.shapeRadius = 0.5f;
        // With equal start and end colours, a dot's colour does not depend on its age when the
        // picture is taken.
        ps.startColor = ps.endColor = Color::Hex(green);
    });
    // Dots start up to 0.5 from the system and reach another 0.5 from their own centres. The
    // rectangle extends 1.2 units each way, leaving about 3 pixels to spare.
    Ink dots = CountInk(shot, ScreenX(-5.2f), ScreenY(-1.2f), ScreenX(-2.8f), ScreenY(1.2f), Color::Hex(green));
    EXPECT_GT(dots.inside, 20);
    EXPECT_EQ(dots.outside, 0);
}

}
