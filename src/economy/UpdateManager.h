#pragma once

#include "economy/UpdateManagerEnum.h"
#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <vector>

class ContainerBase;
class Sequence;

// Runs the upgrade tree: a panel over the battlefield or the mother ship with a column of roots
// (weapons, base, mining, ...) and, beside it, the selected root's branch revealed one
// generation at a time. During a landing it sells levels for gold (temporary), at the mother
// ship saved levels for diamonds (permanent). All its animations run on unscaled time.
class UpdateManager : public ComponentOf<UpdateManager> {
public:
    static inline UpdateManager* instance = nullptr;

    std::vector<Handle<ContainerBase>> otherRootContainers;
    std::vector<Handle<ContainerBase>> weaponRootContainers;
    std::vector<Handle<ContainerBase>> rootContainerBaseList;
    std::vector<Handle<ContainerBase>> currentShowContainerBaseList;
    std::vector<Handle<ContainerBase>> avaliableRooContainerBaseList;
    Handle<ContainerBase> currentRootContainerBase;
    UpdateManagerEnum thisUpdateManagerEnum = UpdateManagerEnum::Hide;
    UpdateType thisUpdateType = UpdateType::temporary;
    Vector3 leftTopOriginalPos;
    Vector3 leftTopSpaceOriginalPos;
    float containerSize = 1;
    float containerHorizontalDistance = 1.5f;
    float containerVerticalDistance = 1.2f;
    Color currentChooseRootContainerColor = Color::White();
    Color notChoosedRootContainerColor = Color::White();
    float scaleingMultiplier = 1;
    float doubleClickTimeThreshold = 0.3f;
    float lastClickTime = 0;

    static bool isTemporaryUpgrade();
    // The tree opens only where it sells something: with the ship docked at the mother ship
    // while the stars stand still, or while a landing is played. Without the game around it
    // (a tree on its own) it always may.
    static bool MayOpen();

    // Registers and loads the catalogue from "player.fun".
    void Awake() override;
    // Closes the panel at once and collects the roots for the game mode.
    void Start() override;
    // Space or the right mouse button toggles the panel; the selected root wobbles, and a root
    // that has lost the selection goes back to its rest angle.
    void Update() override;
    void OnDestroy() override;

    void GetRootContainers();
    void ChooseUpdateContainer(ContainerBase& container);
    void BuyUpdateContainer(ContainerBase& container);
    void ShowAllShowingContainerBase();
    void ShowAllAvaliableRootContainerBase();
    // Hides the node and four generations of its descendants at once.
    void HideAllChildrenContainerBase(ContainerBase& container);
    // Opening does nothing where the tree may not open (MayOpen); closing always works.
    void ShowOrHideButtonClick();
    void ShowPanel();
    void HidePanel();
    void Show();
    void Hide();
    void HideFast();
    void BecomeTemporaryUpgrade();
    void BecomePermanentUpgrade();
    void ShowAllUpdateContainerBasesWithDiamondPrice();
    // Reloads the catalogue (drops the levels bought with gold) and refreshes the listed nodes.
    void GetBaseData();
    void UpdateCurrentShowContainerBaseState();
    void UpdateWeaponRootContainerBase();
    // Refreshes the shown nodes when the panel is open (the ledger has changed).
    void UpdateCurrentShowContainers();

private:
    Sequence ShowAllChildrenContainers(Handle<ContainerBase> root);
    // ShowContainer on every listed node that is shown now; the others refresh when next shown.
    void RefreshListedContainers();
    void OpenPanel();
    void RefreshUpgradeButton();

    // The root the wobble turned last.
    Handle<ContainerBase> wobblingRoot;
};
