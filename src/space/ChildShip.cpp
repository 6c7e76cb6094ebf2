/*
 * Flies the ship from the mother ship to the base and back as a state machine that Update steps
 * once per frame. ShipGO and ShipLunch start the two flights; touchdown and Dock end them, and the
 * skip methods jump straight to either end. The flight steps share speed, the heading shipDir and
 * the timer flightTime. A change to shipDir shows only after GetRotation has run. The camera, the
 * sound and the space scene are optional, and each is tested before use.
 */
#include "space/ChildShip.h"

#include "battle/Base.h"
#include "battle/EffectManager.h"
#include "mining/AdditionalDiamondsButton.h"
#include "options/AudioManager.h"
#include "panels/TipPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ClickArea2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "space/DiamondInSpace.h"
#include "space/MainCam.h"
#include "space/SpaceRoot.h"

#include <cmath>

namespace {

constexpr const char* diamondPath = "Prefab/diamondInSpace";

} // namespace

// Applies the blend dt / turnFrame times over: if turnShare were 0.1, a frame twice as long as
// turnFrame would blend 1 - 0.9 * 0.9 = 0.19. The result is not normalised, so in a turn the
// heading can be shorter than 1, which also shortens the step FlyToPlant takes along it.
Vector3 ChildShip::Turn(Vector3 heading, Vector3 goal, float dt)
{
    // The same blend per 1/60 s as a 60 Hz frame gets, whatever the frame rate.
    const float share = 1 - std::pow(1 - turnShare, dt / turnFrame);
    return Vector3::LerpUnclamped(heading, goal, share);
}

void ChildShip::Awake()
{
    instance = this;
    // An audio source assigned beforehand wins; the search through the children is the fallback.
    // The sound then stays stopped until a flight starts it.
    if (!shipAudio)
        shipAudio = gameObject().GetComponentInChildren<AudioSource>(true);
    if (AudioSource* audio = shipAudio.get()) {
        audio->Stop();
        audio->volume = 0;
    }
}

void ChildShip::Start()
{
    GetRotation();
}

void ChildShip::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void ChildShip::Update()
{
    const float dt = Time::deltaTime();
    const bool flying = thisShipState == ShipState::toPlant || thisShipState == ShipState::landing ||
                        thisShipState == ShipState::backToMotherShip;
    if (flying) {
        // The timer is not reset between toPlant and landing, so the limit covers the whole way
        // down, while the flight home gets a limit of its own.
        flightTime += dt;
        if (flightTime > flightTimeLimit) {
            LogInfo("the child ship's flight took too long: skipped");
            if (SpaceRoot* space = SpaceRoot::instance)
                thisShipState == ShipState::backToMotherShip ? space->ChildShipClick() : space->SkipLandingAnimation();
            // The skip may have changed the state and the place, so this frame must not take a
            // flight step as well.
            return;
        }
    }
    switch (thisShipState) {
    case ShipState::withMotherShip:
        break;
    case ShipState::toPlant:
        FlyToPlant(dt);
        break;
    case ShipState::landing:
        Land(dt);
        break;
    case ShipState::landed:
        // Set again each frame, so the landed ship stays on the base even if the base moves.
        transform().SetPosition(BasePosition());
        break;
    case ShipState::backToMotherShip:
        FlyHome(dt);
        break;
    }
}

void ChildShip::FlyToPlant(float dt)
{
    const Vector3 base = BasePosition();
    // The goal is worked out anew each frame, so the ship curves towards the base from whatever
    // heading it left with.
    shipDir = Turn(shipDir, (base - transform().position()).normalized(), dt);
    GetRotation();
    transform().SetPosition(transform().position() + shipDir * (dt * speed));
    if (Vector3::Distance(transform().position(), base) < landingDistance) {
        thisShipState = ShipState::landing;
        if (speed > 0)
            speed -= landingSpeed * dt;
        // Engine flame off, braking flames on; they burn until touchdown.
        SetFlames(false, true);
        if (MainCam* cam = MainCam::instance)
            cam->EndFellowShipInPlantAndMoveToTargetPos();
        if (AudioSource* audio = shipAudio.get())
            audio->Stop();
        AudioManager::PlayClip("childShipSlowDown");
    } else if (speed < topSpeed) {
        speed += acceleration * dt;
    }
    // Loudness follows speed and reaches full volume at topSpeed.
    if (AudioSource* audio = shipAudio.get())
        audio->volume = speed / topSpeed;
}

