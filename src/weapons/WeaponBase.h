#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

class WeaponCDIcon;

// Common base of the relic weapons: it owns the cool-down ring and drives the charge timer
// shared by all of them; each weapon fills in its relic counter, its clock, its numbers, its
// trigger and what it launches.
class WeaponBase : public ComponentOf<WeaponBase> {
public:
    // Each relic of the kind adds this much charge per second of game time.
    static constexpr float chargePerRelic = 0.1f;

    Handle<WeaponCDIcon> weaponCDIcon;
    float timer = 0;

    // Creation: copies the cool-down ring onto the weapon, empty.
    void Awake() override;
    // A new weapon's timer stands this far short of its period, so it acts soon after it appears.
    static constexpr float startShortfall = 0.1f;

    // First activation: the timer starts just short of the period.
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Charge gained per second of game time at the current relic counts.
    float ChargeRate() const;
    // One charging update of `dt` seconds of game time on the weapon's own clock.
    void Charge(float dt);

protected:
    // The weapon's relic counter; 0 (default) keeps it idle.
    virtual int32_t RelicCount() const { return 0; }
    // Timer value to pass before the weapon may act (default 1).
    virtual float Period() const { return 1; }
    // True: charges on fixed steps; false (default): on frames.
    virtual bool ChargesOnFixedStep() const { return false; }
    // True (default): the hourglass relic speeds the charge up.
    virtual bool UsesHourglass() const { return true; }
    // Whether a charged weapon may act now; by default, while a monster is in view.
    virtual bool Triggered() const;
    // True (default): charging stops once the timer is above the period; false: at the period.
    virtual bool StopsAbovePeriod() const { return true; }
    // Called after each charging update with whether the timer had already reached the period.
    virtual void Charged(bool /*full*/) {}
    // The weapon's volley, run when charged and triggered, after the timer went back to 0;
    // nothing by default.
    virtual void Act() {}
};
