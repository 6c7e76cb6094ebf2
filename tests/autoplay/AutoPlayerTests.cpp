#include "AutoPlayerFixture.h"

#include "core/DataManager.h"
#include "core/GamePlaythroughManager.h"
#include "economy/CoinsManager.h"
#include "economy/UpdateManager.h"
#include "panels/DialoguePanel.h"
#include "panels/GameOverPanel.h"
#include "panels/SettleMentPanel.h"
#include "persistence/HistoryManager.h"
#include "weapons/WeaponDamageSlider.h"
#include "weapons/WeaponKillTally.h"

#include <map>
#include <string>
#include <vector>

namespace {

using AutoPlayerTest = AutoPlayerFixture;

template <class T>
T CountOf(const std::map<std::string, T>& counts, const std::string& key)
{
    const auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}

TEST_F(AutoPlayerTest, OnAFirstStartItReadsTheOpeningThroughChoosesTheNormalModeAndDeparts)
{
    HistoryManager::openingAnimationShowed = false;
    // Saved as well as set, so that reading the history file also finds the opening unseen.
    HistoryManager::SaveData();
    // A completed play-through offers pickDiamond, and the last choice was that mode.
    GamePlaythroughManager::playThroughTime = 1;
    DataManager::gameModeIndex = 1;
    Load();
    // Every line of the opening stays up for the reading time before the press that moves on.
    std::vector<float> lineTimes;
    // No line has the index -1, so the first line is recorded too.
    int line = -1;
    const bool landed = PlayUntil(
        [&] {
            // Runs once a frame and notes the time only when the index changes, which gives one
            // entry for each line. The instance is fetched anew each time and may be null.
            const DialoguePanel* d = DialoguePanel::instance;
            if (d && d->currentDialogusTheme == "gameOpen" && d->thisDialogueState == DialogueState::talking &&
                d->dialogueIndex != line) {
                line = d->dialogueIndex;
                lineTimes.push_back(Time::unscaledTime());
            }
            return Landed();
        },
        180);
    ASSERT_TRUE(landed);
    // The stored choice was 1, so 0 shows that the player picked the normal mode itself.
    EXPECT_EQ(DataManager::gameModeIndex, 0);
    EXPECT_EQ(DialoguePanel::instance->currentDialogusTheme, "gameOpen");
    EXPECT_EQ(DialoguePanel::instance->thisDialogueState, DialogueState::over);
    // A reading time is the gap between two entries, so one line alone would prove nothing. The
    // tolerance of 0.05 s is three frames, as the times are sampled by frame; the last line has no
    // following entry and is not measured.
    ASSERT_GE(lineTimes.size(), 2u);
    for (size_t i = 1; i < lineTimes.size(); ++i)
        EXPECT_GE(lineTimes[i] - lineTimes[i - 1], AutoPlayer::readSeconds - 0.05f) << "line " << i;
}

TEST_F(AutoPlayerTest, AtTheMotherShipItBuysTheMostUsefulAffordableUpgradeThenDeparts)
{
    Load();
    // Lightning (20) and missile (50) are the most useful buys; 60 diamonds pay for lightning,
    // and what is left no longer pays for the missile.
    CoinsManager::instance->motherShipDiamondCount = 60;
    ASSERT_TRUE(PlayToTheLanding());
    EXPECT_TRUE(DataManager::weaponLightningUnlocked);
    // 60 - 20 leaves 40, below the 50 for the missile.
    EXPECT_FALSE(DataManager::weaponMissileUnlocked);
    EXPECT_EQ(CountOf(player.log().diamondPurchases, "weaponLightning"), 1);
    EXPECT_EQ(DataManager::getLevelByString("baseDiamondsReset"), 0);
    // Whatever it bought was paid for and saved; the tree is closed again for the departure.
    EXPECT_LT(CoinsManager::instance->motherShipDiamondCount, 60);
    EXPECT_EQ(UpdateManager::instance->thisUpdateManagerEnum, UpdateManagerEnum::Hide);
}

TEST_F(AutoPlayerTest, DuringALandingItBuysTheMostUsefulUpgradeWithGoldAndNothingOfTheMotherShip)
{
    Load();
    ASSERT_TRUE(PlayToTheLanding());
    // Compared with the level at the start of the battle, so the test does not depend on what that
    // level is.
    const int32_t damage = DataManager::getLevelByString("gunDamage");
    CoinsManager::instance->AddMoney(1000);
    ASSERT_TRUE(PlayUntil([&] { return DataManager::getLevelByString("gunDamage") > damage; }, 10));
    // Five more seconds give the player time for further purchases, which the checks below then
    // cover as well.
    Play(5);
    EXPECT_GE(CountOf(player.log().goldPurchases, "gunDamage"), 1);
    ASSERT_EQ(player.log().landings.size(), 1u);
    // With a single landing, its purchases must equal the totals of the whole log.
    EXPECT_EQ(player.log().landings[0].purchases, player.log().goldPurchases);
    // The mother ship's nodes are never sold for gold, and the purchases are what the gold paid.
    EXPECT_FALSE(DataManager::weaponLightningUnlocked);
    EXPECT_TRUE(player.log().diamondPurchases.empty());
    // Gold can also come in during the battle, so the exact remainder is not checked.
    EXPECT_LT(CoinsManager::instance->coinCount, 1000);
}

TEST_F(AutoPlayerTest, ItLaunchesHomeAfterAClearedWaveWhenTheBaseIsInDanger)
{
    Load();
    ASSERT_TRUE(PlayToTheLanding());
    Base& base = *Base::instance;
    // The life is put back to 30 percent before each frame, which keeps the base in danger without
    // small hits adding up to a defeat.
    ASSERT_TRUE(PlayUntil([&] {
        base.lifeCurrent = 0.3f * base.lifeMax;
        return !Landed();
    }, 120));
    // PlayUntil stops as soon as the landing is over; the player needs one more frame to see that
    // and complete its log entry.
    Frame();
    ASSERT_EQ(player.log().landings.size(), 1u);
    const VoyageLog::Landing& landing = player.log().landings[0];
    EXPECT_EQ(landing.cause, "launch");
    EXPECT_GE(landing.waves, 1);
    // Fewer waves than the usual stay show that the danger, not the wave count, made it leave.
    EXPECT_LT(landing.waves, AutoPlayer::defaultWavesPerLanding);
}

TEST_F(AutoPlayerTest, WithAHealthyBaseItStaysForTheSetNumberOfWaves)
{
    Load();
    ASSERT_TRUE(PlayToTheLanding());
    Base& base = *Base::instance;
    // Full life before each frame rules out both a defeat and an early launch, leaving the number
    // of waves as the reason to go.
    ASSERT_TRUE(PlayUntil([&] {
        base.lifeCurrent = base.lifeMax;
        return !Landed();
    }, 300));
    Frame();
    ASSERT_EQ(player.log().landings.size(), 1u);
    EXPECT_EQ(player.log().landings[0].cause, "launch");
    EXPECT_EQ(player.log().landings[0].waves, AutoPlayer::defaultWavesPerLanding);
    // It flies home, takes the diamonds in and goes down again.
    EXPECT_TRUE(PlayUntil([&] { return Landed(); }, 90));
}

// The rows restart with every wave; the log's damage of the landing is the sum of the waves the
// gun row showed, and the summary line and the report list it.
TEST_F(AutoPlayerTest, TheLogCountsTheDamageOfEveryWaveOfTheLanding)
{
    Load();
    ASSERT_TRUE(PlayToTheLanding());
    Base& base = *Base::instance;
    const WeaponDamageSlider& gun = *WeaponDamageSlider::gunWeaponDamageSlider;
    double waves = 0;
    float shown = 0;
    int restarts = 0;
    ASSERT_TRUE(PlayUntil([&] {
        base.lifeCurrent = base.lifeMax;
        if (gun.damageTotal < shown) {
            waves += shown;
            ++restarts;
        }
        shown = gun.damageTotal;
        return !Landed();
    }, 300));
    waves += shown;
    Frame();
    ASSERT_EQ(player.log().landings.size(), 1u);
    EXPECT_GE(restarts, AutoPlayer::defaultWavesPerLanding - 1);
    const std::map<std::string, double>& damage = player.log().landings[0].damage;
    ASSERT_EQ(damage.count("gun"), 1u);
    EXPECT_NEAR(damage.at("gun"), waves, 1e-4 * waves);
    EXPECT_GT(damage.at("gun"), shown) << "more than the last wave";
    const std::string gunText = WeaponDamageSlider::FormatDamage(damage.at("gun"));
    EXPECT_NE(player.log().SummaryLines()[0].find(", damage "), std::string::npos) << player.log().SummaryLines()[0];
    EXPECT_NE(player.log().SummaryLines()[0].find("gun " + gunText), std::string::npos) << player.log().SummaryLines()[0];
    EXPECT_NE(player.log().Json().find("\"damage\": {\"gun\": " + gunText), std::string::npos) << player.log().Json();
}

// Two landings with gold to spend, from a save with nothing bought: each lists the saved levels
// it began with (the first landing's plus what the diamonds bought in between for the second;
// the gold's levels are gone), the levels the gold bought on top, its own kills by weapon, no
// wave below half life and its game time.
TEST_F(AutoPlayerTest, TheReportListsTheLevelsKillsAndTimesOfEveryLanding)
{
    Load();
    CoinsManager::instance->motherShipDiamondCount = 0;
    int64_t gunKillsBeforeSecond = -1;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (Landed() && player.log().landings.size() == 2 && gunKillsBeforeSecond < 0)
                gunKillsBeforeSecond = WeaponKillTally::Kills()[0];
            if (Landed()) {
                Base::instance->lifeCurrent = Base::instance->lifeMax;
                if (CoinsManager::instance->coinCount < 300)
                    CoinsManager::instance->AddMoney(300);
            }
            return player.log().landings.size() == 2 && !player.log().landingOpen();
        },
        900));
    const std::vector<VoyageLog::Landing>& landings = player.log().landings;
    EXPECT_EQ(landings[0].permanentLevels, (std::map<std::string, int32_t>{{"weaponGun", 1}}));
    std::map<std::string, int32_t> saved = landings[0].permanentLevels;
    for (const auto& [key, count] : player.log().diamondPurchases)
        saved[key] += count;
    EXPECT_EQ(landings[1].permanentLevels, saved);
    // Only the gun fought in the first landing.
    ASSERT_EQ(landings[0].kills.size(), 1u);
    double lastEnd = 0;
    for (size_t i = 0; i < landings.size(); ++i) {
        const VoyageLog::Landing& l = landings[i];
        SCOPED_TRACE("landing " + std::to_string(i + 1));
        EXPECT_EQ(l.cause, "launch");
        ASSERT_FALSE(l.purchases.empty());
        EXPECT_EQ((std::map<std::string, int>(l.temporaryLevels.begin(), l.temporaryLevels.end())), l.purchases);
        // Every wave needs at least one kill to clear, and only a weapon that dealt damage kills.
        long kills = 0;
        for (const auto& [weapon, count] : l.kills) {
            EXPECT_EQ(l.damage.count(weapon), 1u) << weapon;
            kills += count;
        }
        EXPECT_GE(kills, l.waves);
        EXPECT_EQ(l.halfLifeWave, 0);
        EXPECT_GE(l.startSeconds, lastEnd);
        EXPECT_GT(l.endSeconds, l.startSeconds);
        lastEnd = l.endSeconds;
    }
    EXPECT_LE(lastEnd, player.log().gameSeconds);
    // The second landing counts its own kills, not the first one's again.
    EXPECT_EQ(CountOf(landings[1].kills, "gun"), WeaponKillTally::Kills()[0] - gunKillsBeforeSecond);
    const std::string json = player.log().Json();
    EXPECT_NE(json.find("\"kills\": {\"gun\": " + std::to_string(landings[0].kills.at("gun")) + "}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"halfLifeWave\": null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"permanentLevels\": {\"weaponGun\": 1}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"temporaryLevels\": {\""), std::string::npos) << json;
    EXPECT_NE(player.log().SummaryLines()[0].find(", kills " + std::to_string(landings[0].kills.at("gun")) + " (gun "),
              std::string::npos)
        << player.log().SummaryLines()[0];
}

