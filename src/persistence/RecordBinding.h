#pragma once

#include "engine/save/NrbfRecord.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// How a save record class `Data` maps onto its file: one row per member, in the saved order,
// naming the member in the file, the record's field and the live field (a manager's or the
// catalogue's) that it copies. Each record keeps its table beside its own code; the copying,
// reading and writing are written once here.
template <class Data>
class RecordBinding {
public:
    template <class T>
    struct Field {
        T Data::*field;
        T* live;
        // What a file without the member (or with it of another type) gives; without one the
        // record's field keeps its initial value.
        const T* fallback = nullptr;
    };
    struct Member {
        std::string_view name;
        std::variant<Field<bool>, Field<int32_t>, Field<float>> field;
    };

    constexpr explicit RecordBinding(std::span<const Member> members) : members(members) {}

    void CopyFromLive(Data& data) const
    {
        ForEach([&](std::string_view, const auto& f) { data.*f.field = *f.live; });
    }

    void CopyToLive(const Data& data) const
    {
        ForEach([&](std::string_view, const auto& f) { *f.live = data.*f.field; });
    }

    void Read(Data& data, const NrbfRecord& record) const
    {
        ForEach([&](std::string_view name, const auto& f) {
            data.*f.field = Get(record, name, f.fallback ? *f.fallback : data.*f.field);
        });
    }

    NrbfRecord ToRecord(const Data& data) const
    {
        NrbfRecord record{std::string(Data::className)};
        ForEach([&](std::string_view name, const auto& f) { Add(record, name, data.*f.field); });
        return record;
    }

private:
    static bool Get(const NrbfRecord& r, std::string_view name, bool missing) { return r.GetBool(name, missing); }
    static int32_t Get(const NrbfRecord& r, std::string_view name, int32_t missing) { return r.GetInt(name, missing); }
    static float Get(const NrbfRecord& r, std::string_view name, float missing) { return r.GetFloat(name, missing); }
    static void Add(NrbfRecord& r, std::string_view name, bool value) { r.AddBool(name, value); }
    static void Add(NrbfRecord& r, std::string_view name, int32_t value) { r.AddInt(name, value); }
    static void Add(NrbfRecord& r, std::string_view name, float value) { r.AddFloat(name, value); }

    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const Member& member : members)
            std::visit([&](const auto& f) { visit(member.name, f); }, member.field);
    }

    std::span<const Member> members;
};
