/*
 * Offers the two game modes and commits the one that is clicked. A play-through count above zero
 * unlocks the second mode, and both the display and the click handler ask the same helper, so they
 * agree on the lock. A valid click stores the mode, lets the tree pick its roots again, destroys
 * the panel and then raises the main canvas event.
 */
#include "panels/GameModeChoosePanel.h"

#include "core/DataManager.h"
#include "core/GamePlaythroughManager.h"
#include "economy/UpdateManager.h"
#include "panels/MainCanvas.h"
#include "panels/MainCanvasButtons.h"
#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <string>

namespace {

bool PickDiamondUnlocked()
{
    return GamePlaythroughManager::playThroughTime > 0;
}

} // namespace

void GameModeChoosePanel::Awake()
{
    // An unset handle yields a null button, which BindClick ignores, so a panel that lacks one of
    // the faces still binds the other.
    const auto bind = [this](const Handle<Image>& face, int32_t index) {
        BindClick(face ? face->gameObject().GetComponent<Button>() : nullptr, *this,
                  [index](GameModeChoosePanel& panel) { panel.GameModeChooseButtonClick(index); });
    };
    bind(normalModeButton, 0);
    bind(pickDiamondButton, 1);
}

void GameModeChoosePanel::Start()
{
    LoadDisplay();
}

void GameModeChoosePanel::LoadDisplay()
{
    const bool unlocked = PickDiamondUnlocked();
    const Color shade = unlocked ? softRedColor : softDarkColor;
    if (pickDiamondButton) {
        pickDiamondButton->color = shade;
        if (Button* button = pickDiamondButton->gameObject().GetComponent<Button>())
            button->interactable = unlocked;
    }
    if (pickDiamondModeIcon)
        pickDiamondModeIcon->color = shade;
    if (pickedDiamondModeUnlockedText)
        pickedDiamondModeUnlockedText->gameObject().SetActive(!unlocked);
}

void GameModeChoosePanel::GameModeChooseButtonClick(int32_t index)
{
    // Index 0 passes at any time, index 1 only once unlocked, and a value such as 2 is logged and
    // changes nothing.
    if (index != 0 && (index != 1 || !PickDiamondUnlocked())) {
        LogError("game mode " + std::to_string(index) + " cannot be chosen now");
        return;
    }
    DataManager::GameModeChoose(index);
    // The tree offers the mining or the diamond-spawner root by the mode just chosen.
    if (UpdateManager::instance)
        UpdateManager::instance->GetRootContainers();
    Destroy(gameObject());
    if (MainCanvas::instance)
        MainCanvas::instance->onGameModeChosen.Invoke();
}
