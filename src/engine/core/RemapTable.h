#pragma once

#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace handle_detail {

// While a template is copied, which object of the copy stands for each object of the template
// (by registry index). A copy has a handful of objects, so a sorted list beats a hash map: one
// allocation for the whole copy instead of one per object.
class RemapTable {
public:
    void Add(uint32_t from, ObjectRegistry::Id to) { pairs.push_back({from, to}); }
    // Sorts the pairs; lookups are valid from then on.
    void Seal() { std::ranges::sort(pairs, {}, &Pair::from); }
    // The copy's object for template object `from`, or null when `from` is not in the template.
    const ObjectRegistry::Id* Find(uint32_t from) const
    {
        const auto it = std::ranges::lower_bound(pairs, from, {}, &Pair::from);
        return it != pairs.end() && it->from == from ? &it->to : nullptr;
    }

private:
    struct Pair {
        uint32_t from;
        ObjectRegistry::Id to;
    };
    std::vector<Pair> pairs;
};

} // namespace handle_detail
