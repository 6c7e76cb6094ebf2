/*
 * Builds the advert canvas in code and registers the builder as a template. The root carries the
 * canvas, its fitter and the advert components; a small tool strip hangs below it with a text and
 * a button. The strip's parts are made first, because ADCanvas is handed pointers to them at the
 * end.
 */
#include "content/AdvertCanvas.h"

#include "content/CanvasFitter.h"
#include "content/PanelBuilding.h"
#include "options/ADCanvas.h"
#include "options/AdvertHook.h"
#include "options/adTest.h"
#include "options/adTestLoad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/text/Text.h"

namespace {

using namespace PanelBuilding;

// Above every panel, so the developer's button stays reachable whatever is open.
constexpr int advertLayer = 90;
constexpr Color toolShade = Color(0.043f, 0.051f, 0.133f, 0.6f);
constexpr Vector2 toolSize{150, 44};

void BuildAdvertCanvas(GameObject& root)
{
    root.AddComponent<RectTransform>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = {1920, 1080};
    canvas.matchWidthOrHeight = CanvasFitter::landscapeMatch;
    canvas.sortingOrder = advertLayer;
    // The fitter sets the reference resolution and match again every frame, so the values above
    // are just a starting point.
    root.AddComponent<CanvasFitter>().canvas = &canvas;
    root.AddComponent<AdvertHook>();

    // At the right edge under the reinforcement panel: the left edge belongs to the upgrade tree.
    Image& tools = Picture(root, "ADDeveloperTools", {1, 0.5f}, {-8, -200}, toolSize, {}, toolShade);
    tools.raycastTarget = true;
    tools.gameObject().AddComponent<adTest>();
    Text& chance = Label(tools.gameObject(), "ADChance", {0, 0.5f}, {8, 0}, {56, 36}, 22, Palette::textSecondary,
                         TextAnchor::MiddleLeft);

    // The text and button widths (56 and 76) and their edge offsets (8 and 6) use 146 of the
    // strip's 150 units, so widening either needs a larger toolSize.
    Image& face = Picture(tools.gameObject(), "ADTestLoad", {1, 0.5f}, {-6, 0}, {76, 34}, {}, Palette::button);
    face.raycastTarget = true;
    Button& load = face.gameObject().AddComponent<Button>();
    load.targetGraphic = &face;
    face.gameObject().AddComponent<adTestLoad>();
    Label(face.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {72, 30}, 18, Palette::text, TextAnchor::MiddleCenter,
          "load ad");

    // Takes the strip as a whole object, so hiding that object hides the text and button with it.
    ADCanvas& adverts = root.AddComponent<ADCanvas>();
    adverts.adChanceText = &chance;
    adverts.developerTools = &tools.gameObject();
    adverts.testButton = &load;
}

} // namespace

void RegisterAdvertCanvas() { Resources::RegisterTemplate(ADCanvas::templatePath, BuildAdvertCanvas); }
