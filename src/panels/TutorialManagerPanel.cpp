/*
 * Moves a banner between two heights; showing and hiding both go through SlideTo, so they share
 * one duration and clock.
 */
#include "panels/TutorialManagerPanel.h"

#include "engine/core/Transform.h"
#include "engine/timing/Tweens.h"

void TutorialManagerPanel::Awake()
{
    instance = this;
}

void TutorialManagerPanel::Start()
{
    ShowTutorial();
    Invoke(&TutorialManagerPanel::HideTutorial, stayGameSeconds, "HideTutorial");
}

void TutorialManagerPanel::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void TutorialManagerPanel::ShowTutorial()
{
    SlideTo(shownY);
}

void TutorialManagerPanel::HideTutorial()
{
    SlideTo(hiddenY);
}

void TutorialManagerPanel::SlideTo(float y)
{
    // Ends the object's earlier tweens first, so that two slides do not pull at the same height.
    Tweens::Kill(gameObject());
    Tweens::LocalMoveY(transform(), y, slideSeconds).SetUpdate(true);
}
