/*
 * Describes the battle effects as data and turns each row of one table into a template. A row
 * lists flashes (single sprites), bursts (particles), the timing of the flashes and an optional
 * sound; BuildEffect makes them children and components of the root, and EffectAnimation plays
 * them. The same table later fills the EffectManager, each row naming the handle it belongs to, so
 * registration has to come before AddEffectManager. The damage number is built apart from the
 * table.
 */
#include "content/EffectTemplates.h"

#include "battle/DamageValueText.h"
#include "battle/EffectAnimation.h"
#include "battle/EffectManager.h"
#include "content/SceneBuilding.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

#include <string>
#include <vector>

namespace {

// Effects draw over the monsters and their life bars; marks on the ground under them.
constexpr int effectOrder = 30;
constexpr int groundMarkOrder = Sorting::shadow + 2;

// One sprite of an effect that flashes: it grows and fades (see EffectAnimation).
struct Flash {
    const char* sprite;
    float scale;
    Color tint = Color::White();
    bool lying = false;
};

// One burst of particles.
struct Burst {
    const char* sprite; // null: soft dots
    int count;
    float speed;
    float lifetime;
    float size;
    // A factor on `size`, not a size: the missile's smoke starts at 0.9 and ends at 0.9 * 1.8 =
    // 1.62.
    float endSize;
    Color start;
    Color end;
    // Smoke takes a negative value and so drifts against the pull on chunks and sparks.
    float gravity = 0;
    float radius = 0.05f;
};

// Concerns the flashes only, since each burst has its own lifetime. An effect without flashes,
// such as shipLandedEffect, still names a timing because the field has no default.
struct Timing {
    float growth;
    float growTime;
    float fadeDelay;
    float fadeTime;
};

// The table fills this by position, so reordering the fields would change the meaning of the rows.
// A new field goes at the end with a default, which leaves the existing rows valid.
struct EffectLook {
    const char* name;            // the template is "Effects/<name>"
    // The EffectManager handle this row fills. Two rows with the same field would overwrite each
    // other, and the later one would win.
    Handle<GameObject> EffectManager::*field;
    std::vector<Flash> flashes;
    std::vector<Burst> bursts;
    Timing timing;
    const char* sound = nullptr; // "Sounds/<sound>", played when the effect appears
    bool spawnedFlat = false;    // spawned laid down (-90 about x): the children are turned back
    float templateScale = 1;     // kept by effects that are spawned at the template's scale
};

// Palette of docs/art.md.
const Color cyan = Color::Hex(0x7ff3ff);
// The colours a burst ends on have alpha 0, so its particles fade out instead of vanishing at full
// strength when their lifetime is over.
const Color cyanGone = Color::Hex(0x38d0ff, 0);
const Color fire = Color::Hex(0xffc83d);
const Color fireGone = Color::Hex(0xe23a4e, 0);
const Color smoke = Color::Hex(0x4a4f6e, 0.8f);
const Color smokeGone = Color::Hex(0x3e4260, 0);
const Color goo = Color::Hex(0xa05aa0);
const Color gooGone = Color::Hex(0x5a2a5c, 0);
const Color volt = Color::Hex(0xe6f0ff);
const Color voltGone = Color::Hex(0x6a7bff, 0);
const Color stun = Color::Hex(0xffd23d);
const Color stunGone = Color::Hex(0xffd23d, 0);
const Color laser = Color::Hex(0xffe1f6);
const Color laserGone = Color::Hex(0xff5ad1, 0);
const Color dust = Color::Hex(0x7987ad, 0.85f);
const Color dustGone = Color::Hex(0x52608a, 0);
const Color white = Color::White();

using E = EffectManager;
// Delay and fade together make 0.18 for a spark, 0.55 for a blast and 0.3 for a zap, so small hits
// clear the view soonest.
const Timing spark{1.6f, 0.12f, 0.02f, 0.16f};
const Timing blast{1.8f, 0.25f, 0.1f, 0.45f};
const Timing zap{1.4f, 0.1f, 0.05f, 0.25f};

// The sound is written out even where it equals the name, because a row without one is silent, as
// deadBodyPieces is.
const EffectLook looks[] = {
    {"bulletHit", &E::bulletHitEffect, {{"hitSpark", 0.8f}},
     {{nullptr, 6, 2.2f, 0.25f, 0.12f, 0.2f, cyan, cyanGone}}, spark, "bulletHit"},
    {"deadBodyPieces", &E::deadBodyPieces, {},
     {{"bodyPiece", 7, 1.8f, 0.8f, 0.22f, 0.7f, white, white.WithAlpha(0), 6},
      {nullptr, 10, 1.2f, 0.45f, 0.16f, 0.3f, goo, gooGone, 2}},
     spark},
    {"bodyBloodMark", &E::bodyBloodMark, {{"bodyBloodMark", 0.6f, white.WithAlpha(0.9f), true}}, {},
     {1.25f, 0.15f, 3.5f, 1.4f}, nullptr, false, 0.9f},
    {"missileExplosion", &E::missileExplosionEffect, {{"explosion", 1.6f}, {"shockRing", 3.1f, white, true}},
     {{"smokePuff", 8, 1.2f, 1.1f, 0.9f, 1.8f, smoke, smokeGone, -0.6f, 0.3f},
      {nullptr, 14, 4.5f, 0.45f, 0.2f, 0.2f, fire, fireGone, 4, 0.2f}},
     blast, "missileExplosion", true},
    {"lightningFenceHit", &E::lightningFenceHitEffect, {{"electricSpark", 4}},
     {{nullptr, 8, 9, 0.22f, 0.7f, 0.2f, volt, voltGone}}, zap, "lightningFenceHit"},
    {"lightningChainHit", &E::lightningChainHitEffect, {{"electricSpark", 1}},
     {{nullptr, 8, 2, 0.25f, 0.14f, 0.2f, volt, voltGone}}, zap, "lightningChainHit"},
    {"mushRoomExplosion", &E::mushRoomExplosionEffect, {{"explosion", 1.6f, Color::Hex(0xffb1dc)}},
     {{"smokePuff", 10, 2, 1.3f, 1.2f, 1.8f, Color::Hex(0xd45a9a, 0.8f), Color::Hex(0x7a4fc9, 0), -0.4f, 0.4f}},
     blast, "mushRoomExplosion"},
    {"stunedMissileExplosion", &E::stunedMissileExplosionEffect, {{"electricSpark", 3.2f, stun}},
     {{nullptr, 12, 8, 0.4f, 0.5f, 0.2f, stun, stunGone, 0, 0.4f}}, zap, "stunedMissileExplosion"},
    {"topLaserHitEffect", &E::topLaserHitEffect, {{"laserSpark", 2.6f}},
     {{nullptr, 10, 6, 0.4f, 0.4f, 0.2f, laser, laserGone, 8}}, zap, "topLaserHitEffect"},
    {"shipLandedEffect", &E::shipLandedEffect, {},
     {{"dustPuff", 14, 2.6f, 1.4f, 0.6f, 2.2f, dust, dustGone, -0.3f, 0.6f}}, blast, "shipLandedEffect"},
    {"baseHittedEffect", &E::baseHittedEffect, {{"hitSpark", 0.7f, Color::Hex(0xffd2a3)}},
     {{nullptr, 6, 2.5f, 0.3f, 0.1f, 0.2f, fire, fireGone, 5}}, spark},
    {"digOutEffect", &E::digOutEffect, {{"dirtBurst", 1}},
     {{"dustPuff", 8, 1.3f, 0.9f, 0.4f, 1.6f, Color::Hex(0xa8744a, 0.8f), Color::Hex(0x6e4526, 0), 1.5f, 0.3f}},
     {1.15f, 0.2f, 0.9f, 0.4f}, "digOutEffect"},
    {"baseExplosionEffect", &E::baseExplosionEffect, {{"explosion", 2.4f}, {"shockRing", 2.5f, white, true}},
     {{"smokePuff", 16, 1.6f, 2.2f, 1.1f, 2.2f, smoke, smokeGone, -0.5f, 0.6f},
      {nullptr, 24, 5, 0.7f, 0.22f, 0.3f, fire, fireGone, 5, 0.4f}},
     {1.7f, 0.4f, 0.3f, 0.8f}, "baseExplosionEffect"},
    {"monsterBombExplosionEffect", &E::monsterBombExplosionEffect, {{"explosion", 4, Color::Hex(0xffd2a3)}},
     {{nullptr, 18, 11, 0.5f, 0.9f, 0.3f, goo, gooGone, 12, 0.5f},
      {"smokePuff", 6, 3, 1, 2.4f, 1.7f, smoke, smokeGone, -1, 0.8f}},
     blast, "monsterBombExplosionEffect"},
    {"teslaTowerHitEffect", &E::teslaTowerHitEffect, {{"electricSpark", 1.3f}},
     {{nullptr, 10, 3, 0.3f, 0.2f, 0.2f, volt, voltGone, 0, 0.1f}}, zap, "teslaTowerHitEffect", true},
};

void AddFlash(GameObject& root, const Flash& flash, bool spawnedFlat)
{
    Quaternion rotation = flash.lying ? GroundRotation() : Quaternion::identity();
    // The root's -90 about x is applied outside the child's rotation, so the opposite turn has to
    // stand on the left: -90 and +90 cancel and the flash keeps its own rotation, upright or
    // lying. On the right it would turn a lying flash about its own axis instead.
    if (spawnedFlat)
        rotation = Quaternion::Euler(90, 0, 0) * rotation;
    SpriteRenderer& sprite = AddSpriteChild(root, flash.sprite, std::string("Sprites/Battle/") + flash.sprite,
                                            flash.lying ? groundMarkOrder : effectOrder, {0, flash.lying ? 0.02f : 0, 0},
                                            rotation, flash.scale);
    sprite.color = flash.tint;
}

void AddBurst(GameObject& root, const Burst& burst)
{
    ParticleSystem& particles = AddChild(root, "Particles").AddComponent<ParticleSystem>();
    if (burst.sprite)
        particles.sprite = Resources::LoadSprite(std::string("Sprites/Battle/") + burst.sprite);
    // EffectAnimation starts them once the effect has its size.
    particles.playOnAwake = false;
    particles.burstCount = burst.count;
    // With no rate and no duration, the burst is the only source of particles.
    particles.emissionRate = 0;
    particles.duration = 0;
    particles.startSpeed = burst.speed;
    particles.startLifetime = burst.lifetime;
    particles.startSize = burst.size;
    particles.endSizeFactor = burst.endSize;
    particles.startColor = burst.start;
    particles.endColor = burst.end;
    particles.gravity = burst.gravity;
    particles.shapeRadius = burst.radius;
    // Just enough room for the whole burst; a lower cap would cut it short.
    particles.maxParticles = burst.count;
    particles.sortingOrder = effectOrder;
}

void BuildEffect(GameObject& root, const EffectLook& look)
{
    // Multiplies the scale of each flash below it: the blood mark's 0.6 under a template scale of
    // 0.9 gives 0.54, before any growth by the animation. Code that sets its own scale on the
    // spawned root replaces this factor.
    root.transform().localScale = Vector3::one() * look.templateScale;
    for (const Flash& flash : look.flashes)
        AddFlash(root, flash, look.spawnedFlat);
    for (const Burst& burst : look.bursts)
        AddBurst(root, burst);
    EffectAnimation& animation = root.AddComponent<EffectAnimation>();
    animation.spriteGrowth = look.timing.growth;
    animation.spriteGrowTime = look.timing.growTime;
    animation.spriteFadeDelay = look.timing.fadeDelay;
    animation.spriteFadeTime = look.timing.fadeTime;
    // Without a sound the effect gets no AudioSource at all, so code working on effects can't
    // count on finding one.
    if (look.sound) {
        AudioSource& sound = root.AddComponent<AudioSource>();
        sound.clip = Resources::LoadAudioClip(std::string("Sounds/") + look.sound);
        sound.playOnAwake = true;
    }
}

// Used for both registering and loading, so the two can't disagree about a path.
std::string PathOf(const EffectLook& look)
{
    return std::string("Effects/") + look.name;
}

void BuildDamageValueText(GameObject& root)
{
    // An ink copy just behind and below the number stands in for an outline.
    TextMesh& ink = AddChild(root, "Ink", {0.025f, -0.025f, 0.01f}).AddComponent<TextMesh>();
    ink.color = Color::Hex(0x1c1730);
    ink.characterSize = 0.32f;
    ink.bold = true;
    // Far above effectOrder (30), so the number's backing isn't covered by the explosion it
    // belongs to.
    ink.sortingOrder = 98;
    TextMesh& label = AddChild(root, "Label").AddComponent<TextMesh>();
    label.characterSize = 0.32f;
    label.bold = true;
    root.AddComponent<DamageValueText>().textMesh = &label;
}

} // namespace

void RegisterEffectTemplates()
{
    // Keeps a reference to the row, since the builder runs later than this loop. That holds
    // because `looks` lives as long as the program; rows of a local table would be gone by then.
    for (const EffectLook& look : looks)
        Resources::RegisterTemplate(PathOf(look), [&look](GameObject& root) { BuildEffect(root, look); });
    Resources::RegisterTemplate(DamageValueText::prefabPath, BuildDamageValueText);
}

void AddEffectManager(GameObject& managers)
{
    EffectManager& effects = AddChild(managers, "EffectManager").AddComponent<EffectManager>();
    // Writes through the row's member pointer: the first row stores the template
    // "Effects/bulletHit" in effects.bulletHitEffect. A new effect therefore needs a handle in
    // EffectManager and a row in the table, but no change here.
    for (const EffectLook& look : looks)
        effects.*look.field = Resources::LoadTemplate(PathOf(look));
}
