/*
 * Keeps the base's life, switches the landing scene on and off, and books mined minerals. Damage
 * comes in through Hitted; when life runs out, Dead ends the game, switches the base off, leaves a
 * ruin and charges the ledger. ResetBase refills the life, rereads the upgrade values and also
 * ends switched off. Managers reached through an instance pointer are tested for null before use.
 */
#include "battle/Base.h"

#include "battle/BaseLifeSlider.h"
#include "battle/EffectManager.h"
#include "battle/MonsterManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "economy/CoinsManager.h"
#include "panels/MainCanvas.h"
#include "engine/app/Application.h"
#include "mining/RobotManager.h"
#include "options/AudioManager.h"
#include "options/BGMPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Saturating.h"
#include "engine/core/Random.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "space/MainCam.h"
#include "weapons/EnergyShieldController.h"
#include "weapons/GunRangeManager.h"
#include "weapons/WeaponDamageSettlementManager.h"
#include "weapons/WeaponsManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

void Base::Awake()
{
    instance = this;
}

void Base::Start()
{
    ResetBase();
}

void Base::OnDestroy()
{
    // Another Base may have taken over the pointer in its Awake; then it must stay registered.
    if (instance == this)
        instance = nullptr;
}

void Base::Update()
{
    if (Application::developerMode() && Input::GetKeyDown(KeyCode::D))
        Dead();
    if (lifeMax > lifeCurrent) {
        // Scaled by frame time, so the speed is life per second: 2 over a 0.02 s frame adds 0.04.
        lifeCurrent += Time::deltaTime() * baseLifeRestoreSpeed;
        UpdateLifeSlider();
    }
    // Catches the overshoot of the step above, and also a maximum that was lowered below the
    // current life.
    if (lifeMax < lifeCurrent)
        lifeCurrent = lifeMax;
}

void Base::ResetBase()
{
    // Must come first, so that the refill below copies the maximum just read from the data.
    UpdateLifeMaxValue();
    lifeCurrent = lifeMax;
    UpdateLifeSlider();
    SetLifeSliderSeparators();
    GetData();
    SwitchOff();
    if (baseDestroyedRuin)
        Destroy(*baseDestroyedRuin);
    baseDestroyedRuin = nullptr;
}

void Base::GetData()
{
    goldMineralValue = DataManager::getCurrentValueByString("miningMineralValue");
    baseLifeRestoreSpeed = DataManager::getCurrentValueByString("baseLifeRestore");
    UpdateLifeMaxValue();
}

void Base::UpdateLifeMaxValue()
{
    // Only the maximum changes here: 50 of 100 becomes 50 of 150, the slider drops to a third, and
    // Update restores the rest over time.
    lifeMax = DataManager::getCurrentValueByString("baseLifeMax");
    SetLifeSliderSeparators();
    UpdateLifeSlider();
}

void Base::UpdateLifeSlider()
{
    // The lifeMax test guards the division; at zero the slider keeps its last value.
    if (baseLifeSlider && lifeMax > 0)
        baseLifeSlider->UpdateSlider(lifeCurrent / lifeMax);
}

void Base::SetLifeSliderSeparators()
{
    if (baseLifeSlider)
        baseLifeSlider->SetSeparators(lifeMax);
}

void Base::ShowScenery(bool shown)
{
    switchedOn = shown;
    // Pointers to the handles let one loop serve all three parts; an unset handle is skipped.
    for (Handle<GameObject>* part : {&baseSelf, &baseShadow, &weaponsRoot}) {
        if (*part)
            (*part)->SetActive(shown);
    }
    if (robotManager)
        robotManager->gameObject().SetActive(shown);
    if (baseLifeSlider)
        baseLifeSlider->gameObject().SetActive(shown);
}

void Base::SwitchOn()
{
    ShowScenery(true);
    if (MainCanvas::instance)
        MainCanvas::instance->GameRoundBegin();
    if (robotManager) {
        robotManager->GetRobots();
        robotManager->SetRobotsReadyTime();
    }
    if (GameManager::instance)
        GameManager::instance->GameRoundBegin();
    if (GunRangeManager::instance)
        GunRangeManager::instance->UpdateRange();
    if (WeaponsManager::instance) {
        WeaponsManager::instance->GetWeapons();
        WeaponsManager::instance->UpdateWeaponDatas();
    }
    if (BGMPlayer::instance)
        BGMPlayer::instance->LoadData();
    // The rows count each wave from its beginning; their landing totals count from here.
    WeaponDamageSettlementManager::ResetLandingTotals();
}

void Base::SwitchOff()
{
    // Runs before ShowScenery deactivates the robot manager's object.
    if (robotManager)
        robotManager->EmptyAllRobots();
    ShowScenery(false);
    if (MainCanvas::instance)
        MainCanvas::instance->GameRoundEnd();
    // Every end of a landing (defeat, launch home) passes here: no monster may follow it.
    if (MonsterManager::instance)
        MonsterManager::instance->EndSpawnSequences();
    if (BGMPlayer::instance)
        BGMPlayer::instance->LoadData();
}

void Base::SpawnEffect(const char* effectName, Vector3 pos) const
{
    if (EffectManager::instance)
        EffectManager::instance->SpawnEffect(effectName, pos, Quaternion::identity());
}