void ChildShip::Land(float dt)
{
    const Vector3 base = BasePosition();
    shipDir = Turn(shipDir, Vector3::up(), dt);
    GetRotation();
    // MoveTowards stops at the base instead of overshooting it, so a long frame still ends within
    // touchDownDistance.
    transform().SetPosition(Vector3::MoveTowards(transform().position(), base, landingSpeed * dt));
    if (Vector3::Distance(transform().position(), base) >= touchDownDistance)
        return;
    thisShipState = ShipState::landed;
    flightTime = 0;
    SwitchOffSlowDownFireEffect();
    // The state is already landed here, so this branch runs once per landing; the space scene is
    // hidden only after the delay.
    Invoke(&ChildShip::LandingCompleted, touchDownDelay, "LandingCompleted");
    SpawnLandedEffect();
    if (MainCam* cam = MainCam::instance)
        cam->ShowBattleField();
}

void ChildShip::FlyHome(float dt)
{
    const Vector3 dock = DockPosition();
    // Outside brakingDistance the ship only gains speed. Inside it, speed drops by 1 per second
    // until it is down to creepSpeed, while the nose swings to the right, the heading the ship has
    // when docked.
    if (Vector3::Distance(dock, transform().position()) > brakingDistance) {
        if (speed < topSpeed)
            speed += acceleration * dt;
    } else {
        if (speed > creepSpeed)
            speed -= dt;
        shipDir = Turn(shipDir, Vector3::right(), dt);
        GetRotation();
        SetFlames(false, true);
    }
    if (AudioSource* audio = shipAudio.get())
        audio->volume = speed / topSpeed;
    transform().SetPosition(Vector3::MoveTowards(transform().position(), dock, dt * speed));
    if (Vector3::Distance(dock, transform().position()) < dockingDistance)
        Dock();
}

void ChildShip::Dock()
{
    if (AudioSource* audio = shipAudio.get()) {
        audio->volume = 0;
        audio->Stop();
    }
    thisShipState = ShipState::withMotherShip;
    flightTime = 0;
    // Snaps away the last gap, which may be anything below dockingDistance, and the rest of the
    // turn.
    transform().SetPosition(DockPosition());
    shipDir = Vector3::right();
    GetRotation();
    SwitchOffSlowDownFireEffect();
    if (SpaceRoot* space = SpaceRoot::instance) {
        space->ShipBack();
        space->StartDialogue("safeBack");
    }
}

void ChildShip::OnMouseUp()
{
    if (SpaceRoot::instance)
        SpaceRoot::instance->ChildShipClick();
}

void ChildShip::ShipGO()
{
    // An offer left at the mother ship ends with the departure.
    if (AdditionalDiamondsButton::instance)
        AdditionalDiamondsButton::instance->HideFast();
    GetRotation();
    thisShipState = ShipState::toPlant;
    flightTime = 0;
    // Hands the camera to the ship before the first flight step, which comes with a later Update.
    FollowWithCamera();
    SwitchOnFireEffect();
    if (TipPanel::instance)
        TipPanel::instance->ShowSkipAnimationTip();
    if (AudioSource* audio = shipAudio.get())
        audio->Play();
}

void ChildShip::ShipLunch()
{
    // Starts from rest, so FlyHome builds up speed, and with it the engine volume, from zero.
    speed = 0;
    thisShipState = ShipState::backToMotherShip;
    flightTime = 0;
    FollowWithCamera();
    SwitchOnFireEffect();
    SpawnLandedEffect();
    RestartEngineSoundSilently();
}

void ChildShip::LandingCompleted()
{
    if (SpaceRoot::instance)
        SpaceRoot::instance->Hide();
}

