/*
 * Turns named decibel settings into linear gains for the effect and music channels. SetFloat finds
 * the group behind the name, clamps and remembers the value, then passes the gain to
 * AudioChannels; GetFloat reads the remembered decibels back. Levels are kept per group, so a
 * value set as "volume" also reads back as "effectVolume".
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioChannels.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

constexpr float silentDecibels = -80;
constexpr float loudestDecibels = 20;

// The exposed parameters and the level each one drives. "effectVolume" is the name the options
// panel uses for the effect level; "volume" is the engine's own name for the same level.
const std::map<std::string, AudioGroup>& Parameters()
{
    static const std::map<std::string, AudioGroup> parameters{
        {"volume", AudioGroup::Effects},
        {"effectVolume", AudioGroup::Effects},
        {"musicVolume", AudioGroup::Music},
    };
    return parameters;
}

// A group not set yet has no entry and reads as 0 dB, which matches the gain of 1 AudioChannels
// starts with.
std::map<AudioGroup, float> levels;
std::set<std::string> unknownLogged;

} // namespace

void AudioMixer::SetFloat(const std::string& name, float decibels)
{
    auto parameter = Parameters().find(name);
    if (parameter == Parameters().end()) {
        if (unknownLogged.insert(name).second)
            LogError("audio mixer: no parameter '" + name + "' (known: volume, effectVolume, musicVolume)");
        return;
    }
    // NaN compares false with both limits, so the clamp below would let it through into the stored
    // level.
    if (std::isnan(decibels)) {
        LogError("audio mixer: '" + name + "' set to NaN dB; kept at " + std::to_string(GetFloat(name)) + " dB");
        return;
    }
    decibels = std::clamp(decibels, silentDecibels, loudestDecibels);
    levels[parameter->second] = decibels;
    AudioChannels::SetGroupGain(parameter->second, DecibelsToGain(decibels));
}

float AudioMixer::GetFloat(const std::string& name)
{
    auto parameter = Parameters().find(name);
    if (parameter == Parameters().end())
        return 0;
    auto level = levels.find(parameter->second);
    return level == levels.end() ? 0 : level->second;
}

float AudioMixer::DecibelsToGain(float decibels)
{
    // Without this cut the bottom would still sound faintly, at 0.0001; the negated test also
    // sends NaN to 0. Above it, -20 dB gives 0.1 and 20 dB gives 10.
    if (!(decibels > silentDecibels))
        return 0;
    return std::pow(10.0f, std::min(decibels, loudestDecibels) / 20.0f);
}
