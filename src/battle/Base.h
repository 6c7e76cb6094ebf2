#pragma once

#include "mining/GetMineralValueText.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class BaseLifeSlider;
class GameObject;
class RobotManager;

// The landed child ship at the centre of the battlefield. Its life regenerates; monsters hit
// it; the mining deliveries arrive here; when its life runs out the landing is lost. It also
// switches the battle scenery on when a landing begins and off when it ends.
class Base : public ComponentOf<Base> {
public:
    static inline Base* instance = nullptr;

    float lifeMax = 0;
    float lifeCurrent = 0;
    Handle<BaseLifeSlider> baseLifeSlider;
    Handle<GameObject> weaponsRoot;
    // Amount of one mining delivery, for gold and diamonds alike.
    float goldMineralValue = 0;
    Handle<GameObject> baseSelf;
    Handle<GameObject> baseShadow;
    // Shown with the scenery; its robots are built when a landing begins and removed when it ends.
    Handle<RobotManager> robotManager;
    // The ruin left by the last defeat, if any.
    Handle<GameObject> baseDestroyedRuin;
    // Life regained per second.
    float baseLifeRestoreSpeed = 0;
    bool invincibleShieldOn = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Test key D and regeneration, every frame and in every game state.
    void Update() override;

    // Full life, fresh catalogue values, scenery off and no ruin.
    void ResetBase();
    void GetData();
    // Re-reads the maximum life; the current life reaches a raised maximum by regeneration.
    void UpdateLifeMaxValue();
    void UpdateLifeSlider();
    void SetLifeSliderSeparators();
    // A landing begins: scenery on, the battle starts, range and weapons refreshed.
    void SwitchOn();
    // The battle scenery goes.
    void SwitchOff();
    // True from SwitchOn to SwitchOff: a landing is being played here.
    bool IsSwitchedOn() const { return switchedOn; }
    void Hitted(float _value);
    // The base is destroyed: the landing is lost. Ignored unless a landing is being played, so a
    // second defeat can't take diamonds again and the ship in space can't be destroyed.
    void Dead();
    // One mining delivery; the fraction of the value is paid as a chance.
    void GetGoldMineral();
    void GetDiamondMineral();
    // `deliveries` diamond deliveries paid at once, with one floating text and one sound.
    void GetDiamondMineral(int64_t deliveries);
    void InvincibleShieldSwitchOn();
    void InvincivleShieldSwitchOff();

private:
    // What `deliveries` deliveries bring: the fraction of their total is paid as a chance.
    int32_t MineralAmount(int64_t deliveries = 1) const;
    // Half the carried diamonds burst out of the destroyed base, showing what is lost (at most
    // maxDiamondDrops of them: they only show it).
    void SpawnDiamondDrops();
    // Shows the floating "+ amount" over the battlefield centre.
    void ShowMineralValue(int32_t amount, GetMineralValueText::MineralType kind);
    void ShowScenery(bool shown);
    void SpawnEffect(const char* effectName, Vector3 pos) const;

    static constexpr int32_t maxDiamondDrops = 500;

    bool switchedOn = false;
};
