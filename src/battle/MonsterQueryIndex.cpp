#include "battle/MonsterQueryIndex.h"

#include "battle/Monster.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
// The grid has at most this many cells a side, and cells are never smaller than minCell.
constexpr int64_t maxCellsPerSide = 128;
constexpr float minCell = 0.5f;
// Rounding slack of the ring search's distance bound.
constexpr float boundSlack = 1e-3f;
}

void MonsterQueryIndex::Rebuild(const std::vector<Monster*>& monsters, float range)
{
    viewRange = range;
    gridBuilt = false;
    inRange = 0;
    allFinite = true;
    items.clear();
    items.reserve(monsters.size());
    for (Monster* m : monsters) {
        const Vector3 p = m->transform().position();
        items.push_back({m, p, p.magnitude()});
        if (items.back().distance < range)
            ++inRange;
        allFinite = allFinite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    }
}

bool MonsterQueryIndex::InView(uint32_t index) const
{
    const Entry& e = items[index];
    return e.monster->avaliable && e.distance < viewRange;
}

int64_t MonsterQueryIndex::CellX(float x) const
{
    // Rounding down, not towards zero, keeps a point just left of the grid out of column 0: -0.3
    // becomes -1.
    return static_cast<int64_t>(std::floor((x - minX) / cellSize));
}

int64_t MonsterQueryIndex::CellZ(float z) const
{
    return static_cast<int64_t>(std::floor((z - minZ) / cellSize));
}

void MonsterQueryIndex::BuildGrid()
{
    gridBuilt = true;
    // These zeros stay when no position is finite, which gives a grid of a single cell.
    float maxX = 0, maxZ = 0;
    minX = minZ = 0;
    bool first = true;
    for (const Entry& e : items) {
        if (!std::isfinite(e.position.x) || !std::isfinite(e.position.z))
            continue;
        if (first) {
            minX = maxX = e.position.x;
            minZ = maxZ = e.position.z;
            first = false;
        }
        minX = std::min(minX, e.position.x);
        maxX = std::max(maxX, e.position.x);
        minZ = std::min(minZ, e.position.z);
        maxZ = std::max(maxZ, e.position.z);
    }
    const float extent = std::max(maxX - minX, maxZ - minZ);
    // Dividing by one less than the limit leaves room for the far edge: an extent of 254 gives
    // cells of 2, and the edge falls in column 127, the last of 128.
    cellSize = std::max(minCell, extent / static_cast<float>(maxCellsPerSide - 1));
    columns = CellX(maxX) + 1;
    rows = CellZ(maxZ) + 1;
    cellStart.assign(static_cast<size_t>(columns * rows + 1), 0);
    auto cellOf = [this](const Entry& e) -> int64_t {
        if (!std::isfinite(e.position.x) || !std::isfinite(e.position.z))
            return 0; // checked by distance anyway; any cell will do
        return std::clamp<int64_t>(CellZ(e.position.z), 0, rows - 1) * columns +
               std::clamp<int64_t>(CellX(e.position.x), 0, columns - 1);
    };
    // A counting sort, with each count stored one slot late: cells holding 2, 0 and 1 items give
    // 0, 2, 0, 1, and the running sum turns that into the starts 0, 2, 2, 3.
    for (const Entry& e : items)
        ++cellStart[static_cast<size_t>(cellOf(e)) + 1];
    for (size_t c = 1; c < cellStart.size(); ++c)
        cellStart[c] += cellStart[c - 1];
    cellItems.resize(items.size());
    // The next free place of each cell, kept as a copy because cellStart must keep the starts.
    std::vector<uint32_t> fill(cellStart.begin(), cellStart.end() - 1);
    for (uint32_t i = 0; i < items.size(); ++i)
        cellItems[fill[static_cast<size_t>(cellOf(items[i]))]++] = i;
}

template <class Consider, class Enough>
void MonsterQueryIndex::WalkRings(Vector3 pos, Consider consider, Enough enough) const
{
    if (!gridBuilt)
        const_cast<MonsterQueryIndex*>(this)->BuildGrid();
    if (!std::isfinite(pos.x) || !std::isfinite(pos.z)) {
        for (uint32_t i = 0; i < items.size(); ++i)
            consider(i);
        return;
    }
    const int64_t cx = std::clamp<int64_t>(CellX(pos.x), -columns - 1, 2 * columns + 1);
    const int64_t cz = std::clamp<int64_t>(CellZ(pos.z), -rows - 1, 2 * rows + 1);
    auto visit = [&](int64_t x, int64_t z) {
        if (x < 0 || z < 0 || x >= columns || z >= rows)
            return;
        const size_t c = static_cast<size_t>(z * columns + x);
        for (uint32_t k = cellStart[c]; k < cellStart[c + 1]; ++k)
            consider(cellItems[k]);
    };
    for (int64_t k = 0;; ++k) {
        if (k == 0) {
            visit(cx, cz);
        } else {
            for (int64_t x = cx - k; x <= cx + k; ++x) {
                visit(x, cz - k);
                visit(x, cz + k);
            }
            for (int64_t z = cz - k + 1; z <= cz + k - 1; ++z) {
                visit(cx - k, z);
                visit(cx + k, z);
            }
        }
        if (enough(k))
            return;
        if (cx - k <= 0 && cz - k <= 0 && cx + k >= columns - 1 && cz + k >= rows - 1)
            return;
    }
}

