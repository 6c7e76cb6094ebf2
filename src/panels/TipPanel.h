#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class Sequence;

// The five one-time tips on the main canvas. Each shows at its moment only while its history
// flag is clear; the flag is set and saved at once, even when the tip itself is already gone.
// A tip pops in, stays 5 s of game time and pops out; it never comes back in the same scene.
class TipPanel : public ComponentOf<TipPanel> {
public:
    static inline TipPanel* instance = nullptr;

    static constexpr float popSeconds = 0.15f;
    static constexpr float showSeconds = 5;

    Handle<GameObject> updateWithDiamondTip;
    Handle<GameObject> updateWithGoldTip;
    Handle<GameObject> skipAnimationTip;
    Handle<GameObject> changeGameSpeedTip;
    Handle<GameObject> lunchShipTip;
    // The tip being shown, or none.
    Handle<GameObject> currentShip;

    void Awake() override;
    // Gives every active tip in the tree its platform text.
    void Start() override;
    void OnDestroy() override;

    void ShowUpdateWithDiamondTip();
    void ShowUpdateWithGoldTip();
    void ShowLunchShipTip();
    void ShowChangeGameSpeedTip();
    void ShowSkipAnimationTip();

    // Replaces the tip on screen at once and starts the tip's 5 s.
    void ShowTip(GameObject& tip);

private:
    void ShowOnce(bool& shownFlag, const Handle<GameObject>& tip);
    Sequence HideLater();
};
