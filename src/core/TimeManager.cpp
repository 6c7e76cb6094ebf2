#include "core/TimeManager.h"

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
    if (Image* bar = sliderValue.get())
        bar->transform().localPosition = {Mathf::Lerp(-barWidth, 0, Mathf::Clamp01(percent)), 0, 0};
}

void TimeManager::UpdateWaveIndex(int waveIndex)
{
    if (Text* text = waveIndexText.get())
        text->text = std::to_string(waveIndex + 1);
}
