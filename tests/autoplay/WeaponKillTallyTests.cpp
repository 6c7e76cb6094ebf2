#include "../content/LandingFixture.h"

#include "battle/Monster.h"
#include "weapons/WeaponDamageSlider.h"
#include "weapons/WeaponKillTally.h"

#include <string>
#include <vector>

namespace {

using WeaponKillTallyTest = LandingFixture;

struct Hit {
    float damage;
    bool reported;
};

// A killing hit counts for the weapon that reports it; a hit that doesn't kill, a hit on a dead
// monster and a killing hit no weapon reports count for no weapon, not even for the next report.
TEST_F(WeaponKillTallyTest, TheWeaponThatReportsTheKillingHitGetsTheKill)
{
    Land();
    struct Case {
        const char* label;
        std::vector<Hit> hits;
        int64_t kills;
    };
    const std::vector<Case> cases = {
        {"one killing hit", {{1e6f, true}}, 1},
        {"a scratch", {{0.001f, true}}, 0},
        {"a scratch, then the kill", {{0.001f, true}, {1e6f, true}}, 1},
        {"the kill, then a hit on the body", {{1e6f, true}, {1e6f, true}}, 1},
        {"a kill no weapon reports", {{1e6f, false}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Monster& target = Spawn("brute", {3, 0, 0});
        Monster& bystander = Spawn("brute", {-3, 0, 0});
        runtime->Frame(frame);
        const int64_t before = WeaponKillTally::Kills()[static_cast<int>(WeaponDamageSliderType::missile)];
        for (const Hit& hit : c.hits) {
            target.Hitted(hit.damage);
            if (hit.reported)
                WeaponDamageSlider::Report(WeaponDamageSliderType::missile, hit.damage);
        }
        // A scratch on another monster afterwards claims nothing left over.
        bystander.Hitted(0.001f);
        WeaponDamageSlider::Report(WeaponDamageSliderType::missile, 0.001f);
        EXPECT_EQ(WeaponKillTally::Kills()[static_cast<int>(WeaponDamageSliderType::missile)] - before, c.kills);
    }
}

}
