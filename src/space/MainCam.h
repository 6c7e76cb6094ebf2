#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tween.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>

class Camera;

enum class CamState : int32_t {
    Normal = 0,
    FellowChildShip = 1,
};

// The one game camera: frames the mother ship or the battlefield (whose size follows the gun's
// range), follows the child ship on its flights, jumps to fixed places when a flight is
// skipped, shakes when the base is hit and applies the view-range option. It scales the upgrade
// tree's display root with its size, so the tree keeps its size on screen.
//
// On a screen narrower than 16:9 (a phone held upright) every size is widened until the scene
// fits across it: the whole circle that monsters walk in from, or the whole mother ship.
class MainCam : public ComponentOf<MainCam> {
public:
    static inline MainCam* instance = nullptr;

    // The size at which the upgrade tree's root has scale 1.
    static constexpr float referenceSize = 6.65f;
    static constexpr float referenceAspect = 16.0f / 9.0f;
    static constexpr float sizeSeconds = 0.5f;
    static constexpr Vector3 plantPos{0, 9.5f, -15.4f};
    static constexpr Vector3 motherShipPos{0, 41.28f, -15.4f};
    // Half the width that must stay on screen around the mother ship (it is 8 units wide).
    static constexpr float motherShipHalfWidth = 4.6f;
    // On a screen narrower than 16:9 the tree fills this share of the view's height, which
    // leaves the HUD's top corners free above it.
    static constexpr float narrowTreeShare = 0.88f;
    // Share of the way to the target the camera covers per fixed step while following.
    static constexpr float followShare = 0.02f;

    CamState thisCamState = CamState::Normal;
    // The camera's place relative to the child ship while following it.
    Vector3 offset;
    // The upgrade tree's display root, scaled with the camera size.
    Handle<Transform> updateManagerRoot;

    // Orthographic half-heights from the gun's range and the view-range option, as authored
    // for a wide screen.
    float plantCamSize() const;
    float motherShipCamSize() const;
    // The sizes actually shown on the current screen. On screens at least as wide as the 16:9
    // reference they are the ones above; a narrower screen gets at least `halfWidth` world
    // units on each side of the centre.
    static float FitToScreenWidth(float size, float halfWidth);
    float battleFieldViewSize() const;
    float motherShipViewSize() const;

    // Registers, keeps its authored rotation as the rest of every shake and moves up to the
    // mother ship's height.
    void Awake() override;
    void OnDestroy() override;
    // Trails the child ship while following it.
    void FixedUpdate() override;
    // Keeps the framing when the screen changes shape (a window resized, a phone turned).
    void LateUpdate() override;

    void ShowBattleField();
    void ShowUpgrade();
    void TurnToShowMotherShipSize();
    void UpdateManagerRootBackToNormalScale();
    void TurnToBattleFieldViewFast();
    // Follows the scene's child ship from above, at the depth the camera has now.
    void BeginFellowChildShip();
    void EndFellowShipInPlantAndMoveToTargetPos();
    void SkipToPlantPos();
    void SkipToMotherShipPos();
    void EndFellowChildShipInSpace();
    void SkipLandingAnimationEndFellowChildShip();
    // A short rotation shake about the rest rotation, only while the camera-shake option is on
    // and the player has not asked for reduced motion.
    void CamShake();
    // The view-range option changed: frames the battlefield during a landing, else the mother ship.
    void ChangeViewRange();

private:
    enum class Framing { battleField, motherShip };
    void Frame(Framing framing, bool animate);
    float ViewSize(Framing framing) const;
    static float TreeShare();
    void ScaleTreeRoot(float size);
    Camera* camera() const;

    Framing framing = Framing::motherShip;
    TweenRef sizeTween;
    // The tree's scale follows the framing (false after the arrival home set it to normal).
    bool treeFollowsSize = true;
    float framedAspect = 0;
    // The rotation every shake swings about and comes back to.
    Quaternion restRotation;
};
