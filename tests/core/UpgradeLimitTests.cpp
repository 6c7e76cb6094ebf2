#include "core/UpgradeLimit.h"

#include "../app/MaxLevelSave.h"
#include "../weapons/WeaponFixture.h"
#include "mining/MinesManager.h"
#include "weapons/GunController.h"
#include "weapons/LaserBullet.h"
#include "weapons/LaserSpawnerController.h"
#include "weapons/LightningChainBullet.h"
#include "weapons/TeslaTowerController.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

// Each limit leaves the tree room to spare: four times the value at its node's highest level,
// which itself is never held back. The rings of guns and launchers keep theirs.
TEST(UpgradeLimitTest, EachLimitIsFourTimesTheValueAtTheTreesHighestLevel)
{
    std::vector<UpgradeLimit::Limit> all(std::begin(UpgradeLimit::limits), std::end(UpgradeLimit::limits));
    all.push_back({"gunCount", WeaponsManager::maxGunCount});
    all.push_back({"missileCount", WeaponsManager::maxMissileLuncherCount});
    for (const UpgradeLimit::Limit& limit : all) {
        SCOPED_TRACE(limit.key);
        const UpgradeTreeNode* node = nullptr;
        for (const UpgradeTreeRoot& root : UpgradeTreeContent()) {
            for (const UpgradeTreeNode& n : root.nodes)
                node = TreeKey(n) == limit.key ? &n : node;
        }
        ASSERT_NE(node, nullptr) << "a limit names a key of the tree";
        DataManager::ResetTest();
        for (int level = 0; level < node->levelMax; ++level)
            DataManager::UpgradeLevel(limit.key);
        const int32_t highest = UpgradeLimit::Count(limit.key);
        EXPECT_EQ(highest, std::trunc(DataManager::getCurrentValueByString(limit.key)));
        EXPECT_EQ(limit.most, 4 * highest);
    }
    DataManager::ResetTest();
}

class HostileLevelTest : public WeaponFixture {
protected:
    static size_t LiveSpawners()
    {
        size_t n = 0;
        for (const Handle<GameObject>& spawner : MinesManager::instance->spawnerList)
            n += spawner ? 1 : 0;
        return n;
    }
};

// An edited save at the highest level a save may hold, in the real scene: each count the limits
// hold stops at its limit, however many thousands the level asks for.
TEST_F(HostileLevelTest, EveryLimitedCountStopsAtItsLimit)
{
    using D = DataManager;
    for (int32_t* level : {&D::gunCatapultLevel, &D::laserCountLevel, &D::laserLengthLevel, &D::teslaTowerLengthLevel,
                           &D::diamondAutoSpawnerSpawnerCountLevel, &D::baseWaveSkipperLevel})
        *level = D::maxLevel;
    D::gameModeIndex = 1; // the diamond spawners stand in the pickDiamond mode
    LandWith(false, true, false, true);
    D::weaponGunUnlocked = true;
    Rebuild();
    EXPECT_EQ(LiveSpawners(), 24u);
    EXPECT_EQ(MonsterManager::instance->AbsoluteWaveIndex(), 48);
    ASSERT_FALSE(WeaponsManager::instance->gunControllerList.empty());
    for (const Handle<GunController>& gun : WeaponsManager::instance->gunControllerList)
        EXPECT_EQ(gun->bulletCatapultTime, 20);

    for (int i = 0; i < 60; ++i) {
        const float a = 0.7f * static_cast<float>(i);
        const float r = 1.2f + 0.04f * static_cast<float>(i);
        Place({r * std::cos(a), 0, r * std::sin(a)});
    }
    Step();
    WeaponsManager::instance->laserSpawnerPrefab->timer = 1.01f;
    Step();
    const std::vector<LaserBullet*> beams = FindObjectsOfType<LaserBullet>();
    EXPECT_EQ(beams.size(), 24u) << "one shot";
    for (const LaserBullet* beam : beams)
        EXPECT_EQ(beam->laserLength, 200);

    WeaponsManager::instance->teslaTowerControllerPrefab->Fire();
    runtime->Frame(Time::fixedDeltaTime());
    EXPECT_EQ(FindObjectsOfType<LightningChainBullet>().back()->chain.size(), 44u);
}

} // namespace
