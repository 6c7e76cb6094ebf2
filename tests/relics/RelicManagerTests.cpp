/*
 * Checks what held relics do, first as numbers read from the relic manager, then as their effect
 * on guns, monsters, the base, diamonds, the icon row and the waves that bring an offer. Relics
 * mostly come in through Pick, which raises a count; the factors follow from these counts, and
 * monsters and guns are affected by them as they are hit or step. Later tests cover the reset on
 * the arrival home and the way from a cleared wave through the relic talk to the choice panel.
 * Relics() dereferences the manager's instance, so it may be used only while a manager exists.
 */
#include "RelicSceneFixture.h"

#include "economy/CoinsManager.h"
#include "engine/text/Text.h"
#include "relics/RelicShower.h"
#include "weapons/GunController.h"

#include <functional>
#include <string>

namespace {

class RelicManagerTest : public RelicSceneFixture {
protected:
    void SetUp() override
    {
        RelicSceneFixture::SetUp();
        Land();
    }

    // Each call spawns a new monster, so one test can compare several that have taken different
    // hits.
    Monster& Slime() { return Spawn("slime", {30, 0, 0}); }
};

// One reader of the manager with the value expected for no relic and for two of the named kind.
struct Effect {
    const char* relic;
    std::function<float(const RelicManager&)> read;
    float none, two;
};

TEST_F(RelicManagerTest, EachRelicFeedsItsEffectAndNoRelicLeavesEveryFactorNeutral)
{
    // Neutral is 1 for a multiplier and 0 for a speed or share that only the relic brings; counts
    // start from their base, such as 3 missiles or 8 waves. Two gold bullets give 1 + 2 x 0.2 =
    // 1.4, two supply boxes 8 - 2 = 6. Integer counts are cast to float to fit the one table.
    const Effect effects[] = {
        {"anchor", [](const RelicManager& r) { return r.anchorKillPercentValue(); }, 0, 0.4f},
        {"bronzeScales", [](const RelicManager& r) { return r.bronzeScalesDamageBackValue(); }, 0, 2},
        {"energyShield", [](const RelicManager& r) { return r.energyShieldRestoreSpeedValue(); }, 0, 0.2f},
        {"goldBullet", [](const RelicManager& r) { return r.bulletDamageMultiplier(); }, 1, 1.4f},
        {"hammer", [](const RelicManager& r) { return r.hammerDamageMultiplier(); }, 1, 2},
        {"hourglass", [](const RelicManager& r) { return r.hourGlassCDSpeedMultiplier(); }, 1, 1.4f},
        {"moreMonsterValue", [](const RelicManager& r) { return r.monsterValueMulplier(); }, 1, 1.3f},
        {"mushroomBomb", [](const RelicManager& r) { return r.mushroomSpawnerSpeed(); }, 0, 0.2f},
        {"shuriken", [](const RelicManager& r) { return r.shurikenSpawnerSpeed(); }, 0, 0.2f},
        {"shuriken", [](const RelicManager& r) { return float(r.shurikenSpawnerCount()); }, 1, 3},
        {"stunedMissileLuncher", [](const RelicManager& r) { return r.stunedMissileLuncherSpeedValue(); }, 0, 0.2f},
        {"stunedMissileLuncher", [](const RelicManager& r) { return float(r.stunedMissileLuncherMissileCount()); }, 3, 5},
        {"superBattery", [](const RelicManager& r) { return r.electricDamageMultiplier(); }, 1, 1.4f},
        {"supplyBox", [](const RelicManager& r) { return float(r.supplyBoxAppearIntervalRoundCount()); }, 8, 6},
        {"topLaser", [](const RelicManager& r) { return r.topLaserControllerSpeed(); }, 0, 0.2f},
        {"topLaser", [](const RelicManager& r) { return float(r.topLaserHitEmemiesCount()); }, 0, 2},
    };
    for (const Effect& effect : effects) {
        // Some relics fill two rows. Without the reset the second row would start with two already
        // held and end with four.
        Relics().ResetData();
        EXPECT_FLOAT_EQ(effect.read(Relics()), effect.none) << effect.relic << " with none held";
        Pick(effect.relic, 2);
        EXPECT_FLOAT_EQ(effect.read(Relics()), effect.two) << effect.relic << " with two held";
        EXPECT_EQ(Relics().CountOf(effect.relic), 2) << effect.relic;
    }
}

TEST_F(RelicManagerTest, WithoutAManagerReadersSeeAnEmptyInventory)
{
    // From here on Relics() would dereference null, so the test reads through Held(), which still
    // gives neutral values.
    Destroy(Relics().gameObject());
    Frame();
    ASSERT_EQ(RelicManager::instance, nullptr);
    EXPECT_FLOAT_EQ(RelicManager::Held().hourGlassCDSpeedMultiplier(), 1);
    EXPECT_FLOAT_EQ(RelicManager::Held().anchorKillPercentValue(), 0);
    Monster& slime = Slime();
    // The hit runs with no manager in the scene; a damage of 1 must stay an ordinary hit and not
    // meet a kill threshold.
    slime.Hitted(1);
    EXPECT_FALSE(slime.IsDead());
}

TEST_F(RelicManagerTest, TwoHourglassesRunTheGunsCoolDownOneAndFourTenthsAsFast)
{
    auto guns = FindObjectsOfType<GunController>();
    ASSERT_FALSE(guns.empty());
    GunController& gun = *guns.front();
    // Measures what one step adds to the timer. It starts from zero each time, so both
    // measurements cover the same stretch of the cool-down.
    auto growth = [&] {
        gun.shootTimer = 0;
        Step();
        return gun.shootTimer;
    };
    const float plain = growth();
    // The plain growth is the divisor below, so zero has to stop the test here.
    ASSERT_GT(plain, 0);
    Pick("hourglass", 2);
    EXPECT_NEAR(growth() / plain, 1.4f, 1e-4f);
}

TEST_F(RelicManagerTest, AnchorsKillAHitMonsterLeftAtTheirShareOfLifeOrLess)
{
    Pick("anchor");
    Monster& spared = Slime();
    spared.Hitted(spared.lifeMax * 0.75f);
    EXPECT_FALSE(spared.IsDead()) << "25 % left is above one anchor's 20 %";
    Monster& finished = Slime();
    // Leaves slightly less than 20 % of life. The extra 0.001 keeps rounding from putting the rest
    // just above the threshold.
    finished.Hitted(finished.lifeMax * 0.8f + 0.001f);
    EXPECT_TRUE(finished.IsDead());

    // Together with the first this makes five, and 5 x 20 % = 100 %: whatever life a hit leaves is
    // within the share.
    Pick("anchor", 4);
    Monster& any = Slime();
    any.Hitted(0.001f);
    EXPECT_TRUE(any.IsDead()) << "five anchors: every non-zero hit kills";
    Monster& untouched = Slime();
    untouched.Hitted(0);
    EXPECT_FALSE(untouched.IsDead()) << "a hit of 0 is no hit";
}

TEST_F(RelicManagerTest, AHammerStrengthensAndStunsOnlyTheFirstHitAtFullLife)
{
    Pick("hammer", 2);
    Monster& slime = Slime();
    // Maximum and current life are set together, because the bonus depends on the monster being at
    // full life. The first hit takes 10 x 2 = 20, the second the plain 10.
    slime.lifeMax = 100;
    slime.lifeCurrent = 100;
    slime.Hitted(10);
    EXPECT_FLOAT_EQ(slime.lifeCurrent, 80) << "10 x (1 + 0.5 x 2)";
    EXPECT_TRUE(slime.stuned);
    slime.Hitted(10);
    EXPECT_FLOAT_EQ(slime.lifeCurrent, 70) << "the second hit gets no bonus";
}

TEST_F(RelicManagerTest, BronzeScalesHurtAMonsterThatStrikesTheBase)
{
    Pick("bronzeScales", 2);
    // With the guns off, the scales are left as the cause of the slime's loss of life.
    for (GunController* gun : FindObjectsOfType<GunController>())
        gun->gameObject().SetActive(false);
    Monster& slime = Spawn("slime", Base::instance->transform().position() + Vector3(0.5f, 0, 0));
    slime.lifeMax = 100;
    slime.lifeCurrent = 100;
    // Stops at the first loss of life, so the check below sees the damage of one strike: 1 for
    // each scale, 100 - 2 = 98.
    ASSERT_TRUE(RunUntil([&] { return slime.lifeCurrent < 100; }, 5)) << "the slime never struck the base";
    EXPECT_FLOAT_EQ(slime.lifeCurrent, 98);
}

TEST_F(RelicManagerTest, MoreMonsterValueRaisesTheGoldOfAKill)
{
    Pick("moreMonsterValue", 2);
    Monster& slime = Slime();
    slime.monsterValue = 10;
    // Twice the maximum life, so the hit kills whatever the slime's life is. The kill raises the
    // monster's own value: 10 x 1.3 = 13.
    slime.Hitted(slime.lifeMax * 2.0f);
    ASSERT_TRUE(slime.IsDead());
    EXPECT_FLOAT_EQ(slime.monsterValue, 13);
}

TEST_F(RelicManagerTest, EachOldDiamondBringsFiveDiamondsAtOnce)
{
    // The checks are relative to this, so the test does not depend on the diamonds already there.
    const int32_t before = CoinsManager::instance->diamondCount;
    Pick("oldDiamond");
    EXPECT_EQ(CoinsManager::instance->diamondCount, before + 5);
    Pick("oldDiamond");
    EXPECT_EQ(CoinsManager::instance->diamondCount, before + 10);
    EXPECT_EQ(Relics().oldDiamondCount, 2);
}

// Three picks of two kinds make two icons: the second anchor raises the number on the first icon
// instead of adding a third. Icon i stands at the template's x + 50 x i, in the order in which the
// kinds were first picked.
TEST_F(RelicManagerTest, TheIconRowUpdatesAKindHeldAndAppendsANewKindFiftyUnitsRight)
{
    Pick("anchor");
    Pick("hammer");
    Pick("anchor");
    ASSERT_EQ(Relics().relicShowerList.size(), 2u);
    RelicShower& anchor = *Relics().relicShowerList[0];
    RelicShower& hammer = *Relics().relicShowerList[1];
    EXPECT_EQ(anchor.relicName, "anchor");
    EXPECT_EQ(anchor.relicCount, 2);
    EXPECT_EQ(anchor.relicCountText->text, "2");
    EXPECT_EQ(hammer.relicCountText->text, "1");
    EXPECT_NE(anchor.relicIconImage->sprite, nullptr);
    EXPECT_NE(anchor.relicIconImage->sprite, hammer.relicIconImage->sprite);
    const Vector3 first = Relics().relicShowerPrefab->transform().localPosition;
    EXPECT_FLOAT_EQ(anchor.transform().localPosition.x, first.x);
    EXPECT_FLOAT_EQ(hammer.transform().localPosition.x, first.x + 50);
    EXPECT_TRUE(anchor.gameObject().activeInHierarchy());
    EXPECT_FALSE(Relics().relicShowerPrefab->gameObject().activeSelf()) << "the template stays hidden";
}

TEST_F(RelicManagerTest, ANameThatIsNoRelicChangesNothing)
{
    Pick("hammer");
    const auto before = Counts();
    // Near misses on purpose: an empty name, a relic name with a suffix, one with a different
    // capital, and an unknown word. Names must match exactly.
    for (const char* name : {"", "hammerCount", "Hammer", "dragon"})
        Pick(name);
    EXPECT_EQ(Counts(), before);
    EXPECT_EQ(Relics().relicShowerList.size(), 1u);
}

TEST_F(RelicManagerTest, TheArrivalHomeClearsTheRelicsTheIconsAndAnOpenChoice)
{
    Pick("anchor", 2);
    Pick("oldDiamond");
    RelicBootyPanel& panel = OpenDealtPanel();
    ASSERT_FALSE(panel.relicBootyContainerList.empty());
    RelicBootyContainer& card = *panel.relicBootyContainerList.front();
    const Handle<RelicBootyPanel> open = &panel;

    SpaceRoot::instance->ShipLunch();
    SpaceRoot::instance->SkipBackAnimation();
    // Pressed after the arrival but before a frame has passed, while the card may still be
    // addressed. The press must not put a relic into the inventory just cleared.
    card.OnPointerDown();
    Frame();

    EXPECT_EQ(Counts(), std::vector<int32_t>(RelicManager::relicNames.size(), 0));
    EXPECT_TRUE(Relics().relicShowerList.empty());
    EXPECT_FALSE(open) << "the open choice is closed without a pick";
    EXPECT_EQ(FindObjectsOfType<RelicShower>().size(), 0u) << "no icon left on the HUD";
}

// The waves of a round (1..16) after which a relic is offered, by supply boxes held.
struct OfferCase {
    int32_t supplyBoxes;
    std::vector<int32_t> waves;
};

TEST_F(RelicManagerTest, SupplyBoxesBringTheRelicOffersCloser)
{
    // The first offer follows wave 4, the next ones come every 8 - n waves for n boxes. With two
    // boxes that is 4, 10, 16; with none 4, 12, and the next would be 20, past the round.
    const OfferCase cases[] = {
        {0, {4, 12}}, {1, {4, 11}}, {2, {4, 10, 16}}, {4, {4, 8, 12, 16}}, {5, {4, 7, 10, 13, 16}},
    };
    for (const OfferCase& c : cases) {
        // Written directly, so each case has exactly its number, whatever the case before left.
        Relics().supplyBoxCount = c.supplyBoxes;
        std::vector<int32_t> offered;
        for (int32_t wave = 1; wave <= 16; ++wave)
            if (RelicManager::OffersRelicAfterWave(wave))
                offered.push_back(wave);
        EXPECT_EQ(offered, c.waves) << c.supplyBoxes << " supply boxes";
    }
}

TEST_F(RelicManagerTest, AClearedOfferWaveStartsTheRelicTalkWhoseEndOpensTheChoice)
{
    // Wave 4 brings an offer for every box count in the table above, so no relic has to be picked
    // first.
    MonsterManager::instance->waveIndex = 4;
    MonsterManager::instance->WaveClean();
    ASSERT_TRUE(RunUntil([] { return Dialogues().currentDialogusTheme == "relic"; }, 2));
    // Presses through the talk, with time before each press. The panel is looked for before every
    // round, so no press follows once it is open and no card is picked by accident. Twenty rounds
    // bound the loop if it never opens.
    for (int i = 0; i < 20 && !FindObjectOfType<RelicBootyPanel>(); ++i) {
        Frames(1.2f);
        Press(ScreenMiddle());
    }
    EXPECT_NE(FindObjectOfType<RelicBootyPanel>(), nullptr);
}

TEST_F(RelicManagerTest, AClearedWaveWithoutOfferStartsNoTalk)
{
    // With no supply box held the offers come after waves 4 and 12, so wave 5 brings none.
    MonsterManager::instance->waveIndex = 5;
    MonsterManager::instance->WaveClean();
    Frames(1.5f);
    EXPECT_NE(Dialogues().currentDialogusTheme, "relic");
}

} // namespace
