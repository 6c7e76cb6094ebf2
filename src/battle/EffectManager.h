#pragma once

#include "battle/LiveCap.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// Spawns the short-lived effects of the battle by name: hits, explosions, a monster's remains,
// the base's hits and its explosion, the ship's landing dust. Nothing is shown while the player
// has switched effects off; every copy removes itself after its lifetime of game time.
class EffectManager : public ComponentOf<EffectManager> {
public:
    static inline EffectManager* instance = nullptr;

    Handle<GameObject> bulletHitEffect;
    Handle<GameObject> deadBodyPieces;
    Handle<GameObject> bodyBloodMark;
    Handle<GameObject> missileExplosionEffect;
    Handle<GameObject> lightningFenceHitEffect;
    Handle<GameObject> lightningChainHitEffect;
    Handle<GameObject> mushRoomExplosionEffect;
    Handle<GameObject> stunedMissileExplosionEffect;
    Handle<GameObject> topLaserHitEffect;
    Handle<GameObject> shipLandedEffect;
    Handle<GameObject> baseHittedEffect;
    Handle<GameObject> digOutEffect;
    Handle<GameObject> baseExplosionEffect;
    Handle<GameObject> monsterBombExplosionEffect;
    Handle<GameObject> teslaTowerHitEffect;

    void Awake() override;
    void OnDestroy() override;

    // The effect `effectName` at `pos` turned by `qua` (some effects use a fixed turn or lift).
    // Returns the copy, or null when effects are off, the name is unknown, its template is
    // missing (logged once per name) or this frame's copies of it already fill its cap.
    // At most this many copies of one effect are alive; a new one retires the oldest.
    static constexpr size_t liveCopiesPerName = 96;
    GameObject* SpawnEffect(std::string_view effectName, Vector3 pos, Quaternion qua);
    // Copies of `effectName` alive now.
    size_t LiveCopies(std::string_view effectName);

private:
    std::set<std::string, std::less<>> reportedNames;
    // One cap per named effect, in the order of the placement table.
    std::vector<LiveCap> liveCopies;
};
