/*
 * Holds the player's options in memory and carries each change to the parts of the game that use
 * it. Awake loads and checks the saved values, then sets the language and the widgets; Start
 * passes the volume to the mixer. The handlers follow one pattern: store the value, save, then
 * notify. That order matters, since the receivers read the stored option rather than being handed
 * it. Values from the file or a slider are brought into range before they are stored.
 */
#include "options/OptionsManager.h"

#include "core/GameSpeedManager.h"
#include "economy/ContainerBase.h"
#include "options/BGMPlayer.h"
#include "options/LanguageManager.h"
#include "options/OptionPanel.h"
#include "options/TextLoader.h"
#include "panels/DialoguePanel.h"
#include "panels/EmptyDataPanel.h"
#include "persistence/SaveSystem.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "space/MainCam.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Names the file, so that a player who edited it knows where to look.
void OptionWarning(const std::string& what)
{
    LogError(SaveSystem::PathOf(SaveSystem::optionsDataFile) + ": " + what);
}

// A stored value that the game never writes (only a damaged or edited file holds one) falls back
// to its default, so no reader ever sees a language without labels or a camera of size 0.
int32_t CheckedLanguage(int32_t index)
{
    if (index >= 0 && index < OptionsManager::languageCount)
        return index;
    OptionWarning("saved language " + std::to_string(index) + " does not exist; using the default language");
    return OptionsManager::defaultLanguageIndex;
}

float CheckedVolume(float volume)
{
    // A bad stored volume gets the default and is not moved to the nearest end: 1.5 becomes the
    // default, not 1. The slider handler clamps instead.
    if (std::isfinite(volume) && volume >= 0 && volume <= 1)
        return volume;
    OptionWarning("saved sound volume is outside 0 to 1; using the default volume");
    return OptionsManager::defaultAudioVolumeValue;
}

// A view range outside the slider's range is brought to its nearest end (a camera of size 0 or
// below would show nothing); one that is not a number gets the default.
float CheckedViewRange(float viewRange, const char* source)
{
    // This test must come before the clamp, whose comparisons are all false for a NaN and would
    // let it through. Infinities end here too.
    if (!std::isfinite(viewRange)) {
        OptionWarning(std::string(source) + " view range is not a number; using the default view range");
        return OptionsManager::defaultViewRangeValue;
    }
    const float kept = std::clamp(viewRange, OptionsManager::minViewRangeValue, OptionsManager::maxViewRangeValue);
    // An exact comparison is right here, because clamp returns a value inside the range unchanged.
    if (kept != viewRange)
        OptionWarning(std::string(source) + " view range " + std::to_string(viewRange) + " is outside " +
                      std::to_string(OptionsManager::minViewRangeValue) + " to " +
                      std::to_string(OptionsManager::maxViewRangeValue) + "; using " + std::to_string(kept));
    return kept;
}

constexpr Color chosenLanguageColor = Color(1, 0.92f, 0.016f, 1); // yellow

// Options that were never saved (a first start, or a file that can't be read) speak the system's
// language. The choice is logged, so a player who sees another language than expected can tell why.
int32_t SystemLanguage()
{
    const std::vector<std::string> locales = Application::PreferredLocales();
    const int index = LanguageManager::LanguageIndexForLocales(locales);
    // Collects the locales for the log line, for example "zh-TW, en-US"; an empty list is logged
    // as "no language".
    std::string named;
    for (const std::string& locale : locales)
        named += (named.empty() ? "" : ", ") + locale;
    LogInfo("no saved options: the system prefers " + (named.empty() ? std::string("no language") : named) +
            "; language " + std::to_string(index) + " (" + LanguageManager::LanguageName(index).value_or("") + ")");
    return index;
}

} // namespace

void OptionsManager::LoadData()
{
    std::optional<OptionsData> data = SaveSystem::LoadOptionsData();
    if (!data) {
        // The language has to be set before ResetData, which keeps a valid index and saves it with
        // the defaults.
        languageIndex = SystemLanguage();
        ResetData();
        return;
    }
    bgmOn = data->bgmOn;
    damageValueTextOn = data->damageValueTextOn;
    effectOn = data->effectOn;
    camShakeOn = data->camShakeOn;
    // Corrected values stay in memory until something calls SaveData; loading alone doesn't
    // rewrite the file.
    audioVolumeValue = CheckedVolume(data->audioVolumeValue);
    viewRangeValue = CheckedViewRange(data->viewRangeValue, "saved");
    languageIndex = CheckedLanguage(data->languageIndex);
}

void OptionsManager::SaveData()
{
    SaveSystem::SaveOptionsData();
}

void OptionsManager::ResetData()
{
    bgmOn = defaultBgmOn;
    damageValueTextOn = defaultDamageValueTextOn;
    effectOn = defaultEffectOn;
    camShakeOn = defaultCamShakeOn;
    audioVolumeValue = defaultAudioVolumeValue;
    viewRangeValue = defaultViewRangeValue;
    // The language survives a reset. Only an index without a name falls back to the default, which
    // keeps labels available whoever calls this.
    if (!LanguageManager::LanguageName(languageIndex))
        languageIndex = defaultLanguageIndex;
    SaveData();
}

