#pragma once

#include "weapons/WeaponBase.h"

// Relic weapon: once charged, the next hit on the base sends out a burst that stuns every
// monster. It charges without the hourglass, and only while the relic is held.
class EnergyShieldController final : public ComponentOf<EnergyShieldController, WeaponBase> {
public:
    // Reached by the base from its first hit on, so set by the relic weapon roster at its
    // creation as well as here: the shield stays hidden until its relic is picked.
    static inline EnergyShieldController* instance = nullptr;

    static constexpr float period = 5;

    bool rechargeEnough = false;

    void Awake() override;
    void OnDestroy() override;

    // The base took a hit: a charged shield bursts. Does nothing while no shield relic is held.
    void BaseHitted();
    void EnergyShieldWork();
    // The relic is gone: the charge is dropped and the timer is back where a new shield starts.
    void Discharge();

protected:
    int32_t RelicCount() const override;
    float Period() const override { return period; }
    bool UsesHourglass() const override { return false; }
    bool Triggered() const override { return false; }
    bool StopsAbovePeriod() const override { return false; }
    void Charged(bool full) override { rechargeEnough = full; }
    void Act() override { EnergyShieldWork(); }
};
