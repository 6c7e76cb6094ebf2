/*
 * Chooses how much of the world the camera shows and where it stands. Sizes start from the gun
 * range or a fixed reference, are multiplied by the view-range option and widened on narrow
 * screens; Frame applies them by tween or at once. LateUpdate reframes when the aspect changes,
 * while FixedUpdate moves the camera only in the following state, so the calls that end a flight
 * put the state back to Normal. The tree root's scale is set separately from the camera size.
 */
#include "space/MainCam.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "options/OptionsManager.h"
#include "space/ChildShip.h"
#include "engine/app/Application.h"
#include "engine/app/WindowSettings.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/timing/Tweens.h"

#include <algorithm>

namespace {

// Monsters appear up to about 2.5 units beyond the gun's range; with their own width this much
// of the ground beyond the range stays on screen.
constexpr float spawnMargin = 3;
constexpr float androidRangeCut = 0.5f;
constexpr float androidMotherShipSize = 5.5f;
constexpr float followHeight = 9;
constexpr float plantHeight = 9.5f;
constexpr float settleSeconds = 2;
constexpr float motherShipHeight = 40;
constexpr float shakeSeconds = 0.1f;
constexpr float shakeDegrees = 0.25f;
constexpr int shakeVibrato = 40;
constexpr float shakeRandomness = 25;

float ViewRange()
{
    // A zero or negative option value falls back to the default, so the view size never collapses
    // through this factor.
    return OptionsManager::viewRangeValue > 0 ? OptionsManager::viewRangeValue : OptionsManager::defaultViewRangeValue;
}

float ScreenAspect()
{
    // A height of zero counts as a square screen, which avoids dividing by zero here and gives
    // FitToScreenWidth a usable aspect.
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

} // namespace

float MainCam::plantCamSize() const
{
    const float range = DataManager::gunRangeValueCurrent();
    return (Application::platformIsAndroid() ? range - androidRangeCut : range) * ViewRange();
}

float MainCam::motherShipCamSize() const
{
    return (Application::platformIsAndroid() ? androidMotherShipSize : referenceSize) * ViewRange();
}

float MainCam::FitToScreenWidth(float size, float halfWidth)
{
    const float aspect = ScreenAspect();
    // An orthographic size is half the view's height, so half its width is size * aspect. At 9:16
    // (0.5625) a half width of 4.6 needs 4.6 / 0.5625, about 8.18, which replaces a size of 6.65;
    // max keeps a size that is already large enough.
    return aspect < referenceAspect ? std::max(size, halfWidth / aspect) : size;
}

float MainCam::battleFieldViewSize() const
{
    return FitToScreenWidth(plantCamSize(), (DataManager::gunRangeValueCurrent() + spawnMargin) * ViewRange());
}

float MainCam::motherShipViewSize() const
{
    return FitToScreenWidth(motherShipCamSize(), motherShipHalfWidth * ViewRange());
}

float MainCam::ViewSize(Framing shown) const
{
    return shown == Framing::battleField ? battleFieldViewSize() : motherShipViewSize();
}

void MainCam::Awake()
{
    instance = this;
    // Taken before any shake can start, so a tilted pose is never kept as the rest.
    restRotation = transform().localRotation;
    transform().localPosition = {0, motherShipHeight, transform().position().z};
    if (Camera* cam = camera())
        cam->orthographicSize = motherShipViewSize();
    ScaleTreeRoot(motherShipViewSize());
    framedAspect = ScreenAspect();
}

void MainCam::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

Camera* MainCam::camera() const
{
    return gameObject().GetComponent<Camera>();
}

void MainCam::FixedUpdate()
{
    if (thisCamState != CamState::FellowChildShip || !ChildShip::instance)
        return;
    const Vector3 target = ChildShip::instance->transform().position() + offset;
    // Covers 2% of the remaining gap per step, so the camera eases in and trails a moving ship
    // instead of locking onto it.
    transform().SetPosition(Vector3::Lerp(transform().position(), target, followShare));
}

void MainCam::LateUpdate()
{
    const float aspect = ScreenAspect();
    if (aspect == framedAspect)
        return;
    framedAspect = aspect;
    // A tween still running would keep writing its old target over the size set below.
    if (sizeTween.IsActive())
        sizeTween.Kill();
    if (Camera* cam = camera())
        cam->orthographicSize = ViewSize(framing);
    // The tree follows the new framing only if it did so before; after the arrival home it keeps
    // the normal scale, whose narrow-screen share may have changed with the aspect.
    if (treeFollowsSize)
        ScaleTreeRoot(ViewSize(framing));
    else
        UpdateManagerRootBackToNormalScale();
}

void MainCam::Frame(Framing shown, bool animate)
{
    framing = shown;
    // Recorded now so that LateUpdate does not see a shape change and cut short the tween started
    // below.
    framedAspect = ScreenAspect();
    const float size = ViewSize(shown);
    Camera* cam = camera();
    if (!cam)
        return;
    // Only one size tween may run; an older one would fight both the new tween and a directly set
    // size.
    sizeTween.Kill();
    if (animate)
        sizeTween = Tweens::OrthoSize(*cam, size, sizeSeconds);
    else
        cam->orthographicSize = size;
}

float MainCam::TreeShare()
{
    return ScreenAspect() < referenceAspect ? narrowTreeShare : 1.0f;
}

void MainCam::ScaleTreeRoot(float size)
{
    treeFollowsSize = true;
    // A size of 8.18 on a narrow screen gives 8.18 / 6.65 * 0.88, about 1.08; a wide screen at
    // 6.65 gives exactly 1.
    if (updateManagerRoot)
        updateManagerRoot->localScale = Vector3::one() * (size / referenceSize * TreeShare());
}

void MainCam::ShowBattleField()
{
    Frame(Framing::battleField, true);
    // The root takes its final scale at once, while the camera size gets there over sizeSeconds.
    ScaleTreeRoot(battleFieldViewSize());
}

void MainCam::ShowUpgrade()
{
    ShowBattleField();
}

void MainCam::TurnToShowMotherShipSize()
{
    Frame(Framing::motherShip, true);
    ScaleTreeRoot(motherShipViewSize());
}

void MainCam::UpdateManagerRootBackToNormalScale()
{
    treeFollowsSize = false;
    if (updateManagerRoot)
        updateManagerRoot->localScale = Vector3::one() * TreeShare();
}

void MainCam::TurnToBattleFieldViewFast()
{
    Frame(Framing::battleField, false);
}

void MainCam::BeginFellowChildShip()
{
    thisCamState = CamState::FellowChildShip;
    const ChildShip* ship = ChildShip::instance;
    const float shipZ = ship ? ship->transform().position().z : 0.0f;
    // The z part cancels the ship's own depth: ship z plus this offset is the camera's present z,
    // so following starts without a jump in depth.
    offset = {0, followHeight, transform().position().z - shipZ};
}

void MainCam::EndFellowShipInPlantAndMoveToTargetPos()
{
    // Following must stop first, or FixedUpdate would keep pulling the camera to the ship against
    // the tween.
    thisCamState = CamState::Normal;
    Tweens::LocalMoveY(transform(), plantHeight, settleSeconds);
}

void MainCam::SkipToPlantPos()
{
    transform().SetPosition(plantPos);
}

void MainCam::SkipToMotherShipPos()
{
    transform().SetPosition(motherShipPos);
}

void MainCam::EndFellowChildShipInSpace()
{
    thisCamState = CamState::Normal;
}

void MainCam::SkipLandingAnimationEndFellowChildShip()
{
    thisCamState = CamState::Normal;
}

void MainCam::CamShake()
{
    if (!OptionsManager::camShakeOn || WindowSettings::Current().reducedMotion)
        return;
    // Passing the stored rest rotation rather than the current one keeps overlapping shakes from
    // adding up to a lasting tilt.
    Tweens::ShakeRotation(transform(), restRotation, shakeSeconds, Vector3::one() * shakeDegrees, shakeVibrato,
                          shakeRandomness, true);
}

void MainCam::ChangeViewRange()
{
    if (GameManager::instance && GameManager::instance->thisGameState == GameState::playing)
        ShowBattleField();
    else
        TurnToShowMotherShipSize();
}
