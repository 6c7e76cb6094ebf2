/*
 * Hides and shows the panel through its scale alone, so the object stays active and its instance
 * reachable, and restarts by asking the runtime for the scene it already stands in.
 */
#include "panels/ResearchOverPanel.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/timing/Tweens.h"

void ResearchOverPanel::Awake()
{
    instance = this;
    transform().localScale = Vector3::zero();
}

void ResearchOverPanel::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void ResearchOverPanel::Show()
{
    Tweens::Scale(transform(), 1, scaleSeconds);
}

void ResearchOverPanel::Hide()
{
    Tweens::Scale(transform(), 0, scaleSeconds);
}

void ResearchOverPanel::RestartButtonClick()
{
    if (Runtime* runtime = Runtime::Current())
        runtime->RequestLoadScene(scene().name());
}

void ResearchOverPanel::QuitButtonClick() {}
