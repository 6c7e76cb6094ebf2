/*
 * Spawns a reinforcement object per button click and animates the button's cool-down. ResetData
 * opens the panel with a fresh count and gauge, clicks lower the count, and Update turns the timer
 * into the look of the button. Visibility lives in the panel's scale, which Hide zeroes and Shown
 * reads back.
 */
#include "weapons/StandInPanel.h"

#include "engine/math/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"
#include "options/ADCanvas.h"

namespace {

constexpr Color coolingOutline = Color(0, 0, 0, 1);
constexpr Color readyOutline = Color(1, 0.863f, 0.235f, 1);

// Switches the whole object that holds the image, and skips an empty handle.
void ShowImage(const Handle<Image>& image, bool shown)
{
    if (Image* i = image.get())
        i->gameObject().SetActive(shown);
}

} // namespace

void StandInPanel::Awake()
{
    instance = this;
    Hide();
}

void StandInPanel::OnDestroy()
{
    // A newer panel may have taken over instance, and its registration must survive this one's
    // end.
    if (instance == this)
        instance = nullptr;
}

bool StandInPanel::Shown() const
{
    return transform().localScale.x > 0;
}

void StandInPanel::ResetData()
{
    transform().localScale = Vector3::one();
    standInCount = 1;
    timer = 0;
    UpdateDisplay();
}

void StandInPanel::UpdateDisplay()
{
    const bool freeCallLeft = standInCount > 0;
    ShowImage(adIcon, !freeCallLeft);
    if (Text* text = lastCountText.get())
        text->gameObject().SetActive(freeCallLeft);
}

void StandInPanel::StandInButtonClick()
{
    // Tested before the count drops: the first click sees 1 and is free, the second sees 0, asks
    // for the advert and hides the panel, yet still spawns its call below.
    if (standInCount <= 0) {
        // The second call is paid with an advert and granted at once; the panel then goes.
        ADCanvas::RequestFullScreenAD("standIn");
        Hide();
    }
    if (const GameObject* call = Resources::LoadTemplate("Bullets/standInBullet"))
        Instantiate(*call, Vector3(0, 0.25f, 0), Quaternion::identity());
    standInCount -= 1;
    UpdateDisplay();
    timer = 0;
    Tweens::ShakeRotation(transform(), 0.5f, Vector3(10, 10, 10), 40, 10, true);
}

void StandInPanel::ClosePanelButtonClick()
{
    Hide();
}

void StandInPanel::Hide()
{
    // Scaling to zero leaves the object active, so Update keeps the gauge running while the panel
    // is hidden.
    transform().localScale = Vector3::zero();
}

void StandInPanel::Update()
{
    if (timer < 1) {
        timer += Time::deltaTime() * coolDownSpeed;
        if (Image* mask = cdMask.get()) {
            // At timer 0.5 the mask sits at y -38.5 and is 79 high, half of its full 158.
            mask->transform().localPosition = Vector3(0, -77 * timer, 0);
            if (RectTransform* rect = mask->gameObject().GetComponent<RectTransform>())
                rect->sizeDelta = {maskWidth, maskHeight * (1 - timer)};
        }
        if (Image* outline = lightingFlowOutLine.get())
            outline->color = coolingOutline;
        ShowImage(lightningFlow, false);
        // The ready look thus starts on the update after the timer reaches 1.
        return;
    }
    if (Image* outline = lightingFlowOutLine.get())
        outline->color = readyOutline;
    ShowImage(lightningFlow, true);
    if (Image* flow = lightningFlow.get())
        flow->transform().localRotation = flow->transform().localRotation * Quaternion::Euler(0, 0, flowTurn);
}
