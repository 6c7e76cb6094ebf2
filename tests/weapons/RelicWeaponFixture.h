#pragma once

#include "WeaponFixture.h"
#include "relics/RelicManager.h"
#include "weapons/AdditionalWeaponManager.h"

#include <string_view>

// A landing with every main weapon locked, where a test hands out relics by setting their
// counters and letting the relic weapon roster follow, as a pick does.
class RelicWeaponFixture : public WeaponFixture {
protected:
    void LandBare() { LandWith(false, false, false, false); }

    // The scene's relic inventory; one is added when the scene has none.
    static RelicManager& Relics()
    {
        if (!RelicManager::instance)
            Scene::Active()->CreateObject("RelicManager").AddComponent<RelicManager>();
        return *RelicManager::instance;
    }

    static void Hold(std::string_view relic, int32_t count)
    {
        int32_t* counter = Relics().CounterOf(relic);
        ASSERT_NE(counter, nullptr) << relic;
        *counter = count;
        ASSERT_NE(AdditionalWeaponManager::instance, nullptr);
        AdditionalWeaponManager::instance->CheckWeapons();
    }
};
