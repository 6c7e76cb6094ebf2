#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <string>

class Image;
class SpriteRenderer;
class Text;

enum class WeaponDamageSliderType : int32_t { gun = 0, missile = 1, laser = 2, lightning = 3, teslaTower = 4 };

// One row of the damage statistics: the damage one main weapon has dealt in this wave, as a
// number and as a bar measured against the best weapon. Shown only while its weapon is unlocked;
// a hidden row still counts what is reported to it. It also keeps the weapon's damage of the
// whole landing, for the landing's summary.
class WeaponDamageSlider : public ComponentOf<WeaponDamageSlider> {
public:
    static constexpr int typeCount = 5;
    // Local scale of a shown row.
    static constexpr float shownScale = 0.63f;

    // The row of each weapon, for the weapons to report to.
    static inline WeaponDamageSlider* gunWeaponDamageSlider = nullptr;
    static inline WeaponDamageSlider* missileWeaponDamageSlider = nullptr;
    static inline WeaponDamageSlider* laserWeaponDamageSlider = nullptr;
    static inline WeaponDamageSlider* lightningWeaponDamageSlider = nullptr;
    static inline WeaponDamageSlider* teslaTowerWeaponDamageSlider = nullptr;

    // The weapon's icon on the row; only drawn.
    Handle<Image> spriteRenderer;
    // The bar; the first image on the row or its children when none is authored.
    Handle<Image> damageSliderImage;
    // Damage of the current wave; the wave director sets it back to 0 when a wave begins.
    float damageTotal = 0;
    Handle<Text> damageTotalText;
    // Damage since the landing began, over all its waves.
    double landingDamageTotal = 0;
    WeaponDamageSliderType thisWeaponDamageSliderType = WeaponDamageSliderType::gun;

    // The row of `type`, or null when the scene has none.
    static WeaponDamageSlider* SliderOf(WeaponDamageSliderType type);
    // Adds `damage` to the row of `type`, if there is one.
    static void Report(WeaponDamageSliderType type, float damage);
    // The lower-case name of a weapon type ("gun", "missile", ...).
    static const char* TypeName(WeaponDamageSliderType type);
    // "#0.0": at least one integer digit and one decimal, rounded half away from zero.
    static std::string FormatDamage(double damage);
    // The row's text: "#0.0" below 1000, then shortened to one decimal and a unit (13.8k, 16.0M,
    // 2.5B, 7.1T, past that 1.2e15), so a long total stays inside its place on the row.
    static std::string ShortDamage(double damage);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void DealDamage(float damage);
    // The weapons report their charge progress on every step; the row has no use for it.
    void UpdateFirePercent(float _firePercent);
    void UpdateDamageText();
    void ResetDamageValue();
    // Shown while the weapon of this row is unlocked, hidden otherwise.
    void CheckShowOrNot();
    void Show();
    void Hide();
    // Lays the bar and the number out for a share `_percent` (clamped to 0..1) of the best total.
    void UpdateDamagePercent(float _percent);

private:
    static WeaponDamageSlider*& Slot(WeaponDamageSliderType type);
    bool WeaponUnlocked() const;
};
