/*
 * Cuts an upgrade's value down to a whole count within its limit and logs when a limit takes
 * effect.
 */
#include "core/UpgradeLimit.h"

#include "core/DataManager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

int32_t UpgradeLimit::Count(std::string_view key)
{
    const double wanted = std::trunc(double{DataManager::getCurrentValueByString(key)});
    const auto limit = std::find_if(std::begin(limits), std::end(limits), [key](const Limit& l) { return l.key == key; });
    const int32_t most = limit != std::end(limits) ? limit->most : std::numeric_limits<int32_t>::max();
    // The fraction is already cut off and negatives become 0: for "gunCatapult", 7.9 gives 7,
    // while 35 goes on to the report and returns 20.
    if (wanted <= most)
        return static_cast<int32_t>(std::max(wanted, 0.0));
    // Reported once per value, so a hostile save says it once rather than at every shot.
    static std::map<std::string, double, std::less<>> reported;
    // Only the last reported value is kept for each key, so a changed value is logged again.
    auto [at, fresh] = reported.try_emplace(std::string(key), wanted);
    if (fresh || at->second != wanted) {
        at->second = wanted;
        LogInfo("upgrade \"" + std::string(key) + "\" asks for " + std::to_string(static_cast<int64_t>(wanted)) +
                " at a time; the game takes " + std::to_string(most));
    }
    return most;
}
