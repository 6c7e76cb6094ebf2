#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

class Monster;

// A snapshot of the live monsters for the weapons' questions within one fixed step: one flat
// array of monsters and their world positions in list order, and a uniform grid over them so
// that neighbour questions (closest monster, monsters within a radius) look at a few cells
// instead of every monster. Whether a monster is still available is read live, so a monster
// killed earlier in the step drops out at once.
class MonsterQueryIndex {
public:
    struct Entry {
        Monster* monster;
        Vector3 position;
        // Distance from the battlefield centre.
        float distance;
    };

    // Takes the monsters and their positions now; `range` is the gun range (the edge of view).
    void Rebuild(const std::vector<Monster*>& monsters, float range);

    const std::vector<Entry>& entries() const { return items; }
    // In view: available and closer to the centre than the gun range.
    bool InView(uint32_t index) const;
    // Index of the monster in view nearest to `pos` (the earlier one on a tie) that `skip` does
    // not mark (empty: none skipped), or -1.
    int64_t Closest(Vector3 pos, const std::vector<char>& skip) const;
    // Index of the monster other than `other` nearest to `pos`, in view or not, available or not
    // (by squared distance; the earlier one on a tie), or -1; -1 too when fewer than two are listed.
    int64_t ClosestOther(Vector3 pos, const Monster* other) const;
    // Indexes, in list order, of the monsters closer than `radius` to `pos`; in view only if asked.
    void Near(Vector3 pos, float radius, bool inViewOnly, std::vector<uint32_t>& out) const;

private:
    void BuildGrid();
    // Looks at the cells around `pos` ring by ring, each item through `consider`, until
    // `enough(k)` says no cell beyond ring k can matter or every cell has been seen; every item
    // when `pos` is not a finite point.
    template <class Consider, class Enough>
    void WalkRings(Vector3 pos, Consider consider, Enough enough) const;
    int64_t CellX(float x) const;
    int64_t CellZ(float z) const;

    std::vector<Entry> items;
    float viewRange = 0;
    // Monsters closer to the centre than viewRange at the snapshot: the only ones that can be in view.
    size_t inRange = 0;
    // No monster stands at an infinite or undefined point.
    bool allFinite = true;
    bool gridBuilt = false;
    float cellSize = 1;
    float minX = 0;
    float minZ = 0;
    int64_t columns = 0;
    int64_t rows = 0;
    // Compressed cells: the items of cell c are cellItems[cellStart[c] .. cellStart[c + 1]).
    std::vector<uint32_t> cellStart;
    std::vector<uint32_t> cellItems;
};
