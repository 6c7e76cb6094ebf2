/*
 * Picks a relic card by its name's index in a fixed list, where the lower index wins.
 */
#include "autoplay/RelicChoice.h"

#include <algorithm>

const std::array<std::string_view, 14> RelicChoice::preference = {
    "goldBullet", "anchor",   "hammer",       "hourglass",    "superBattery",     "topLaser",  "stunedMissileLuncher",
    "shuriken",   "mushroomBomb", "energyShield", "bronzeScales", "moreMonsterValue", "supplyBox", "oldDiamond"};

size_t RelicChoice::Rank(std::string_view relicName)
{
    return static_cast<size_t>(std::find(preference.begin(), preference.end(), relicName) - preference.begin());
}

int RelicChoice::Best(const std::vector<std::string>& dealt)
{
    int best = -1;
    // Starting past the last rank with a strict comparison rejects unlisted names; "mushroomBomb"
    // (8) followed by "anchor" (1) gives card 1.
    size_t bestRank = preference.size();
    for (size_t i = 0; i < dealt.size(); ++i)
        if (const size_t rank = Rank(dealt[i]); rank < bestRank) {
            bestRank = rank;
            best = static_cast<int>(i);
        }
    return best;
}
