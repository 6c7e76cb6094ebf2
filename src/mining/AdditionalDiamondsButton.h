#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

class TextMesh;

// The offer of extra diamonds on the mother ship, for watching an advert, made when the child
// ship is back. It pulses while on offer and is withdrawn at the next departure.
class AdditionalDiamondsButton : public ComponentOf<AdditionalDiamondsButton> {
public:
    static inline AdditionalDiamondsButton* instance = nullptr;
    static constexpr int32_t smallestOffer = 3;
    static constexpr float offerShare = 0.3f;

    int32_t diamondCount = 0;
    Handle<TextMesh> diamondCountText;
    bool show = false;

    // Registers as instance and finds its text.
    void Awake() override;
    // Starts withdrawn.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The release of a press on the button: the offer is taken.
    void OnMouseUp() override;

    // Offers 30 % of the landing's diamonds still in the ledger, 3 when that is under 4.
    void Show();
    // Withdraws the offer at once.
    void HideFast();
    // Takes the offer: an advert is asked for and the extra diamonds go to the mother ship,
    // whatever the advert does. Does nothing while nothing is on offer.
    void Click();
};
