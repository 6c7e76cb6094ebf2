/*
 * Draws the wave panel on request: callers hand in the share of the pause left or the wave index,
 * and the bar, caption and number follow.
 */
#include "core/TimeManager.h"

#include "options/TextLoader.h"
#include "engine/math/Mathf.h"
#include "engine/core/Transform.h"

#include <string>

void TimeManager::Awake()
{
    instance = this;
}

void TimeManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void TimeManager::UpdateSlider(float percent)
{
    // With 0.25 of the pause left, the bar sits at -249.75, a quarter of its width showing.
    if (Image* bar = sliderValue.get())
        bar->transform().localPosition = {Mathf::Lerp(-barWidth, 0, Mathf::Clamp01(percent)), 0, 0};
}

void TimeManager::ShowPause(float percent)
{
    UpdateSlider(percent);
    SetCaption(pauseCaptionKey);
}

void TimeManager::ShowWaveRunning()
{
    UpdateSlider(0);
    SetCaption(waveCaptionKey);
}

void TimeManager::SetCaption(const char* key)
{
    TextLoader* caption = timerCaption.get();
    // An unchanged key ends here, so repeated ShowPause calls do not fetch the text again.
    if (!caption || caption->textKey == key)
        return;
    caption->textKey = key;
    caption->GetText();
}

void TimeManager::UpdateWaveIndex(int waveIndex)
{
    if (Text* text = waveIndexText.get())
        text->text = std::to_string(waveIndex + 1);
}