float OptionsManager::EffectDecibels(float volume)
{
    // The result is linear in decibels: volume 0 gives silentDecibels, 1 gives silentDecibels plus
    // decibelsPerVolume, and 0.5 lies halfway between. A volume that isn't finite counts as the
    // default.
    const float kept = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : defaultAudioVolumeValue;
    return silentDecibels + decibelsPerVolume * kept;
}

void OptionsManager::SetAudioMixer()
{
    AudioMixer::SetFloat("effectVolume", EffectDecibels(audioVolumeValue));
}

void OptionsManager::UpdateToggles()
{
    const std::pair<Toggle*, bool> switches[] = {
        {bgmOnToggle.get(), bgmOn},
        {damageValueTextOnToggle.get(), damageValueTextOn},
        {effectOnToggle.get(), effectOn},
        {camShakeOnToggle.get(), camShakeOn},
    };
    // Each widget may be absent, so a scene that lacks some of them still has the others brought
    // up to date.
    for (const auto& [toggle, isOn] : switches)
        if (toggle)
            toggle->SetIsOn(isOn, false);
    if (Slider* volume = audioVolumeValueSlider.get())
        volume->SetValue(audioVolumeValue, false);
    if (Slider* viewRange = viewRangeValueSlider.get())
        viewRange->SetValue(viewRangeValue, false);
    // The label's position is its language index. All labels are coloured again, so the one chosen
    // before goes back to white.
    for (size_t i = 0; i < languageTexts.size(); ++i)
        if (Text* label = languageTexts[i].get())
            label->color = static_cast<int32_t>(i) == languageIndex ? chosenLanguageColor : Color::White();
}

void OptionsManager::BGMToggleClick(bool isOn)
{
    // The option must be stored before the player is refreshed, because BGMPlayer::LoadData copies
    // it from here. Switching it on during a landing starts the track from its beginning.
    bgmOn = isOn;
    SaveData();
    if (BGMPlayer* music = scene().FindObjectOfType<BGMPlayer>(true))
        music->LoadData();
}

void OptionsManager::DamageValueTextToggleClick(bool isOn)
{
    damageValueTextOn = isOn;
    SaveData();
}

void OptionsManager::EffectToggleClick(bool isOn)
{
    effectOn = isOn;
    SaveData();
}

void OptionsManager::CamShakeToggleClick(bool isOn)
{
    camShakeOn = isOn;
    SaveData();
}

void OptionsManager::AudioValueSliderChange(float value)
{
    // Out of range values are clamped without a log line, so 1.3 is stored as 1. SetAudioMixer
    // reads the stored value and therefore comes after it.
    audioVolumeValue = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : defaultAudioVolumeValue;
    SaveData();
    SetAudioMixer();
}

void OptionsManager::ViewRangeSliderChange(float value)
{
    // The word "chosen" only marks the source in the log, to tell a slider value from a saved one.
    viewRangeValue = CheckedViewRange(value, "chosen");
    SaveData();
    if (MainCam::instance)
        MainCam::instance->ChangeViewRange();
}

void OptionsManager::LanguageButtonClick(int _languageIndex)
{
    // An index without a language is refused before anything changes, so neither the file nor the
    // labels ever see it.
    if (!LanguageManager::LanguageName(_languageIndex)) {
        LogError("language button " + std::to_string(_languageIndex) + " has no language; ignored");
        return;
    }
    LogInfo("change language");
    languageIndex = _languageIndex;
    SaveData();
    UpdateToggles();
    // This has to come before the relabelling below, since lookups by key alone use the current
    // language name and not the index. UpdateToggles needs only the index and can run earlier.
    LanguageManager::GetLanguage();
    TextLoader::RefreshAll(scene());
    if (DialoguePanel::instance)
        DialoguePanel::instance->RelabelLine();
    for (ContainerBase* node : scene().FindObjectsOfType<ContainerBase>(true))
        node->LoadData();
    if (GameSpeedManager::instance)
        GameSpeedManager::instance->UpdateTimeText();
}

void OptionsManager::EmptyDataButtonClick()
{
    const GameObject* original = Resources::LoadTemplate(EmptyDataPanel::templatePath);
    OptionPanel* panel = optionPanel.get();
    if (original && panel) {
        // The prompt is placed beside the panel, under the same parent. As a child of the panel it
        // would vanish with it, because closing sets the panel's scale to zero.
        GameObject& confirm = Instantiate(*original, panel->transform().parent());
        confirm.transform().localPosition = Vector3(0, 0, 0);
    }
    // The panel closes even when the template could not be loaded and no prompt appears.
    if (panel)
        panel->optionCloseButtonClick();
}

void OptionsManager::QuitButtonClick()
{
    Application::Quit();
}

void OptionsManager::Awake()
{
    // Each step needs the one before: loading settles languageIndex, GetLanguage turns it into a
    // name, and the widgets then show the loaded values.
    LoadData();
    LanguageManager::GetLanguage();
    UpdateToggles();
}

void OptionsManager::Start()
{
    // Relies on Awake having loaded the volume; before that the mixer would get the initial value.
    SetAudioMixer();
}
