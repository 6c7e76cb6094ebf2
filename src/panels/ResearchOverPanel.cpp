/*
 * Scales the research-finished panel in and out with short tweens, and restarts by asking the
 * runtime to load the current scene by name.
 */
#include "panels/ResearchOverPanel.h"

#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

void ResearchOverPanel::Awake()
{
    instance = this;
    transform().localScale = Vector3::zero();
}

void ResearchOverPanel::OnDestroy()
{
    // Another panel may have registered since, and its entry must survive this one's end.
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
