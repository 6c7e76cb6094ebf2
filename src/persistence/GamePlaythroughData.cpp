/*
 * Carries the play-through count from GamePlaythroughManager into a save record and reads it back
 * out of one, through a table of one row.
 */
#include "persistence/GamePlaythroughData.h"

#include "core/GamePlaythroughManager.h"
#include "persistence/RecordBinding.h"

#include <array>

namespace {

using P = GamePlaythroughData;
using Int = RecordBinding<P>::Field<int32_t>;

constexpr std::array<RecordBinding<P>::Member, 1> members{{
    {"playThroughTime", Int{&P::playThroughTime, &GamePlaythroughManager::playThroughTime}},
}};

constexpr RecordBinding<P> binding{members};

} // namespace

GamePlaythroughData::GamePlaythroughData()
{
    binding.CopyFromLive(*this);
}

// Fills only this object; the manager's count is left as it was.
GamePlaythroughData::GamePlaythroughData(const NrbfRecord& record)
{
    binding.Read(*this, record);
}

NrbfRecord GamePlaythroughData::ToRecord() const
{
    return binding.ToRecord(*this);
}