int64_t MonsterQueryIndex::Closest(Vector3 pos, const std::vector<char>& skip) const
{
    // Only a monster inside the range can be in view: with none there, no cell needs a look.
    if (inRange == 0)
        return -1;
    int64_t best = -1;
    float bestDistance = 0;
    size_t seenInRange = 0;
    auto consider = [&](uint32_t i) {
        if (items[i].distance < viewRange)
            ++seenInRange;
        if ((!skip.empty() && skip[i]) || !InView(i))
            return;
        // Compared as distances, not squares: two squares a rounding step apart can give the
        // same distance, and then the earlier monster must win.
        const float d = Vector3::Distance(items[i].position, pos);
        if (!std::isfinite(d))
            return;
        if (best < 0 || d < bestDistance || (d == bestDistance && i < best)) {
            best = i;
            bestDistance = d;
        }
    };
    WalkRings(pos, consider, [&](int64_t k) {
        // Every cell of the next ring is at least k cells away from the query's cell; and once
        // every monster that could be in view has been looked at, the empty rest is skipped.
        return (best >= 0 && bestDistance + boundSlack < static_cast<float>(k) * cellSize) || seenInRange == inRange;
    });
    return best;
}

int64_t MonsterQueryIndex::ClosestOther(Vector3 pos, const Monster* other) const
{
    if (items.size() < 2)
        return -1;
    int64_t best = -1;
    float bestSquare = 0;
    auto consider = [&](uint32_t i) {
        if (items[i].monster == other)
            return;
        const float d = (items[i].position - pos).sqrMagnitude();
        if (best < 0 || d < bestSquare || (d == bestSquare && i < best)) {
            best = i;
            bestSquare = d;
        }
    };
    // A monster off the map (or a square that overflows) has no place in the rings: then every
    // monster is looked at in list order, the first one seen winning what cannot be compared.
    if (!allFinite || !std::isfinite(pos.sqrMagnitude())) {
        for (uint32_t i = 0; i < items.size(); ++i)
            consider(i);
        return best;
    }
    WalkRings(pos, consider, [&](int64_t k) {
        const float bound = static_cast<float>(k) * cellSize;
        return best >= 0 && std::sqrt(bestSquare) + boundSlack < bound;
    });
    return best;
}

void MonsterQueryIndex::Near(Vector3 pos, float radius, bool inViewOnly, std::vector<uint32_t>& out) const
{
    out.clear();
    // Written as a negation so that a NaN radius is turned away as well.
    if (items.empty() || !(radius > 0))
        return;
    if (!gridBuilt)
        const_cast<MonsterQueryIndex*>(this)->BuildGrid();
    auto consider = [&](uint32_t i) {
        if ((inViewOnly && !InView(i)) || !(Vector3::Distance(items[i].position, pos) < radius))
            return;
        out.push_back(i);
    };
    if (!std::isfinite(pos.x) || !std::isfinite(pos.z) || !std::isfinite(radius)) {
        for (uint32_t i = 0; i < items.size(); ++i)
            consider(i);
        return;
    }
    // A circle wholly beside the grid gives an empty range, such as 12 to 9, and the loops do
    // nothing.
    const int64_t x0 = std::max<int64_t>(0, CellX(pos.x - radius));
    const int64_t x1 = std::min<int64_t>(columns - 1, CellX(pos.x + radius));
    const int64_t z0 = std::max<int64_t>(0, CellZ(pos.z - radius));
    const int64_t z1 = std::min<int64_t>(rows - 1, CellZ(pos.z + radius));
    for (int64_t z = z0; z <= z1; ++z) {
        for (int64_t x = x0; x <= x1; ++x) {
            const size_t c = static_cast<size_t>(z * columns + x);
            for (uint32_t k = cellStart[c]; k < cellStart[c + 1]; ++k)
                consider(cellItems[k]);
        }
    }
    // Cells were read row by row, so the indexes are not yet in list order.
    std::sort(out.begin(), out.end());
}