TEST_F(AutoPlayerTest, AfterADefeatItClosesTheSettlementAndTakesTheGameOverWayHome)
{
    Load();
    ASSERT_TRUE(PlayToTheLanding());
    Base::instance->Hitted(1e6f);
    ASSERT_EQ(GameManager::instance->thisGameState, GameState::gameOver);
    ASSERT_TRUE(PlayUntil([&] { return Docked(); }, 60));
    Play(1);
    ASSERT_EQ(player.log().landings.size(), 1u);
    EXPECT_EQ(player.log().landings[0].cause, "defeat");
    EXPECT_EQ(player.log().landings[0].halfLifeWave, 1) << "destroyed in one blow, it passed below half";
    EXPECT_EQ(GameOverPanel::instance->transform().localScale.x, 0);
    EXPECT_EQ(SettleMentPanel::instance->transform().localScale.x, 0);
}

TEST_F(AutoPlayerTest, SettingSailEndsThePlayThroughAndItStartsANewOne)
{
    Load();
    // Enough for baseSetSail, the purchase that ends the play-through, along with whatever the
    // player buys before it.
    CoinsManager::instance->motherShipDiamondCount = 10000;
    ASSERT_TRUE(PlayUntil([&] { return GamePlaythroughManager::playThroughTime == 1; }, 120));
    // The erase and the reload follow; the new play-through starts with the opening again.
    ASSERT_TRUE(PlayUntil([&] { return Landed(); }, 240));
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 1);
    EXPECT_EQ(DataManager::getLevelByString("baseSetSail"), 0);
    // The level is back at 0 after the erase, but the log belongs to the player and keeps the
    // purchase across the reload.
    EXPECT_EQ(CountOf(player.log().diamondPurchases, "baseSetSail"), 1);
    EXPECT_TRUE(HistoryManager::openingAnimationShowed);
    EXPECT_EQ(DataManager::gameModeIndex, 0);
    player.Finish(runtime->scene());
    EXPECT_EQ(player.log().playThroughsCompleted, 1);

    // What the next start reads back from the files.
    const int32_t storedDiamonds = DataManager::motherShipDiamondCount;
    runtime.reset();
    DataManager::ResetTest();
    // This and the next two lines set values that differ from the expected ones, so the checks can
    // pass only if LoadData really read them from the files.
    DataManager::motherShipDiamondCount = -1;
    HistoryManager::openingAnimationShowed = false;
    GamePlaythroughManager::playThroughTime = 0;
    DataManager::LoadData();
    HistoryManager::LoadData();
    GamePlaythroughManager::LoadData();
    EXPECT_EQ(GamePlaythroughManager::playThroughTime, 1) << "the finished play-through is counted on disk";
    EXPECT_EQ(DataManager::getLevelByString("baseSetSail"), 0) << "the new play-through starts from nothing";
    EXPECT_EQ(DataManager::motherShipDiamondCount, storedDiamonds);
    // The old balance must not have been carried over into the new play-through.
    EXPECT_LT(DataManager::motherShipDiamondCount, 10000);
    EXPECT_TRUE(HistoryManager::openingAnimationShowed) << "the new opening has been seen";
}

}
