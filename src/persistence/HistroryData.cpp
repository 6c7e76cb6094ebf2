/*
 * Carries the flags between HistoryManager's statics and a save record. The default constructor
 * takes a snapshot, ToRecord turns it into named members, and the record constructor reverses
 * that. Later changes to the statics do not reach an existing object.
 */
#include "persistence/HistroryData.h"

#include "persistence/HistoryManager.h"

#include <string>

HistroryData::HistroryData()
    : openingAnimationShowed(HistoryManager::openingAnimationShowed),
      tipUpgradeWithDiamondShowed(HistoryManager::tipUpgraedeWithDiamondShowed),
      tipUpgradeWithGoldShowed(HistoryManager::tipUpgradeWithGoldShowed),
      tipLunchShipShowed(HistoryManager::tipLunchShipShowed),
      tipChangeGameSpeedShowed(HistoryManager::tipChangeGameSpeedShowed),
      tipSkipAnimationShowed(HistoryManager::tipSkipAnimationShowed)
{
}

// These strings are the keys stored in the file, so each must match its counterpart in ToRecord;
// after renaming one, older files would read as false for that flag.
HistroryData::HistroryData(const NrbfRecord& record)
    : openingAnimationShowed(record.GetBool("openingAnimationShowed", false)),
      tipUpgradeWithDiamondShowed(record.GetBool("tipUpgradeWithDiamondShowed", false)),
      tipUpgradeWithGoldShowed(record.GetBool("tipUpgradeWithGoldShowed", false)),
      tipLunchShipShowed(record.GetBool("tipLunchShipShowed", false)),
      tipChangeGameSpeedShowed(record.GetBool("tipChangeGameSpeedShowed", false)),
      tipSkipAnimationShowed(record.GetBool("tipSkipAnimationShowed", false))
{
}

NrbfRecord HistroryData::ToRecord() const
{
    // The class name is checked on loading, so changing it would make existing files count as
    // foreign.
    NrbfRecord record{std::string(className)};
    record.AddBool("openingAnimationShowed", openingAnimationShowed);
    record.AddBool("tipUpgradeWithDiamondShowed", tipUpgradeWithDiamondShowed);
    record.AddBool("tipUpgradeWithGoldShowed", tipUpgradeWithGoldShowed);
    record.AddBool("tipLunchShipShowed", tipLunchShipShowed);
    record.AddBool("tipChangeGameSpeedShowed", tipChangeGameSpeedShowed);
    record.AddBool("tipSkipAnimationShowed", tipSkipAnimationShowed);
    return record;
}
