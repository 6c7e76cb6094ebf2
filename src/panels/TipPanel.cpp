/*
 * Brings up one-time tips, one at a time. The public methods for the five tips differ only in the
 * flag and handle they pass to ShowOnce, which goes on to ShowTip only if the flag was still clear
 * and the object still exists. ShowTip and HideLater share currentShip: the first sets it, the
 * second reads it after the wait and clears it.
 */
#include "panels/TipPanel.h"

#include "panels/TipDetailContent.h"
#include "persistence/HistoryManager.h"
#include "engine/core/Scene.h"
#include "engine/timing/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"

#include <vector>

void TipPanel::Awake()
{
    instance = this;
}

void TipPanel::Start()
{
    std::vector<TipDetailContent*> contents;
    gameObject().GetComponentsInChildren(contents);
    for (TipDetailContent* content : contents)
        content->ShowForPlatform();
}

void TipPanel::OnDestroy()
{
    // If another panel has registered itself since, its entry must stay.
    if (instance == this)
        instance = nullptr;
}

void TipPanel::ShowUpdateWithDiamondTip()
{
    ShowOnce(HistoryManager::tipUpgraedeWithDiamondShowed, updateWithDiamondTip);
}

void TipPanel::ShowUpdateWithGoldTip()
{
    ShowOnce(HistoryManager::tipUpgradeWithGoldShowed, updateWithGoldTip);
}

void TipPanel::ShowLunchShipTip()
{
    ShowOnce(HistoryManager::tipLunchShipShowed, lunchShipTip);
}

void TipPanel::ShowChangeGameSpeedTip()
{
    ShowOnce(HistoryManager::tipChangeGameSpeedShowed, changeGameSpeedTip);
}

void TipPanel::ShowSkipAnimationTip()
{
    ShowOnce(HistoryManager::tipSkipAnimationShowed, skipAnimationTip);
}

void TipPanel::ShowOnce(bool& shownFlag, const Handle<GameObject>& tip)
{
    if (shownFlag)
        return;
    // shownFlag refers to a static of HistoryManager and SaveData takes no argument, so the flag
    // has to be true before the save.
    shownFlag = true;
    HistoryManager::SaveData();
    if (GameObject* object = tip.get())
        ShowTip(*object);
}

void TipPanel::ShowTip(GameObject& tip)
{
    // Showing the current tip again keeps its object and only replays the pop.
    if (GameObject* shown = currentShip.get(); shown && shown != &tip)
        Destroy(*shown);
    currentShip = &tip;
    tip.transform().localScale = Vector3::zero();
    tip.SetActive(true);
    // Like the tip's stay, the pop runs on game time: at speed 4 it is four times as quick.
    Tweens::Scale(tip.transform(), 1, popSeconds);
    // A tip that was inactive when Start ran gets its platform text here.
    if (TipDetailContent* content = tip.GetComponent<TipDetailContent>())
        content->ShowForPlatform();
    StartSequence(HideLater());
}

Sequence TipPanel::HideLater()
{
    co_await WaitForSeconds{showSeconds};
    GameObject* shown = currentShip.get();
    if (!shown)
        co_return;
    // Cleared before the shrink ends, so a tip shown in those last 0.15 s does not destroy this
    // one early.
    currentShip = nullptr;
    Tweens::Scale(shown->transform(), 0, popSeconds);
    Destroy(*shown, popSeconds);
}
