/*
 * Opens, lays out and closes the upgrade tree and sells its nodes. Start gathers the roots that
 * fit the game mode, and opening the panel filters them to the available ones, stacks them around
 * the selected root and starts a sequence that reveals that root's branch. A click on a root only
 * moves the selection, while a click on another node tries to buy it; both then lay the tree out
 * again. The update type decides the currency, the column position and which roots may appear, so
 * it has to be set before a layout or a purchase.
 */
#include "economy/UpdateManager.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/GameSpeedManager.h"
#include "economy/CoinsManager.h"
#include "economy/ContainerBase.h"
#include "economy/UpgradePanel.h"
#include "options/AudioManager.h"
#include "persistence/SaveSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/timing/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"
#include "space/ChildShip.h"
#include "space/MainCam.h"
#include "space/ShipState.h"
#include "space/StarsRoot.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by the reveal and the hiding, so that hiding reaches as deep as the reveal does.
constexpr int generations = 4;
// Vertical distance between neighbouring roots in the column.
constexpr float rootPitch = 1.45f;
constexpr float panelSeconds = 0.15f;

} // namespace

bool UpdateManager::isTemporaryUpgrade()
{
    // Without a manager the answer is temporary, so callers need no instance check of their own.
    return !instance || instance->thisUpdateType == UpdateType::temporary;
}

bool UpdateManager::MayOpen()
{
    const GameManager* game = GameManager::instance;
    if (!game)
        return true;
    switch (game->thisGameState) {
    case GameState::playing:
    case GameState::updateTest:
        return true;
    case GameState::inSpace: {
        // Docked only: on the way down the diamond tree would sell to a ship about to land, on
        // the way home gold would buy in space. The stars move in the opening and after the end.
        const ChildShip* ship = ChildShip::instance;
        // Without a ship only the stars decide.
        return (!ship || ship->thisShipState == ShipState::withMotherShip) &&
               StarsRoot::CurrentState() == starsState::stop;
    }
    case GameState::gameOver:
        break;
    }
    return false;
}

void UpdateManager::Awake()
{
    instance = this;
    DataManager::LoadData();
}

void UpdateManager::Start()
{
    // The panel must start closed without the tween and the sound that Hide would bring.
    HideFast();
    GetRootContainers();
}

void UpdateManager::Update()
{
    // The keys work once the stars stand still: not during the opening, nor after the end of
    // the game, when the star field is gone.
    const bool starsStill = StarsRoot::CurrentState() == starsState::stop;
    if (CoinsManager::instance && starsStill && (Input::GetKeyDown(KeyCode::Space) || Input::GetMouseButtonDown(1)))
        ShowOrHideButtonClick();
    // Comparing handles finds a change of selection whichever method made it. The old root is
    // turned back to zero here because the wobble below writes only to the current one and would
    // leave the old one tilted.
    if (!(wobblingRoot == currentRootContainerBase)) {
        if (ContainerBase* previous = wobblingRoot.get())
            previous->transform().SetLocalEulerAngles(Vector3::zero());
        wobblingRoot = currentRootContainerBase;
    }
    // Swings 7 degrees to either side, about 1.26 seconds for a full swing, and goes on while the
    // game is paused.
    if (ContainerBase* root = currentRootContainerBase.get())
        root->transform().SetLocalEulerAngles({0, 0, static_cast<float>(7 * std::cos(5 * Time::unscaledTime()))});
}

namespace {

// During a landing the camera frames the battlefield with the tree open or closed; in space it
// turns to the mother ship when the tree opens and stays when it closes.
void FrameTheTree(bool opening)
{
    MainCam* cam = MainCam::instance;
    if (!cam)
        return;
    // With no game manager the tree counts as being in space, so closing it leaves the camera
    // alone.
    const bool inSpace = !GameManager::instance || GameManager::instance->thisGameState == GameState::inSpace;
    if (!inSpace)
        opening ? cam->ShowUpgrade() : cam->ShowBattleField();
    else if (opening)
        cam->TurnToShowMotherShipSize();
}

} // namespace

void UpdateManager::OnDestroy()
{
    // A newer manager may have registered already; its registration must survive the end of this
    // one.
    if (instance == this)
        instance = nullptr;
}

