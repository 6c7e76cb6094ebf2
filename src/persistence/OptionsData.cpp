/*
 * Converts the player options between OptionsManager's statics and a save record, using one table
 * for both directions.
 */
#include "persistence/OptionsData.h"

#include "options/OptionsManager.h"
#include "persistence/RecordBinding.h"

#include <array>

namespace {

using M = OptionsManager;
using O = OptionsData;
using Bool = RecordBinding<O>::Field<bool>;
using Float = RecordBinding<O>::Field<float>;
using Int = RecordBinding<O>::Field<int32_t>;

// The third pointer in each row is the default for a member the file lacks. Without it, Read would
// fall back on the field's initial value, so a missing audioVolumeValue would load as 0.
constexpr std::array<RecordBinding<O>::Member, 7> members{{
    {"bgmOn", Bool{&O::bgmOn, &M::bgmOn, &M::defaultBgmOn}},
    {"damageValueTextOn", Bool{&O::damageValueTextOn, &M::damageValueTextOn, &M::defaultDamageValueTextOn}},
    {"effectOn", Bool{&O::effectOn, &M::effectOn, &M::defaultEffectOn}},
    {"camShakeOn", Bool{&O::camShakeOn, &M::camShakeOn, &M::defaultCamShakeOn}},
    {"audioVolumeValue", Float{&O::audioVolumeValue, &M::audioVolumeValue, &M::defaultAudioVolumeValue}},
    {"viewRangeValue", Float{&O::viewRangeValue, &M::viewRangeValue, &M::defaultViewRangeValue}},
    {"languageIndex", Int{&O::languageIndex, &M::languageIndex, &M::defaultLanguageIndex}},
}};

constexpr RecordBinding<O> binding{members};

} // namespace

OptionsData::OptionsData()
{
    binding.CopyFromLive(*this);
}

// The values stay in this object; OptionsManager is not changed here.
OptionsData::OptionsData(const NrbfRecord& record)
{
    binding.Read(*this, record);
}

NrbfRecord OptionsData::ToRecord() const
{
    return binding.ToRecord(*this);
}
