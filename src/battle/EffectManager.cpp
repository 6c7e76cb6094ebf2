/*
 * Turns an effect name into a placed, scaled and timed copy of a template. A constant table holds
 * one row per name; SpawnEffect finds the row, follows it to the manager's template field, asks
 * the row's cap for room and only then makes the copy. The caps are created in Awake and matched
 * to the rows by position. Callers must accept null, since several conditions end the spawn early.
 */
#include "battle/EffectManager.h"

#include "core/DataManager.h"
#include "options/OptionsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <iterator>
#include <vector>

namespace {

// asTemplate keeps the template's own scale, so the scale number in such a row is not read;
// byMissileRadius multiplies that number by the current missileRadius value.
enum class Scaled { asTemplate, fixed, byMissileRadius };

// How one named effect is placed: lifted above the point, laid flat or turned as asked, scaled,
// and how many seconds of game time it lives.
struct EffectPlacement {
    const char* name;
    // Names a field of the manager instead of a template, so the table needs no manager to exist
    // and picks up whatever the field holds at the spawn.
    Handle<GameObject> EffectManager::*prefab;
    float lift;
    bool lyingFlat;
    Scaled scaled;
    float scale;
    float lifetime;
};

using E = EffectManager;
constexpr Scaled fixed = Scaled::fixed;
const EffectPlacement placements[] = {
    {"bulletHit", &E::bulletHitEffect, 0, false, fixed, 0.5f, 2},
    {"deadBodyPieces", &E::deadBodyPieces, 0, false, Scaled::asTemplate, 1, 5},
    {"bodyBloodMark", &E::bodyBloodMark, 0, false, Scaled::asTemplate, 1, 5},
    // The blast fills the missiles' damage radius: scale 1 is a radius of 2.
    {"missileExplosion", &E::missileExplosionEffect, 0, true, Scaled::byMissileRadius, 0.5f, 5},
    {"lightningFenceHit", &E::lightningFenceHitEffect, 0.35f, false, fixed, 0.2f, 2},
    {"lightningChainHit", &E::lightningChainHitEffect, 0.35f, false, fixed, 1, 1},
    {"mushRoomExplosion", &E::mushRoomExplosionEffect, 0, false, fixed, 0.5f, 5},
    {"stunedMissileExplosion", &E::stunedMissileExplosionEffect, 0, false, fixed, 0.25f, 5},
    {"topLaserHitEffect", &E::topLaserHitEffect, 0, false, fixed, 0.3f, 3},
    {"shipLandedEffect", &E::shipLandedEffect, 0, false, fixed, 1, 5},
    {"baseHittedEffect", &E::baseHittedEffect, 0, false, fixed, 1, 5},
    {"digOutEffect", &E::digOutEffect, 0, false, fixed, 1, 5},
    {"baseExplosionEffect", &E::baseExplosionEffect, 0, false, fixed, 1, 5},
    {"monsterBombExplosionEffect", &E::monsterBombExplosionEffect, 0, false, fixed, 0.3f, 5},
    {"teslaTowerHitEffect", &E::teslaTowerHitEffect, 0, true, fixed, 0.8f, 5},
};

const EffectPlacement* Find(std::string_view name)
{
    for (const EffectPlacement& p : placements) {
        if (name == p.name)
            return &p;
    }
    return nullptr;
}

} // namespace

void EffectManager::Awake()
{
    instance = this;
    // Cap i belongs to row i of placements. The index comes from subtracting the table's start
    // from the row's address, so the two must keep the same length and order.
    liveCopies.assign(std::size(placements), LiveCap(liveCopiesPerName));
}

size_t EffectManager::LiveCopies(std::string_view effectName)
{
    const EffectPlacement* placement = Find(effectName);
    return placement && !liveCopies.empty() ? liveCopies[static_cast<size_t>(placement - placements)].LiveCount() : 0;
}

void EffectManager::OnDestroy()
{
    // If another manager has registered itself since, its entry must stay.
    if (instance == this)
        instance = nullptr;
}

GameObject* EffectManager::SpawnEffect(std::string_view effectName, Vector3 pos, Quaternion qua)
{
    if (!OptionsManager::effectOn)
        return nullptr;
    const EffectPlacement* placement = Find(effectName);
    if (!placement)
        return nullptr;
    const GameObject* prefab = (this->*placement->prefab).get();
    if (!prefab) {
        // emplace reports true only for a name not yet in the set, so a missing template is logged
        // at its first use and not at every hit.
        if (reportedNames.emplace(effectName).second)
            LogError("effect \"" + std::string(effectName) + "\" has no template; it is not shown");
        return nullptr;
    }
    // Before Awake there are no caps, and copies are then made without a limit.
    LiveCap* cap = liveCopies.empty() ? nullptr : &liveCopies[static_cast<size_t>(placement - placements)];
    if (cap && !cap->HasRoom())
        return nullptr;
    // Flat effects ignore qua and take a fixed turn of -90 degrees about x.
    const Quaternion rotation = placement->lyingFlat ? Quaternion::Euler(-90, 0, 0) : qua;
    GameObject& effect = Instantiate(*prefab, pos + Vector3(0, placement->lift, 0), rotation);
    if (placement->scaled != Scaled::asTemplate) {
        float s = placement->scale;
        // A missileRadius of 3 gives a scale of 0.5 * 3 = 1.5.
        if (placement->scaled == Scaled::byMissileRadius)
            s *= DataManager::getCurrentValueByString("missileRadius");
        effect.transform().localScale = {s, s, s};
    }
    std::vector<AudioSource*> sounds;
    effect.GetComponentsInChildren(sounds, true);
    // The volume is set once, at the spawn, and replaces the one authored in the template.
    for (AudioSource* sound : sounds)
        sound->volume = OptionsManager::audioVolumeValue;
    Destroy(effect, placement->lifetime);
    if (cap)
        cap->Admit(effect);
    return &effect;
}
