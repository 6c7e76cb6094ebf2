/*
 * Carries the player options between OptionsManager's statics and a save record. The default
 * constructor snapshots the live values, ToRecord writes them under fixed names, and the record
 * constructor reads them back by the same names.
 */
#include "persistence/OptionsData.h"

#include "options/OptionsManager.h"

#include <string>

OptionsData::OptionsData()
    : bgmOn(OptionsManager::bgmOn),
      damageValueTextOn(OptionsManager::damageValueTextOn),
      effectOn(OptionsManager::effectOn),
      camShakeOn(OptionsManager::camShakeOn),
      audioVolumeValue(OptionsManager::audioVolumeValue),
      viewRangeValue(OptionsManager::viewRangeValue),
      languageIndex(OptionsManager::languageIndex)
{
}

// The fallbacks are OptionsManager's defaults, not the zeros of the member initializers, so a file
// that lacks one option still yields a usable set.
OptionsData::OptionsData(const NrbfRecord& record)
    : bgmOn(record.GetBool("bgmOn", OptionsManager::defaultBgmOn)),
      damageValueTextOn(record.GetBool("damageValueTextOn", OptionsManager::defaultDamageValueTextOn)),
      effectOn(record.GetBool("effectOn", OptionsManager::defaultEffectOn)),
      camShakeOn(record.GetBool("camShakeOn", OptionsManager::defaultCamShakeOn)),
      audioVolumeValue(record.GetFloat("audioVolumeValue", OptionsManager::defaultAudioVolumeValue)),
      viewRangeValue(record.GetFloat("viewRangeValue", OptionsManager::defaultViewRangeValue)),
      languageIndex(record.GetInt("languageIndex", OptionsManager::defaultLanguageIndex))
{
}

// Types matter as much as names: if viewRangeValue were written with AddInt, GetFloat would no
// longer match it and the default would be loaded instead.
NrbfRecord OptionsData::ToRecord() const
{
    NrbfRecord record{std::string(className)};
    record.AddBool("bgmOn", bgmOn);
    record.AddBool("damageValueTextOn", damageValueTextOn);
    record.AddBool("effectOn", effectOn);
    record.AddBool("camShakeOn", camShakeOn);
    record.AddFloat("audioVolumeValue", audioVolumeValue);
    record.AddFloat("viewRangeValue", viewRangeValue);
    record.AddInt("languageIndex", languageIndex);
    return record;
}
