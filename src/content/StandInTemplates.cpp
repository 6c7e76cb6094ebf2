/*
 * Registers two battle templates by name and builds the reinforcement panel on the HUD. The
 * templates are builder functions that fill a given root object with its component and, for the
 * plane, a sprite. The panel is put together picture by picture; then a StandInPanel component is
 * added and given pointers to the parts it works with. Both buttons call back into that component
 * through a handle.
 */
#include "content/StandInTemplates.h"

#include "content/CanvasLabels.h"
#include "content/PanelBuilding.h"
#include "content/SceneBuilding.h"
#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/text/Text.h"
#include "weapons/FighterPlane.h"
#include "weapons/StandInBullet.h"
#include "weapons/StandInPanel.h"

namespace {

using namespace PanelBuilding;

void BuildStandInBullet(GameObject& root)
{
    root.AddComponent<StandInBullet>();
}

void BuildFighterPlane(GameObject& root)
{
    // Standing and facing right in its file; drawn over the monsters and their bullets.
    AddSpriteChild(root, "Plane", "Sprites/Battle/fighterPlane", Sorting::coin + 1);
    root.AddComponent<FighterPlane>();
}

} // namespace

void RegisterStandInTemplates()
{
    Resources::RegisterTemplate("Bullets/standInBullet", BuildStandInBullet);
    Resources::RegisterTemplate("Bullets/fighterPlane", BuildFighterPlane);
}

void BuildStandInPanel(GameObject& hudCanvas)
{
    // Taken from StandInPanel's own constants, so the button and the mask built here keep to the
    // size that class declares.
    const Vector2 button{StandInPanel::maskWidth, StandInPanel::maskHeight};
    // Larger by 12 in both directions, which leaves 6 units of the outline showing on each side of
    // the button.
    const Vector2 rim{button.x + 12, button.y + 12};
    GameObject& panel = Rect(hudCanvas, "StandInPanel", {1, 0.5f}, {-40, -40}, rim).gameObject();
    // The rim behind the button: black while cooling down, yellow when ready.
    Image& outline = Picture(panel, "Outline", {0.5f, 0.5f}, {0, 0}, rim, "Sprites/UI/hudPanel");
    outline.preserveAspect = false;
    Image& glow = Picture(panel, "LightningFlow", {0.5f, 0.5f}, {0, 12}, {150, 150}, "Sprites/UI/cdRing",
                          Color(1, 0.86f, 0.24f, 0.9f));
    Image& face = Picture(panel, "CallButton", {0.5f, 0.5f}, {0, 0}, button, "Sprites/UI/hudPanel");
    face.preserveAspect = false;
    face.raycastTarget = true;
    Button& call = face.gameObject().AddComponent<Button>();
    call.targetGraphic = &face;
    Picture(face.gameObject(), "Icon", {0.5f, 0.5f}, {0, 14}, {100, 100}, "Sprites/UI/iconReinforce");
    // A dark, translucent cover as large as the button. It is created after the icon but before
    // the label and the advert symbol, so it dims the icon and leaves those two readable.
    Image& mask = Picture(face.gameObject(), "CdMask", {0.5f, 0.5f}, {0, 0}, button, {}, Color(0.02f, 0.03f, 0.09f, 0.72f));
    Text& free = KeyedLabel(face.gameObject(), "LastCount", {0.5f, 0}, {0, 8}, {220, 36}, 26, Palette::text,
                            TextAnchor::MiddleCenter, "hud_standInFree");
    Image& ad = Picture(face.gameObject(), "AdIcon", {1, 0}, {-10, 10}, {44, 44}, "Sprites/UI/iconPlay", Palette::gold);

    StandInPanel& standIn = panel.AddComponent<StandInPanel>();
    standIn.lastCountText = &free;
    standIn.adIcon = &ad;
    standIn.cdMask = &mask;
    standIn.lightingFlowOutLine = &outline;
    standIn.lightningFlow = &glow;
    // Shared by both listeners, which test it first: a press after the component is gone does
    // nothing.
    const Handle<StandInPanel> self = &standIn;
    call.onClick.AddListener([self] {
        if (self)
            self->StandInButtonClick();
    });
    Button& close = RoundButton(panel, "CloseButton", {1, 1}, {18, 18}, 56, "Sprites/UI/iconClose", [self] {
        if (self)
            self->ClosePanelButtonClick();
    });
    // The field takes the button's picture, not the Button itself, so the Image is fetched from
    // the same object.
    standIn.closeButton = close.gameObject().GetComponent<Image>();
}