void ChildShip::MoveDiamondToMotherShip(int value)
{
    const GameObject* prefab = Resources::LoadTemplate(diamondPath);
    if (!prefab)
        return;
    GameObject& diamond = Instantiate(*prefab, transform().position(), prefab->transform().localRotation);
    if (DiamondInSpace* flyer = diamond.GetComponent<DiamondInSpace>())
        flyer->motherShipLibrary = motherShipLibrary;
    // The value shows only in the size: 100 is drawn 10 times as large as the template, 10 is
    // drawn 2.5 times as large, and other values keep the template's size.
    if (value == 100)
        diamond.transform().localScale = diamond.transform().localScale * 10;
    else if (value == 10)
        diamond.transform().localScale = diamond.transform().localScale * 2.5f;
}

void ChildShip::SkipLandingAnimation()
{
    PutAt(ShipState::landed, BasePosition(), Vector3::up());
}

void ChildShip::SkipBackAnimation()
{
    PutAt(ShipState::withMotherShip, DockPosition(), Vector3::right());
}

// Shared end of both skips: it sets the state, place and heading that the flight would have
// reached and puts out all flames, whichever phase was cut short.
void ChildShip::PutAt(ShipState state, Vector3 place, Vector3 heading)
{
    thisShipState = state;
    flightTime = 0;
    transform().SetPosition(place);
    shipDir = heading;
    GetRotation();
    SetFlames(false, false);
    RestartEngineSoundSilently();
}

// Despite its name this sets the rotation: the view axis stays on forward, so the ship turns only
// within the screen plane, with its up side along shipDir.
void ChildShip::GetRotation()
{
    transform().SetRotation(Quaternion::LookRotation(Vector3::forward(), shipDir));
}

void ChildShip::SwitchOnFireEffect()
{
    SetActive(engineFireEffect, true);
}

void ChildShip::SwitchOffFireEffect()
{
    SetActive(engineFireEffect, false);
}

void ChildShip::SwitchOnSlowDownFireEffect()
{
    for (const Handle<GameObject>& flame : slowDownFireEffects)
        SetActive(flame, true);
}

void ChildShip::SwitchOffSlowDownFireEffect()
{
    for (const Handle<GameObject>& flame : slowDownFireEffects)
        SetActive(flame, false);
}

void ChildShip::SetActive(const Handle<GameObject>& object, bool active)
{
    if (GameObject* found = object.get())
        found->SetActive(active);
}

void ChildShip::EnableCollider()
{
    if (ClickArea2D* area = GetComponent<ClickArea2D>())
        area->SetEnabled(true);
}

void ChildShip::DisableCollider()
{
    if (ClickArea2D* area = GetComponent<ClickArea2D>())
        area->SetEnabled(false);
}

void ChildShip::SetFlames(bool engine, bool braking)
{
    engine ? SwitchOnFireEffect() : SwitchOffFireEffect();
    braking ? SwitchOnSlowDownFireEffect() : SwitchOffSlowDownFireEffect();
}

void ChildShip::SpawnLandedEffect()
{
    if (EffectManager* effects = EffectManager::instance)
        effects->SpawnEffect("shipLandedEffect", transform().position(), Quaternion::identity());
}

void ChildShip::RestartEngineSoundSilently()
{
    if (AudioSource* audio = shipAudio.get()) {
        // Muted before playing, so no sound from the last volume slips out; FlyHome then raises it
        // with the speed.
        audio->volume = 0;
        audio->Play();
    }
}

Vector3 ChildShip::BasePosition() const
{
    // Without a base the ship heads for the world origin.
    return Base::instance ? Base::instance->transform().position() : Vector3::zero();
}

Vector3 ChildShip::DockPosition() const
{
    if (const Transform* dock = childShipHangingPos.get())
        return dock->position();
    // With no dock assigned the ship's own place is returned, so the distance home is zero and
    // FlyHome has no way left to cover.
    return transform().position();
}

void ChildShip::FollowWithCamera()
{
    // The glide is stopped first so that it does not compete with the follow for the camera.
    if (SpaceRoot::instance)
        SpaceRoot::instance->StopCameraGlide();
    if (MainCam* cam = MainCam::instance)
        cam->BeginFellowChildShip();
}
