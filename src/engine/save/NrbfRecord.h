#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One saved object as the MS-NRBF save files hold it: a class name, the display name of the code
// library the class belongs to, and the members in declaration order. Save records only use
// Boolean, Int32 and Single members, so those are the only kinds a record can hold.
class NrbfRecord {
public:
    enum class MemberType : uint8_t { Boolean, Int32, Single };

    struct Member {
        std::string name;
        std::variant<bool, int32_t, float> value;

        MemberType Type() const { return static_cast<MemberType>(value.index()); }
        bool operator==(const Member&) const = default;
    };

    // The display name of the game's code library; a .NET reader resolves the class through it.
    static constexpr std::string_view defaultLibraryName =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    NrbfRecord() = default;
    explicit NrbfRecord(std::string className, std::string libraryName = std::string(defaultLibraryName));

    // Appends a member; a member of the same name already present is replaced in place (value and
    // type), so member names stay unique and the order stays the order of first addition.
    void AddBool(std::string_view name, bool value);
    void AddInt(std::string_view name, int32_t value);
    void AddFloat(std::string_view name, float value);

    // The member's value, or the fallback when the member is missing or holds another type: a
    // record from an older or foreign build loads with defaults instead of failing.
    bool GetBool(std::string_view name, bool fallback) const;
    int32_t GetInt(std::string_view name, int32_t fallback) const;
    float GetFloat(std::string_view name, float fallback) const;

    bool Has(std::string_view name) const;
    // The member of that name, or null; the pointer is valid until the members change.
    const Member* Find(std::string_view name) const;

    bool operator==(const NrbfRecord&) const = default;

    std::string className;
    std::string libraryName = std::string(defaultLibraryName);
    std::vector<Member> members;

private:
    void Add(std::string_view name, std::variant<bool, int32_t, float> value);
    template <typename T>
    T Get(std::string_view name, T fallback) const;
};