void UpdateManager::GetRootContainers()
{
    // Rebuilt from nothing, so a repeated call adds no duplicates.
    rootContainerBaseList.clear();
    const bool pickDiamond = DataManager::thisGameMode() == GameMode::pickDiamond;
    for (const Handle<ContainerBase>& handle : otherRootContainers) {
        ContainerBase* root = handle.get();
        if (!root)
            continue;
        // One root is dropped per mode: "mining" in pickDiamond, "diamondAutoSpawner" in the
        // others. Its branch is hidden as well, since only the root's own object is deactivated
        // below.
        const bool leftOut = root->upgradeTypeString == (pickDiamond ? "mining" : "diamondAutoSpawner");
        if (leftOut)
            HideAllChildrenContainerBase(*root);
        root->gameObject().SetActive(!leftOut);
        if (!leftOut)
            rootContainerBaseList.push_back(handle);
    }
    // Weapons come after the other roots. BecomeTemporaryUpgrade picks a root by its index, so
    // this order matters.
    rootContainerBaseList.insert(rootContainerBaseList.end(), weaponRootContainers.begin(), weaponRootContainers.end());
    // The first weapon starts as the selection; without weapons the handle is empty and no branch
    // is revealed.
    currentRootContainerBase = weaponRootContainers.empty() ? Handle<ContainerBase>() : weaponRootContainers.front();
}

void UpdateManager::ChooseUpdateContainer(ContainerBase& container)
{
    if (container.soldOut)
        return;
    // A root is never bought, only selected. The layout after the branches runs even when a
    // purchase was refused.
    if (container.isRoot) {
        currentRootContainerBase = &container;
        AudioManager::PlayClip("rootContainer");
    } else {
        BuyUpdateContainer(container);
    }
    ShowAllShowingContainerBase();
}

void UpdateManager::BuyUpdateContainer(ContainerBase& container)
{
    CoinsManager* ledger = CoinsManager::instance;
    container.GetState();
    // Only what the tree shows in this mode can be sold: a branch of a root that shows only in
    // space is never sold for gold, and a node without a catalogue entry is never sold.
    const ContainerBase* root = container.RootContainer();
    // A root marked showOnlyInSpace gives false during a landing and true at the mother ship. A
    // node without a root counts as shown.
    const bool shownInMode = !(root && root->showOnlyInSpace && isTemporaryUpgrade());
    if (!ledger || container.isRoot || !container.keyKnown() || !container.unlocked || !shownInMode)
        return;
    // A permanent purchase saves the payment, then the level (and a refund or a departure after
    // it); held together, the disk gets all of them in one write or none.
    const SaveSystem::Batch purchase;
    if (isTemporaryUpgrade()) {
        // A balance equal to the price is enough: 50 coins buy a level at 50, 49 do not. The check
        // comes before the payment, so a refusal changes neither balance nor level.
        const int32_t price = container.currentPrice();
        if (ledger->coinCount < price) {
            AudioManager::PlayClip("upgradeFail");
            return;
        }
        ledger->SpentMoney(price);
    } else {
        // Permanent levels have their own price and their own balance; coins play no part here.
        const int32_t price = container.currentDiamondPrice();
        if (ledger->motherShipDiamondCount < price) {
            AudioManager::PlayClip("upgradeFail");
            return;
        }
        ledger->SpentDiamondPermanent(price);
    }
    // Reached only after one of the two payments went through.
    container.Bought();
    AudioManager::PlayClip("upgradeCompleted");
}

void UpdateManager::ShowAllShowingContainerBase()
{
    // The column is laid out first because it hides the branches that are not selected. A reveal
    // still running is then stopped, or it would go on showing nodes of the former layout beside
    // the new one.
    ShowAllAvaliableRootContainerBase();
    StopAllSequences();
    if (currentRootContainerBase)
        StartSequence(ShowAllChildrenContainers(currentRootContainerBase));
}

