/*
 * Drifts the stars and drives the engine flame through a small state machine that Update advances
 * once per frame. The opening runs moving, slowDown, stop; the departure runs setSail, sailAway.
 * Both share `speed`, which sets the star step as well as the flame's emission. Each run starts
 * its dialogue in the frame that leaves slowDown or setSail, so the theme is requested once per
 * run.
 */
#include "space/StarsRoot.h"

#include "panels/DialoguePanel.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "space/Star.h"

starsState StarsRoot::CurrentState()
{
    return instance ? instance->thisStarState : starsState::sailAway;
}

void StarsRoot::Awake()
{
    instance = this;
    std::vector<Star*> found;
    gameObject().GetComponentsInChildren(found, true);
    stars.assign(found.begin(), found.end());
}

void StarsRoot::Start()
{
    // A field that begins in any other state keeps its speed of 0 and its flame as it was.
    if (thisStarState != starsState::moving)
        return;
    speed = fullSpeed;
    // Full speed lasts 0.15 s; SlowDown then only changes the state and Update does the braking.
    Invoke(&StarsRoot::SlowDown, 0.15f, "SlowDown");
    if (GameObject* flame = motherShipFireEffect.get())
        flame->SetActive(true);
}

void StarsRoot::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void StarsRoot::StartGameOpenAnimation()
{
    thisStarState = starsState::moving;
    // Called directly because the engine's own Start may already have passed while the state was
    // still stop.
    Start();
}

void StarsRoot::SlowDown()
{
    thisStarState = starsState::slowDown;
}

void StarsRoot::MotherShipSetSail()
{
    thisStarState = starsState::setSail;
    if (GameObject* flame = motherShipFireEffect.get()) {
        flame->SetActive(true);
        std::vector<ParticleSystem*> systems;
        flame->GetComponentsInChildren(systems, true);
        for (ParticleSystem* system : systems)
            system->Play();
    }
    // The emission follows the current speed, so a departure from standstill begins with an
    // emission of 0 and the flame grows as the stars accelerate.
    SetFlameEmission();
}

void StarsRoot::Update()
{
    const float dt = Time::deltaTime();
    switch (thisStarState) {
    case starsState::moving:
    case starsState::sailAway:
        StarsMove();
        break;
    case starsState::slowDown:
        StarsMove();
        if (speed > 0) {
            // From 50 at 10 per second, braking takes about 5 s.
            speed -= 10 * dt;
        } else {
            thisStarState = starsState::stop;
            if (GameObject* flame = motherShipFireEffect.get())
                flame->SetActive(false);
            StartDialogue("gameOpen");
        }
        SetFlameEmission();
        break;
    case starsState::stop:
        break;
    case starsState::setSail:
        // Set before the speed check, so the frame that switches to sailAway has already applied
        // the final speed; sailAway itself leaves the emission alone.
        SetFlameEmission();
        StarsMove();
        if (speed < fullSpeed) {
            speed += 10 * dt;
        } else {
            thisStarState = starsState::sailAway;
            StartDialogue("gameEnd");
        }
        break;
    }
}

void StarsRoot::StarsMove()
{
    // The stars are children of the field: the world step once in the field's own axes.
    const Vector3 worldStep(-Time::deltaTime() * speed, 0, 0);
    const Vector3 scale = transform().lossyScale();
    // Undoing the field's rotation and then dividing by its scale keeps the drift at `speed` world
    // units per second along world x. With a scale of 2, a world step of -1 becomes a local step
    // of -0.5. No axis of the scale may be 0.
    const Vector3 turned = transform().rotation().Inverse() * worldStep;
    const Vector3 step(turned.x / scale.x, turned.y / scale.y, turned.z / scale.z);
    for (const Handle<Star>& handle : stars) {
        Star* star = handle.get();
        if (!star)
            continue;
        Transform& t = star->transform();
        t.localPosition = t.localPosition + step;
        // The star re-enters exactly at the right edge with its height kept and its depth reset to
        // 0.
        if (t.localPosition.x < leftEdge)
            t.localPosition = Vector3(rightEdge, t.localPosition.y, 0);
    }
}

void StarsRoot::SetFlameEmission()
{
    GameObject* flame = motherShipFireEffect.get();
    if (!flame)
        return;
    std::vector<ParticleSystem*> systems;
    flame->GetComponentsInChildren(systems, true);
    // Proportional to speed: at 25 of 50 units per second each system emits 10 particles per
    // second.
    for (ParticleSystem* system : systems)
        system->emissionRate = speed / fullSpeed * fullEmission;
}

void StarsRoot::StartDialogue(const char* theme)
{
    if (DialoguePanel::instance)
        DialoguePanel::instance->StartDialoguesWithString(theme);
}
