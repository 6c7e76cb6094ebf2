/*
 * Moves the play-through count between GamePlaythroughManager and a save record; the string
 * "playThroughTime" must stay the same in the reading constructor and in ToRecord.
 */
#include "persistence/GamePlaythroughData.h"

#include "core/GamePlaythroughManager.h"

#include <string>

GamePlaythroughData::GamePlaythroughData() : playThroughTime(GamePlaythroughManager::playThroughTime) {}

GamePlaythroughData::GamePlaythroughData(const NrbfRecord& record)
    : playThroughTime(record.GetInt("playThroughTime", 0))
{
}

NrbfRecord GamePlaythroughData::ToRecord() const
{
    NrbfRecord record{std::string(className)};
    record.AddInt("playThroughTime", playThroughTime);
    return record;
}
