/*
 * Converts the one-time flags between HistoryManager's statics and a save record. The default
 * constructor and ToRecord lead towards the file, the record constructor and CopyToManager back
 * from it.
 */
#include "persistence/HistroryData.h"

#include "persistence/HistoryManager.h"
#include "persistence/RecordBinding.h"

#include <array>

namespace {

using M = HistoryManager;
using H = HistroryData;
using Bool = RecordBinding<H>::Field<bool>;

// The strings are the names in the file. If one changes, older files no longer match it, the flag
// reads as false and its tip or animation counts as not yet shown.
constexpr std::array<RecordBinding<H>::Member, 6> members{{
    {"openingAnimationShowed", Bool{&H::openingAnimationShowed, &M::openingAnimationShowed}},
    {"tipUpgradeWithDiamondShowed", Bool{&H::tipUpgradeWithDiamondShowed, &M::tipUpgraedeWithDiamondShowed}},
    {"tipUpgradeWithGoldShowed", Bool{&H::tipUpgradeWithGoldShowed, &M::tipUpgradeWithGoldShowed}},
    {"tipLunchShipShowed", Bool{&H::tipLunchShipShowed, &M::tipLunchShipShowed}},
    {"tipChangeGameSpeedShowed", Bool{&H::tipChangeGameSpeedShowed, &M::tipChangeGameSpeedShowed}},
    {"tipSkipAnimationShowed", Bool{&H::tipSkipAnimationShowed, &M::tipSkipAnimationShowed}},
}};

constexpr RecordBinding<H> binding{members};

} // namespace

HistroryData::HistroryData()
{
    binding.CopyFromLive(*this);
}

HistroryData::HistroryData(const NrbfRecord& record)
{
    binding.Read(*this, record);
}

NrbfRecord HistroryData::ToRecord() const
{
    return binding.ToRecord(*this);
}

void HistroryData::CopyToManager() const
{
    binding.CopyToLive(*this);
}