void Base::Hitted(float _value)
{
    // The random values are drawn in separate statements because C++ leaves the evaluation order
    // of function arguments open; this way the order of draws is fixed.
    const float u1 = Random::value();
    const float u2 = Random::value();
    const float h = Random::Range(0.25f, 0.75f);
    SpawnEffect("baseHittedEffect", transform().position() + Vector3(u1 - 0.5f, h, u2 - 0.5f));
    // The hit effect above is spawned even for a shielded or already lost base; damage, shield
    // answer, camera shake and sound are not.
    if (invincibleShieldOn || (GameManager::instance && GameManager::instance->thisGameState == GameState::gameOver))
        return;
    lifeCurrent -= _value;
    UpdateLifeSlider();
    // After the damage: a charged energy shield answers the hit but does not block it.
    if (EnergyShieldController* shield = EnergyShieldController::instance)
        shield->BaseHitted();
    if (MainCam::instance)
        MainCam::instance->CamShake();
    if (lifeCurrent <= 0) {
        lifeCurrent = 0;
        Dead();
    }
    AudioManager::PlayClips("baseHitted", 0.75f);
}

void Base::Dead()
{
    // Dead can be called by several hits in a row. This test lets only a call in the playing state
    // through, and relies on GameOver leaving that state to keep the losses from being charged
    // twice.
    if (!GameManager::instance || GameManager::instance->thisGameState != GameState::playing)
        return;
    GameManager::instance->GameOver();
    SwitchOff();
    // Must run before LoseHalfDiamonds, because the number of drops is taken from the count before
    // the loss.
    SpawnDiamondDrops();
    if (baseDestroyedRuin)
        Destroy(*baseDestroyedRuin);
    // Cleared before loading, so that a missing template leaves no handle to the destroyed ruin.
    baseDestroyedRuin = nullptr;
    if (const GameObject* ruin = Resources::LoadTemplate("Prefab/BaseDestroyedRuin"))
        baseDestroyedRuin = &Instantiate(*ruin, transform().position(), Quaternion::identity());
    if (CoinsManager* ledger = CoinsManager::instance) {
        ledger->LoseHalfDiamonds();
        ledger->coinCount = 0;
        ledger->UpdateText();
    }
    SpawnEffect("baseExplosionEffect", transform().position());
}

void Base::SpawnDiamondDrops()
{
    const CoinsManager* ledger = CoinsManager::instance;
    // Without a ledger `drop` stays null and the method returns, so `ledger` is valid wherever it
    // is used below.
    const GameObject* drop = ledger ? Resources::LoadTemplate("Prefab/DiamondDrop") : nullptr;
    if (!drop)
        return;
    // Integer division rounds down: 9 diamonds give 4 drops, or maxDiamondDrops if that is lower.
    const auto n = std::min(ledger->diamondCount / 2, maxDiamondDrops);
    for (int32_t i = 0; i < n; ++i)
        Instantiate(*drop, Vector3::zero(), Quaternion::identity());
}

int32_t Base::MineralAmount(int64_t deliveries) const
{
    // The fraction becomes a chance of one more: a value of 1.25 over 3 deliveries makes 3.75,
    // which pays 3, or 4 when the random value is below 0.75. Small upgrades thus count on average
    // although amounts are whole.
    const double total = double{goldMineralValue} * static_cast<double>(deliveries);
    const double whole = std::floor(total);
    // Capped while still a double, because casting one beyond the integer's range is undefined.
    // The 64-bit amount leaves room for the increment at INT32_MAX, and the final clamp brings it
    // back and turns negatives into 0.
    int64_t amount = static_cast<int64_t>(std::min(whole, double{INT32_MAX}));
    if (Random::value() < total - whole)
        ++amount;
    return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, INT32_MAX));
}

void Base::ShowMineralValue(int32_t amount, GetMineralValueText::MineralType kind)
{
    const GameObject* original = Resources::LoadTemplate("Prefab/GetMineralValueText");
    if (!original)
        return;
    GameObject& copy = Instantiate(*original, Vector3::zero(), Quaternion::identity());
    if (auto* label = copy.GetComponent<GetMineralValueText>())
        label->SetValue(amount, kind);
}

void Base::GetGoldMineral()
{
    // Rolled once and shared by wave record, ledger and label; a second roll could round
    // differently and make them disagree.
    const int32_t amount = MineralAmount();
    if (MonsterManager::instance)
        MonsterManager::instance->CurrentWaveDataSettlementAddGoldFromMine(amount);
    if (CoinsManager::instance)
        CoinsManager::instance->AddMoney(amount);
    ShowMineralValue(amount, GetMineralValueText::MineralType::gold);
    AudioManager::PlayClip("gold");
}

void Base::GetDiamondMineral()
{
    GetDiamondMineral(1);
}

void Base::GetDiamondMineral(int64_t deliveries)
{
    if (deliveries <= 0)
        return;
    // The whole batch is rolled at once and gets one label and one sound, however many deliveries
    // it holds.
    const int32_t amount = MineralAmount(deliveries);
    if (MonsterManager::instance)
        MonsterManager::instance->CurrentWaveDataSettlementAddDiamondFromMine(amount);
    if (CoinsManager* ledger = CoinsManager::instance) {
        // Stops at the type's limit instead of overflowing when a large batch meets a large count.
        ledger->diamondCount = SaturatingAdd(ledger->diamondCount, amount);
        ledger->UpdateText();
    }
    ShowMineralValue(amount, GetMineralValueText::MineralType::diamond);
    AudioManager::PlayClip("diamond");
}

void Base::InvincibleShieldSwitchOn()
{
    // A flag, not a counter: one switch-off ends the protection however many times it was switched
    // on.
    invincibleShieldOn = true;
}

void Base::InvincivleShieldSwitchOff()
{
    invincibleShieldOn = false;
}
