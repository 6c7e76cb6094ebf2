#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

class OptionPanel;
class Slider;
class Text;
class Toggle;

// The player's options, class-wide so that every part reads them directly. Every change is
// saved at once to "options.fun"; a missing or unreadable file gives the defaults in the system's
// language (a first start), saved at once.
// Before the first load every value is false or 0. The holder sits with the managers (so the
// options are loaded before anything reads them) and works the widgets of the options panel.
class OptionsManager : public ComponentOf<OptionsManager> {
public:
    static inline bool bgmOn = false;
    static inline bool damageValueTextOn = false;
    static inline bool effectOn = false;
    static inline bool camShakeOn = false;
    // Sound-effect volume, 0 to 1.
    static inline float audioVolumeValue = 0;
    // Factor on both camera sizes, within the view-range slider's range.
    static inline float viewRangeValue = 0;
    // 0 English, 1 Chinese, 2 traditional Chinese.
    static inline int32_t languageIndex = 0;

    static constexpr bool defaultBgmOn = true;
    static constexpr bool defaultDamageValueTextOn = false;
    static constexpr bool defaultEffectOn = true;
    static constexpr bool defaultCamShakeOn = true;
    static constexpr float defaultAudioVolumeValue = 0.75f;
    static constexpr float defaultViewRangeValue = 1;
    // The language of a stored index that names none (a first start asks the system instead).
    static constexpr int32_t defaultLanguageIndex = 1;
    static constexpr int32_t languageCount = 3;
    // The view-range slider's range: a closer or a wider look than the authored framing.
    static constexpr float minViewRangeValue = 0.7f;
    static constexpr float maxViewRangeValue = 1.5f;
    // The mixer's effect level runs linearly from silent at volume 0 to this boost at volume 1.
    static constexpr float silentDecibels = -80;
    static constexpr float decibelsPerVolume = 100;

    // The widgets of the options panel (any may be missing).
    Handle<Toggle> bgmOnToggle;
    Handle<Toggle> damageValueTextOnToggle;
    Handle<Toggle> effectOnToggle;
    Handle<Toggle> camShakeOnToggle;
    Handle<Slider> audioVolumeValueSlider;
    Handle<Slider> viewRangeValueSlider;
    // One label per language button, by language index.
    std::vector<Handle<Text>> languageTexts;
    // The panel the widgets sit on; the erase button closes it.
    Handle<OptionPanel> optionPanel;

    // Reads "options.fun"; without a readable record (a first start) takes the system's
    // language (LanguageManager::LanguageIndexForLocales, logged) and resets the rest (and saves).
    static void LoadData();
    static void SaveData();
    // Writes the defaults of every option but the language, then saves: erasing the progress or
    // setting out on a new voyage keeps the language the player reads.
    static void ResetData();
    // The mixer's "effectVolume" in decibels for a volume (clamped to 0..1): 0.75 gives -5 dB.
    static float EffectDecibels(float volume);
    // Sets the mixer's "effectVolume" from the effect volume.
    static void SetAudioMixer();

    // Shows the current values on the widgets (without calling their handlers) and marks the
    // chosen language's label yellow, the others white.
    void UpdateToggles();
    void BGMToggleClick(bool isOn);
    void DamageValueTextToggleClick(bool isOn);
    void EffectToggleClick(bool isOn);
    void CamShakeToggleClick(bool isOn);
    void AudioValueSliderChange(float value);
    // Stores the view range (kept within the slider's range) and re-frames the camera.
    void ViewRangeSliderChange(float value);
    // A language button: stores the language and relabels every keyed text of the scene, the
    // upgrade nodes and the speed label in the same frame. An index without a language is
    // ignored (logged).
    void LanguageButtonClick(int _languageIndex);
    // Opens the erase confirmation over the options panel's parent and closes the options panel.
    void EmptyDataButtonClick();
    void QuitButtonClick();

    // Loads the options, selects their language and shows them on the widgets.
    void Awake() override;
    // The first activation sets the mixer's effect level.
    void Start() override;
};