void UpdateManager::ShowAllAvaliableRootContainerBase()
{
    const bool permanent = !isTemporaryUpgrade();
    // Only x is taken from this position; the height is worked out for each root below.
    const Vector3 origin = permanent ? leftTopSpaceOriginalPos : leftTopOriginalPos;
    avaliableRooContainerBaseList.clear();
    for (const Handle<ContainerBase>& handle : rootContainerBaseList) {
        ContainerBase* root = handle.get();
        if (!root)
            continue;
        // In space an available root is listed whatever its showOnlyInSpace says; during a landing
        // that flag keeps it out.
        if (root->weaponAviliable() && (permanent || !root->showOnlyInSpace)) {
            avaliableRooContainerBaseList.push_back(handle);
            // A root that is not selected still shows its name.
            root->LoadData();
        }
        else
            HideAllChildrenContainerBase(*root);
    }
    const auto found = std::find(avaliableRooContainerBaseList.begin(), avaliableRooContainerBaseList.end(),
                                 currentRootContainerBase);
    // An index of -1 means the selected root is not in the column. The first root then lands one
    // pitch below the centre, at -1.45.
    const int current = found == avaliableRooContainerBaseList.end()
                            ? -1
                            : static_cast<int>(found - avaliableRooContainerBaseList.begin());
    for (size_t b = 0; b < avaliableRooContainerBaseList.size(); ++b) {
        ContainerBase* root = avaliableRooContainerBaseList[b].get();
        // The selected root sits at height 0 and the others keep their order around it. With index
        // 2 selected, index 0 is at 2.9, index 1 at 1.45 and index 3 at -1.45. The index is cast
        // to int before the subtraction because an unsigned difference would wrap for the roots
        // above the selected one.
        root->ThisTootContainerGetPos({origin.x, -rootPitch * static_cast<float>(static_cast<int>(b) - current), 0});
        if (!(avaliableRooContainerBaseList[b] == currentRootContainerBase))
            HideAllChildrenContainerBase(*root);
    }
}

// A coroutine that lives on between frames, so it takes the handle by value; a reference could
// outlast the caller's object. Each pass shows the children of one generation and collects them as
// the parents of the next.
Sequence UpdateManager::ShowAllChildrenContainers(Handle<ContainerBase> root)
{
    if (!root)
        co_return;
    root->ShowContainer();
    std::vector<Handle<ContainerBase>> generation{root};
    // Runs on across parents and generations: two children take rows 0 and 1, and the first
    // grandchild takes row 2.
    int32_t row = 0;
    for (int g = 0; g < generations; ++g) {
        std::vector<Handle<ContainerBase>> next;
        for (const Handle<ContainerBase>& handle : generation) {
            ContainerBase* node = handle.get();
            if (!node)
                continue;
            std::vector<ContainerBase*> children;
            for (const Handle<ContainerBase>& child : node->childrenContainerBaseList) {
                if (ContainerBase* c = child.get())
                    children.push_back(c);
            }
            // Larger posY comes first and so gets the lower row. Equal values keep their list
            // order, which keeps the rows the same on each reveal.
            std::stable_sort(children.begin(), children.end(),
                             [](const ContainerBase* a, const ContainerBase* b) { return a->posY > b->posY; });
            for (ContainerBase* child : children)
                child->ShowContainer(1, row++);
            // Handles that no longer resolve may be copied too; the next pass skips them.
            next.insert(next.end(), node->childrenContainerBaseList.begin(), node->childrenContainerBaseList.end());
        }
        generation = std::move(next);
        if (generation.empty())
            co_return;
        // Real time, so the reveal also advances while the game is paused.
        co_await WaitForSecondsRealtime{0.05f};
    }
}

// Walks the tree generation by generation like the reveal, but in one call without waits, so
// nothing of an old branch lingers beside a new one.
void UpdateManager::HideAllChildrenContainerBase(ContainerBase& container)
{
    container.HideContainer();
    std::vector<Handle<ContainerBase>> generation = container.childrenContainerBaseList;
    for (int g = 0; g < generations && !generation.empty(); ++g) {
        std::vector<Handle<ContainerBase>> next;
        for (const Handle<ContainerBase>& handle : generation) {
            if (ContainerBase* node = handle.get()) {
                node->HideContainer();
                next.insert(next.end(), node->childrenContainerBaseList.begin(), node->childrenContainerBaseList.end());
            }
        }
        generation = std::move(next);
    }
}

// The common part of both ways to open. It does not ask MayOpen itself; its callers do that first
// and refresh the upgrade button afterwards.
void UpdateManager::OpenPanel()
{
    thisUpdateManagerEnum = UpdateManagerEnum::Show;
    Show();
    ShowAllShowingContainerBase();
    FrameTheTree(true);
}

void UpdateManager::RefreshUpgradeButton()
{
    if (UpgradePanel::instance)
        UpgradePanel::instance->UpdateButtonState();
}

