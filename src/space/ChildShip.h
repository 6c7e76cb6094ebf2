#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "space/ShipState.h"

#include <vector>

class AudioSource;
class ClickArea2D;
class GameObject;
class Transform;

// The small ship that carries the base between the mother ship and the planet: it flies down on
// a curve that homes in on the base, brakes, touches down and sits on the base for the landing;
// on launch it flies back up to its place under the mother ship and docks. A click on it skips
// the flight in progress. It also sends the flying diamonds of the transfer into the mother ship
// and drives its engine flames and engine sound.
//
// Every flight ends: the turn of the flight down does not depend on the frame rate, and a
// flight that has lasted flightTimeLimit seconds of game time is skipped.
class ChildShip : public ComponentOf<ChildShip> {
public:
    static inline ChildShip* instance = nullptr;

    static constexpr float topSpeed = 3.5f;
    static constexpr float acceleration = 0.5f;
    // The flight down ends this far from the base; the landing then settles at landingSpeed.
    static constexpr float landingDistance = 5;
    static constexpr float landingSpeed = 1.5f;
    static constexpr float touchDownDistance = 0.1f;
    // The flight home brakes this far from the dock and docks within dockingDistance.
    static constexpr float brakingDistance = 5;
    static constexpr float dockingDistance = 0.2f;
    // Braking never stops the ship short of its dock (nor turns it back).
    static constexpr float creepSpeed = 0.25f;
    // Share of the way the heading turns towards its goal per 1/60 s.
    static constexpr float turnShare = 0.01f;
    static constexpr float turnFrame = 1.0f / 60;
    // Seconds of game time after which a flight is skipped (an undisturbed one takes about 20).
    static constexpr float flightTimeLimit = 60;
    static constexpr float touchDownDelay = 1;

    ShipState thisShipState = ShipState::withMotherShip;
    // Heading: the ship's local up points along it. Not re-normalised after steering.
    Vector3 shipDir{1, 0, 0};
    // World units per second of game time; kept between flights.
    float speed = 0;
    Handle<Transform> childShipHangingPos;
    Handle<Transform> motherShipLibrary;
    Handle<GameObject> engineFireEffect;
    std::vector<Handle<GameObject>> slowDownFireEffects;
    Handle<AudioSource> shipAudio;
    // Game seconds since the current flight began.
    float flightTime = 0;

    // Registers, takes the engine sound and silences it.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // The release of a press on the ship: skips the flight in progress.
    void OnMouseUp() override;

    // Leaves the mother ship for the planet.
    void ShipGO();
    // Lifts off from the planet for the mother ship.
    void ShipLunch();
    // One second after touch-down, or at once when the flight down is skipped.
    void LandingCompleted();
    // One flying diamond from the ship into the mother ship's vault; packs of 100 and 10 look
    // bigger.
    void MoveDiamondToMotherShip(int value);
    void SkipLandingAnimation();
    void SkipBackAnimation();
    // Turns the ship so that its local up follows shipDir, facing the camera's side.
    void GetRotation();
    void SwitchOnFireEffect();
    void SwitchOffFireEffect();
    void SwitchOnSlowDownFireEffect();
    void SwitchOffSlowDownFireEffect();
    void EnableCollider();
    void DisableCollider();

    // The heading blended towards `goal` by turnShare per 1/60 s of `dt`.
    static Vector3 Turn(Vector3 heading, Vector3 goal, float dt);

private:
    void FlyToPlant(float dt);
    void Land(float dt);
    void FlyHome(float dt);
    void Dock();
    void SpawnLandedEffect();
    void RestartEngineSoundSilently();
    Vector3 BasePosition() const;
    Vector3 DockPosition() const;
    void FollowWithCamera();
    void SetFlames(bool engine, bool braking);
    // A skip: the ship is put at `place` at rest, its nose along `heading`.
    void PutAt(ShipState state, Vector3 place, Vector3 heading);
    static void SetActive(const Handle<GameObject>& object, bool active);
};
