/*
 * Picks a chain of monsters, damages and stuns each, then draws one line through them, all within
 * Start. Later movement of the monsters does not bend the line, since its points are computed
 * once. The damage is read anew for each link but does not fall off along the chain.
 */
#include "weapons/LightningChainBullet.h"

#include "battle/EffectManager.h"
#include "battle/Monster.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "core/UpgradeLimit.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "relics/RelicManager.h"
#include "weapons/WeaponDamageSlider.h"

void LightningChainBullet::Start()
{
    // Scheduled before the early return below, so a bolt without targets is removed too.
    Destroy(gameObject(), noTargetLife);
    lightningLine = gameObject().GetComponentInChildren<LineRenderer>();
    chain.clear();
    if (!MonsterManager::AnyMonsterExists())
        return;
    const int n = UpgradeLimit::Count("teslaTowerLength");
    const std::vector<Monster*> links = MonsterManager::ChainFrom(Vector3::zero(), n);
    for (Monster* m : links) {
        chain.emplace_back(m);
        const float damage = DataManager::getCurrentValueByString("teslaTowerDamage") *
                           RelicManager::Held().electricDamageMultiplier();
        m->Hitted(damage);
        m->Stuned();
        if (EffectManager::instance)
            EffectManager::instance->SpawnEffect("teslaTowerHitEffect", m->transform().position(),
                                                 Quaternion::Euler(-90, 0, 0));
        WeaponDamageSlider::Report(WeaponDamageSliderType::teslaTower, damage);
    }
    if (LineRenderer* line = lightningLine.get()) {
        const Vector3 origin = transform().position();
        // Points are relative to this object, so the drawn line starts where the bolt stands,
        // while the search for links starts at the world centre.
        std::vector<Vector3> points{Vector3::zero()};
        for (Monster* m : links)
            points.push_back(m->transform().position() - origin);
        line->useWorldSpace = false;
        line->SetPositions(std::move(points));
    }
    Destroy(gameObject(), chainLife);
}
