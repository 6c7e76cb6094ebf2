#pragma once

#include "platform/Component.h"

#include <cstdint>

// The player's options, class-wide so that every part reads them directly. Every change is
// saved at once to "options.fun"; a missing or unreadable file gives the defaults, saved at once.
// Before the first load every value is false or 0.
class OptionsManager : public ComponentOf<OptionsManager> {
public:
    static inline bool bgmOn = false;
    static inline bool damageValueTextOn = false;
    static inline bool effectOn = false;
    static inline bool camShakeOn = false;
    // Sound-effect volume, 0 to 1.
    static inline float audioVolumeValue = 0;
    // Factor on both camera sizes.
    static inline float viewRangeValue = 0;
    // 0 English, 1 Chinese, 2 traditional Chinese.
    static inline int32_t languageIndex = 0;

    static constexpr bool defaultBgmOn = true;
    static constexpr bool defaultDamageValueTextOn = false;
    static constexpr bool defaultEffectOn = true;
    static constexpr bool defaultCamShakeOn = true;
    static constexpr float defaultAudioVolumeValue = 0.75f;
    static constexpr float defaultViewRangeValue = 1;
    static constexpr int32_t defaultLanguageIndex = 1;
    static constexpr int32_t languageCount = 3;

    // Reads "options.fun"; without a readable record resets to the defaults (and saves).
    static void LoadData();
    static void SaveData();
    // Writes the defaults, then saves.
    static void ResetData();
    // A language button: stores the language and relabels every keyed text of the scene, the
    // upgrade nodes and the speed label in the same frame. An index without a language is
    // ignored (logged).
    void LanguageButtonClick(int _languageIndex);

    // Loads the options and selects their language.
    void Awake() override;
};
