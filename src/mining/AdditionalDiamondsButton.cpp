/*
 * Runs an offer that is hidden by a zero scale and pulses while show is set. Show fixes the amount
 * from the diamonds carried at that moment, and a release on the button leads through Click to the
 * payment of that same amount.
 */
#include "mining/AdditionalDiamondsButton.h"

#include "economy/CoinsManager.h"
#include "options/ADCanvas.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextMesh.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <string>

void AdditionalDiamondsButton::Awake()
{
    instance = this;
    diamondCountText = gameObject().GetComponentInChildren<TextMesh>(true);
}

void AdditionalDiamondsButton::Start()
{
    HideFast();
}

void AdditionalDiamondsButton::OnDestroy()
{
    // A newer button may have registered meanwhile; its pointer must survive this one's
    // destruction.
    if (instance == this)
        instance = nullptr;
}

void AdditionalDiamondsButton::Update()
{
    // The scale swings between 0.95 and 1.05.
    transform().localScale = show ? Vector3::one() * (1 + 0.05f * std::sin(5 * Time::time())) : Vector3::zero();
}

void AdditionalDiamondsButton::OnMouseUp()
{
    Click();
}

void AdditionalDiamondsButton::Show()
{
    const int32_t carried = CoinsManager::instance ? CoinsManager::instance->diamondCount : 0;
    // The cast drops the fraction: 25 carried offer 7, while 10 give 3 and none give 0, both of
    // which become smallestOffer.
    diamondCount = static_cast<int32_t>(offerShare * static_cast<float>(carried));
    if (diamondCount < 4)
        diamondCount = smallestOffer;
    if (TextMesh* text = diamondCountText.get())
        text->text = "+ " + std::to_string(diamondCount);
    transform().localScale = Vector3::one();
    show = true;
}

void AdditionalDiamondsButton::HideFast()
{
    transform().localScale = Vector3::zero();
    show = false;
}

void AdditionalDiamondsButton::Click()
{
    if (!show)
        return;
    // Withdrawn first, so a further click finds show false and is not paid again.
    HideFast();
    // Granted before the advert is asked for, so nothing the advert does can lose it.
    if (CoinsManager::instance)
        CoinsManager::instance->MoveAdditionalDiamondsToMotherShip(diamondCount);
    ADCanvas::RequestFullScreenAD("additionalDiamonds");
}
