/*
 * Collects damage per weapon type and shows it as a short number and a bar. Rows enter a static
 * slot for their type when enabled, and Report finds them there and adds each hit to two totals
 * that are reset separately. The number is rewritten at every hit, while the bar changes when
 * UpdateDamagePercent is given a new share.
 */
#include "weapons/WeaponDamageSlider.h"

#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/core/Transform.h"
#include "weapons/WeaponKillTally.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

// Returns the static pointer itself by reference, so OnEnable and OnDestroy can write through it.
// An unknown type falls to the gun's slot.
WeaponDamageSlider*& WeaponDamageSlider::Slot(WeaponDamageSliderType type)
{
    switch (type) {
    case WeaponDamageSliderType::missile:
        return missileWeaponDamageSlider;
    case WeaponDamageSliderType::laser:
        return laserWeaponDamageSlider;
    case WeaponDamageSliderType::lightning:
        return lightningWeaponDamageSlider;
    case WeaponDamageSliderType::teslaTower:
        return teslaTowerWeaponDamageSlider;
    case WeaponDamageSliderType::gun:
        break;
    }
    return gunWeaponDamageSlider;
}

WeaponDamageSlider* WeaponDamageSlider::SliderOf(WeaponDamageSliderType type)
{
    return Slot(type);
}

void WeaponDamageSlider::Report(WeaponDamageSliderType type, float damage)
{
    // Tallied before the lookup, so a report counts even when the type has no row.
    WeaponKillTally::Reported(type);
    if (WeaponDamageSlider* row = SliderOf(type))
        row->DealDamage(damage);
}

const char* WeaponDamageSlider::TypeName(WeaponDamageSliderType type)
{
    static constexpr std::array<const char*, typeCount> names{"gun", "missile", "laser", "lightning", "teslaTower"};
    // A negative type becomes a huge unsigned index, so one comparison catches both ends.
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : "gun";
}

std::string WeaponDamageSlider::FormatDamage(double damage)
{
    if (!std::isfinite(damage))
        return "0.0";
    // Rounded in double from the float's exact value, so 4.55f (4.5499...) shows 4.5.
    const double tenths = std::round(damage * 10);
    // Written by hand while the tenths fit in an integer exactly: every hit of the battle
    // writes its row's total. Far beyond any total a battle reaches, the C library writes it.
    if (std::fabs(tenths) < 1e15) {
        // 12.34 becomes 123 tenths, written as 12 and 3.
        const auto whole = static_cast<uint64_t>(std::fabs(tenths));
        // signbit also sees a negative zero: -0.04 rounds to -0 tenths and reads "-0.0", as printf
        // would write it.
        std::string text = std::signbit(tenths) ? "-" : "";
        text += std::to_string(whole / 10);
        text += '.';
        text += static_cast<char>('0' + whole % 10);
        return text;
    }
    // Room for every digit of the largest double.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10);
    return buffer;
}

std::string WeaponDamageSlider::ShortDamage(double damage)
{
    // Below 1000.0 once rounded to a tenth, the number as it is.
    auto fits = [](double value) { return std::fabs(std::round(value * 10)) < 10000; };
    if (!std::isfinite(damage) || fits(damage))
        return FormatDamage(damage);
    // 12345 becomes 12.345 and reads "12.3k". Because the test uses the rounded value, 999.96
    // moves on to "1.0k" instead of showing "1000.0".
    double scaled = damage;
    for (const char* unit : {"k", "M", "B", "T"}) {
        scaled /= 1000;
        if (fits(scaled))
            return FormatDamage(scaled) + unit;
    }
    // Reached when even trillions need four digits before the point: 1e15 prints as "1.0e+15" and
    // loses its plus sign to read "1.0e15".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1e", damage);
    std::string text = buffer;
    text.erase(std::remove(text.begin(), text.end(), '+'), text.end());
    return text;
}

void WeaponDamageSlider::Awake()
{
    if (!damageSliderImage)
        damageSliderImage = gameObject().GetComponentInChildren<Image>();
}

void WeaponDamageSlider::OnEnable()
{
    // The row enabled last owns the slot and receives the reports for its type.
    Slot(thisWeaponDamageSliderType) = this;
    UpdateDamageText();
    CheckShowOrNot();
}

void WeaponDamageSlider::OnDestroy()
{
    WeaponDamageSlider*& slot = Slot(thisWeaponDamageSliderType);
    // Clears the slot only if it is still this row's, so a replacement stays registered.
    if (slot == this)
        slot = nullptr;
}

void WeaponDamageSlider::DealDamage(float damage)
{
    damageTotal += damage;
    landingDamageTotal += damage;
    UpdateDamageText();
}

void WeaponDamageSlider::UpdateFirePercent(float) {}

void WeaponDamageSlider::UpdateDamageText()
{
    if (Text* text = damageTotalText.get())
        text->text = ShortDamage(damageTotal);
}

void WeaponDamageSlider::ResetDamageValue()
{
    // landingDamageTotal stays, since it runs across waves until the landing totals are reset.
    damageTotal = 0;
    UpdateDamageText();
}

bool WeaponDamageSlider::WeaponUnlocked() const
{
    switch (thisWeaponDamageSliderType) {
    case WeaponDamageSliderType::missile:
        return DataManager::weaponMissileUnlocked;
    case WeaponDamageSliderType::laser:
        return DataManager::weaponLaserUnlocked;
    case WeaponDamageSliderType::lightning:
        return DataManager::weaponLightningUnlocked;
    case WeaponDamageSliderType::teslaTower:
        return DataManager::weaponTeslaTowerUnlocked;
    case WeaponDamageSliderType::gun:
        break;
    }
    return DataManager::weaponGunUnlocked;
}

void WeaponDamageSlider::CheckShowOrNot()
{
    if (WeaponUnlocked())
        Show();
    else
        Hide();
}

void WeaponDamageSlider::Show()
{
    transform().localScale = Vector3::one() * shownScale;
}

void WeaponDamageSlider::Hide()
{
    // The row stays active and registered, so it goes on adding damage while hidden. The landing
    // list reads this scale to tell whether the row is shown.
    transform().localScale = Vector3::zero();
}

void WeaponDamageSlider::UpdateDamagePercent(float _percent)
{
    const float p = std::isfinite(_percent) ? std::clamp(_percent, 0.0f, 1.0f) : 0.0f;
    if (Image* bar = damageSliderImage.get()) {
        // At p = 0.25 the bar sits at x 75, 50 wide and 27.5 high; at p = 1 it sits at 0, 200 wide
        // and 50 high. Position plus half the width stays 100, so with a centred pivot the right
        // edge is fixed and the bar grows to the left.
        bar->transform().localPosition = {100 * (1 - p), 0, 0};
        if (RectTransform* rect = bar->gameObject().GetComponent<RectTransform>())
            rect->sizeDelta = {200 * p, 20 + 30 * p};
    }
    // Moves the label along with the bar's growing end: x is 60 at p = 0 and -137 at p = 1.
    if (Text* label = gameObject().GetComponentInChildren<Text>())
        label->transform().localPosition = {60 - 197 * p, 0, 0};
}