void UpdateManager::ShowOrHideButtonClick()
{
    if (thisUpdateManagerEnum == UpdateManagerEnum::Hide) {
        if (!MayOpen())
            return;
        OpenPanel();
    } else {
        thisUpdateManagerEnum = UpdateManagerEnum::Hide;
        Hide();
        FrameTheTree(false);
    }
    RefreshUpgradeButton();
}

// Opens but never closes, unlike the toggle.
void UpdateManager::ShowPanel()
{
    if (!MayOpen())
        return;
    OpenPanel();
    RefreshUpgradeButton();
}

void UpdateManager::HidePanel()
{
    // Read before the state is overwritten, so a panel that is already closed plays no closing
    // tween or sound. The game is unpaused in either case.
    const bool wasOpen = thisUpdateManagerEnum == UpdateManagerEnum::Show;
    thisUpdateManagerEnum = UpdateManagerEnum::Hide;
    if (wasOpen)
        Hide();
    if (GameSpeedManager::instance)
        GameSpeedManager::instance->GameUnPause();
    RefreshUpgradeButton();
}

void UpdateManager::Show()
{
    // A tween still running the other way would fight the new one over the scale.
    Tweens::Kill(gameObject());
    Tweens::Scale(transform(), 1, panelSeconds).SetUpdate(true);
    AudioManager::PlayClip("showUpgrade");
}

void UpdateManager::Hide()
{
    Tweens::Kill(gameObject());
    Tweens::Scale(transform(), 0, panelSeconds).SetUpdate(true);
    AudioManager::PlayClip("hideUpgrade");
}

// Ends a running tween before setting the scale, since its next step would make the panel visible
// again.
void UpdateManager::HideFast()
{
    Tweens::Kill(gameObject());
    transform().localScale = Vector3::zero();
    thisUpdateManagerEnum = UpdateManagerEnum::Hide;
}

void UpdateManager::BecomeTemporaryUpgrade()
{
    thisUpdateType = UpdateType::temporary;
    // Selects the fourth collected root; with three or fewer the selection stays as it was.
    if (rootContainerBaseList.size() > 3)
        currentRootContainerBase = rootContainerBaseList[3];
}

void UpdateManager::BecomePermanentUpgrade()
{
    ShowAllUpdateContainerBasesWithDiamondPrice();
}

void UpdateManager::ShowAllUpdateContainerBasesWithDiamondPrice()
{
    thisUpdateType = UpdateType::permanent;
    DataManager::LoadData();
    // A root available during the landing may not be available with the saved levels alone, so the
    // selection falls back to the first collected root.
    const ContainerBase* current = currentRootContainerBase.get();
    if (current && !current->weaponAviliable() && !rootContainerBaseList.empty()) {
        if (ContainerBase* first = rootContainerBaseList.front().get())
            ChooseUpdateContainer(*first);
    }
    ShowAllShowingContainerBase();
    // The dots are updated after the layout, once the reloaded levels are in place.
    for (const Handle<ContainerBase>& handle : currentShowContainerBaseList) {
        if (ContainerBase* node = handle.get())
            node->UpdateProcessPermanentUpgradePoints();
    }
}

void UpdateManager::RefreshListedContainers()
{
    for (const Handle<ContainerBase>& handle : currentShowContainerBaseList) {
        if (ContainerBase* node = handle.get(); node && node->showing)
            node->ShowContainer();
    }
}

void UpdateManager::GetBaseData()
{
    DataManager::LoadData();
    RefreshListedContainers();
}

void UpdateManager::UpdateCurrentShowContainerBaseState()
{
    RefreshListedContainers();
}

// Calls ShowContainer on every collected root, shown or not; the layout that follows hides the
// unavailable ones again.
void UpdateManager::UpdateWeaponRootContainerBase()
{
    for (const Handle<ContainerBase>& handle : rootContainerBaseList) {
        if (ContainerBase* root = handle.get())
            root->ShowContainer();
    }
    ShowAllShowingContainerBase();
}

void UpdateManager::UpdateCurrentShowContainers()
{
    if (thisUpdateManagerEnum != UpdateManagerEnum::Show)
        return;
    // A ledger change alters prices and colours, not the layout: refresh what is shown without
    // restarting a reveal that is still running (coins arrive many times a second).
    RefreshListedContainers();
    for (const Handle<ContainerBase>& handle : avaliableRooContainerBaseList) {
        if (ContainerBase* root = handle.get(); root && root->showing)
            root->ShowContainer();
    }
}
