#include "options/OptionsManager.h"

#include "core/GameSpeedManager.h"
#include "economy/ContainerBase.h"
#include "options/LanguageManager.h"
#include "options/TextLoader.h"
#include "persistence/SaveSystem.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <cmath>
#include <string>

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
    if (std::isfinite(volume) && volume >= 0 && volume <= 1)
        return volume;
    OptionWarning("saved sound volume is outside 0 to 1; using the default volume");
    return OptionsManager::defaultAudioVolumeValue;
}

float CheckedViewRange(float viewRange)
{
    if (std::isfinite(viewRange) && viewRange > 0)
        return viewRange;
    OptionWarning("saved view range is not a positive number; using the default view range");
    return OptionsManager::defaultViewRangeValue;
}

} // namespace

void OptionsManager::LoadData()
{
    std::optional<OptionsData> data = SaveSystem::LoadOptionsData();
    if (!data) {
        ResetData();
        return;
    }
    bgmOn = data->bgmOn;
    damageValueTextOn = data->damageValueTextOn;
    effectOn = data->effectOn;
    camShakeOn = data->camShakeOn;
    audioVolumeValue = CheckedVolume(data->audioVolumeValue);
    viewRangeValue = CheckedViewRange(data->viewRangeValue);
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
    languageIndex = defaultLanguageIndex;
    SaveData();
}

void OptionsManager::LanguageButtonClick(int _languageIndex)
{
    if (!LanguageManager::LanguageName(_languageIndex)) {
        LogError("language button " + std::to_string(_languageIndex) + " has no language; ignored");
        return;
    }
    LogInfo("change language");
    languageIndex = _languageIndex;
    SaveData();
    LanguageManager::GetLanguage();
    TextLoader::RefreshAll(scene());
    for (ContainerBase* node : scene().FindObjectsOfType<ContainerBase>(true))
        node->LoadData();
    if (GameSpeedManager::instance)
        GameSpeedManager::instance->UpdateTimeText();
}

void OptionsManager::Awake()
{
    LoadData();
    LanguageManager::GetLanguage();
}
