#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LineRenderer;
class WeaponDamageSlider;

// The lightning fence: a band at the edge of the battlefield in view, from the gun range inward
// by "lightningLength". At its rate during a wave it strikes every monster inside the band once,
// hurting and slowing it. The ring is drawn at the band's inner edge.
class LightningFenceController : public ComponentOf<LightningFenceController> {
public:
    static inline LightningFenceController* instance = nullptr;

    static constexpr float fireThreshold = 0.5f;
    static constexpr int ringPoints = 40;

    Handle<LineRenderer> lightningLine;
    float timer = 0;
    Handle<WeaponDamageSlider> weaponDamageSlider;
    // Charge rate, from "lightningSpeed".
    float fireSpeed = 0;

    // Inner radius of the band: gun range - "lightningLength".
    float rangeInside() const;
    // Outer radius: the gun range.
    float rangeOutSide() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void GetData();
    // Redraws the ring at the inner edge, wherever the fence object stands.
    void UpdateLightningLine();

private:
    void Strike();
};
