/*
 * Keeps a record's members in one flat list and finds them by a linear search on the name. The
 * typed adders share one private Add and the typed getters share one private Get, which builds on
 * Find. A value goes in as a variant, and its stored alternative is what later decides whether a
 * getter may return it.
 */
#include "engine/save/NrbfRecord.h"

#include <algorithm>
#include <utility>

NrbfRecord::NrbfRecord(std::string className, std::string libraryName)
    : className(std::move(className))
    , libraryName(std::move(libraryName))
{
}

void NrbfRecord::AddBool(std::string_view name, bool value)
{
    Add(name, value);
}

void NrbfRecord::AddInt(std::string_view name, int32_t value)
{
    Add(name, value);
}

void NrbfRecord::AddFloat(std::string_view name, float value)
{
    Add(name, value);
}

bool NrbfRecord::GetBool(std::string_view name, bool fallback) const
{
    return Get(name, fallback);
}

int32_t NrbfRecord::GetInt(std::string_view name, int32_t fallback) const
{
    return Get(name, fallback);
}

float NrbfRecord::GetFloat(std::string_view name, float fallback) const
{
    return Get(name, fallback);
}

bool NrbfRecord::Has(std::string_view name) const
{
    return Find(name) != nullptr;
}

const NrbfRecord::Member* NrbfRecord::Find(std::string_view name) const
{
    auto it = std::find_if(members.begin(), members.end(), [name](const Member& m) { return m.name == name; });
    return it == members.end() ? nullptr : &*it;
}

// The replaced member keeps its position: AddInt("hp", 3) followed by AddFloat("hp", 1.5f) leaves
// one Single member where the Int32 stood.
void NrbfRecord::Add(std::string_view name, std::variant<bool, int32_t, float> value)
{
    for (Member& member : members) {
        if (member.name == name) {
            member.value = value;
            return;
        }
    }
    members.push_back({std::string(name), value});
}

template <typename T>
T NrbfRecord::Get(std::string_view name, T fallback) const
{
    const Member* member = Find(name);
    if (member == nullptr)
        return fallback;
    // Only the exact stored type matches and nothing is converted, so GetFloat on an Int32 member
    // gives the fallback.
    const T* value = std::get_if<T>(&member->value);
    return value != nullptr ? *value : fallback;
}
