/*
 * Parses one saved record from bytes and accepts a single narrow layout: stream header, one
 * library, one class whose members are Boolean, Int32 or Single, and an end marker with nothing
 * after it. ReadStream pulls the fields through a Cursor in stream order, with all names first,
 * then all types, then all values, and fills the record as it goes. The cursor keeps the first
 * failure as text, and the Read functions turn that into an empty result with a reason.
 */
#include "engine/save/NrbfReader.h"

#include "engine/save/NrbfFormat.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Smallest encoding of one member: a one-byte name length, its binary type, its primitive type
// and a one-byte value. Bounds the member count by the bytes present before anything is reserved.
constexpr size_t minBytesPerMember = 4;

// Reads little-endian fields front to back; every read checks the bytes left and the first
// failure stops the cursor with a reason naming the field and the offset of its first byte.
class Cursor {
public:
    // Only a view is kept, so the bytes must outlive the cursor and the texts that String hands
    // out.
    explicit Cursor(std::span<const uint8_t> bytes)
        : bytes(bytes)
    {
    }

    bool Failed() const { return !reason.empty(); }
    const std::string& Reason() const { return reason; }
    size_t Left() const { return bytes.size() - offset; }

    size_t Offset() const { return offset; }

    // Fails at the start of the field read last.
    bool Fail(const std::string& why) { return FailAt(fieldStart, why); }

    // Later failures do not replace the first reason. The result is false in every case, so a
    // caller can return it directly.
    bool FailAt(size_t at, const std::string& why)
    {
        if (reason.empty())
            reason = why + " at byte " + std::to_string(at);
        return false;
    }

    // On failure neither the value nor the offset changes. The field start is set before the
    // check, so that the reason points at the field that was cut short.
    bool Byte(uint8_t& value, const char* what)
    {
        fieldStart = offset;
        if (Failed() || Left() < 1)
            return Fail(std::string("data ends inside the ") + what);
        value = bytes[offset++];
        return true;
    }

    bool Int32(int32_t& value, const char* what)
    {
        fieldStart = offset;
        if (Failed() || Left() < 4)
            return Fail(std::string("data ends inside the ") + what);
        uint32_t bits = 0;
        // Lowest byte first: 2A 01 00 00 gives 42 + 256 = 298. Each byte is widened to unsigned
        // before the shift, so the top one cannot run into a sign bit.
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
        offset += 4;
        value = static_cast<int32_t>(bits);
        return true;
    }

    // The type of the wanted value picks the overload and with it how many bytes are consumed, one
    // here and four for int32_t. Changing the type of a format constant would therefore shift
    // every field after it.
    bool Expect(uint8_t wanted, const char* what)
    {
        uint8_t value = 0;
        if (!Byte(value, what))
            return false;
        if (value != wanted)
            return Fail(std::string("expected ") + what + " (" + std::to_string(wanted) + "), found "
                + std::to_string(value));
        return true;
    }

    bool Expect(int32_t wanted, const char* what)
    {
        int32_t value = 0;
        if (!Int32(value, what))
            return false;
        if (value != wanted)
            return Fail(std::string(what) + " is " + std::to_string(value) + ", expected " + std::to_string(wanted));
        return true;
    }

    // LengthPrefixedString: at most five 7-bit groups encoding a length below 2^31; the text
    // stays a view into the input.
    bool String(std::string_view& text, const char* what)
    {
        // Each Byte call moves the field start, so the position of the length prefix is kept here
        // for the messages below.
        const size_t start = offset;
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            uint8_t part = 0;
            if (!Byte(part, what))
                return false;
            // The fifth group supplies bits 28 to 30, so it may be at most 7. That also rules out
            // its continuation bit, which guarantees that the loop ends.
            if (group == 4 && part > 0x07)
                return FailAt(start, std::string("length of the ") + what + " exceeds 2^31 - 1");
            // The low group comes first: AC 02 gives 44 + (2 << 7) = 300.
            length |= static_cast<uint32_t>(part & 0x7F) << (7 * group);
            if ((part & 0x80) == 0)
                break;
        }
        // Must precede the view below, which would otherwise reach past the input. A text that
        // uses up exactly the bytes left is allowed.
        if (length > Left())
            return FailAt(start, std::string("length of the ") + what + " (" + std::to_string(length) + ") exceeds the "
                + std::to_string(Left()) + " bytes left");
        text = std::string_view(reinterpret_cast<const char*>(bytes.data() + offset), length);
        offset += length;
        return true;
    }

private:
    std::span<const uint8_t> bytes;
    size_t offset = 0;
    size_t fieldStart = 0;
    std::string reason;
};

// Needs the member's type to be set already, because the value bytes carry no type of their own.
bool ReadValue(Cursor& in, NrbfRecord::Member& member)
{
    if (member.Type() == NrbfRecord::MemberType::Boolean) {
        uint8_t flag = 0;
        if (!in.Byte(flag, "Boolean value"))
            return false;
        if (flag > 1)
            return in.Fail("Boolean value " + std::to_string(flag) + " of " + NrbfReader::Quoted(member.name)
                + " is neither 0 nor 1");
        member.value = flag == 1;
        return true;
    }
    int32_t bits = 0;
    if (!in.Int32(bits, "Int32 or Single value"))
        return false;
    // Both types take four bytes. For Single the bits are reinterpreted, not converted: 0x3F800000
    // becomes 1.0.
    if (member.Type() == NrbfRecord::MemberType::Int32)
        member.value = bits;
    else
        member.value = std::bit_cast<float>(bits);
    return true;
}

// The order of the reads is the layout itself, and the || chains stop at the first field that
// fails. After a failure the record may be half filled, so the caller must discard it.
bool ReadStream(Cursor& in, NrbfRecord& record)
{
    // Any root id is accepted here, but the class record must repeat it. The library id is matched
    // in the same way after the member types.
    int32_t rootId = 0;
    if (!in.Expect(NrbfFormat::recordSerializationHeader, "stream header record") || !in.Int32(rootId, "root id")
        || !in.Expect(NrbfFormat::noHeaders, "header id") || !in.Expect(NrbfFormat::majorVersion, "major version")
        || !in.Expect(NrbfFormat::minorVersion, "minor version"))
        return false;

    int32_t libraryId = 0;
    std::string_view libraryName;
    if (!in.Expect(NrbfFormat::recordBinaryLibrary, "library record") || !in.Int32(libraryId, "library id")
        || !in.String(libraryName, "library name"))
        return false;

    std::string_view className;
    int32_t memberCount = 0;
    if (!in.Expect(NrbfFormat::recordClassWithMembersAndTypes, "class record with members and types")
        || !in.Expect(rootId, "object id of the class record") || !in.String(className, "class name")
        || !in.Int32(memberCount, "member count"))
        return false;
    // The sign is checked first, since a negative count would become huge as size_t. Dividing the
    // bytes left avoids an overflowing product: 40 bytes allow at most 10 members.
    if (memberCount < 0 || static_cast<size_t>(memberCount) > in.Left() / minBytesPerMember)
        return in.Fail("member count " + std::to_string(memberCount) + " does not fit the " + std::to_string(in.Left())
            + " bytes left");

    record.className = std::string(className);
    record.libraryName = std::string(libraryName);
    record.members.resize(static_cast<size_t>(memberCount));
    // Each name with the offset it starts at, so that a repeated name is reported where it repeats.
    std::vector<std::pair<std::string_view, size_t>> names;
    // The names are views into the input, not into the record's own strings.
    names.reserve(record.members.size());
    for (NrbfRecord::Member& member : record.members) {
        const size_t at = in.Offset();
        std::string_view name;
        if (!in.String(name, "member name"))
            return false;
        member.name = std::string(name);
        names.emplace_back(name, at);
    }
    // Sorting puts equal names side by side, ordered by offset, so the second of a pair is the
    // repeat: a name at 60 and 90 is reported at 90. The members themselves stay in stream order,
    // which the type and value passes depend on.
    std::sort(names.begin(), names.end());
    auto twice = std::adjacent_find(
        names.begin(), names.end(), [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twice != names.end())
        return in.FailAt(
            std::next(twice)->second, "member name " + NrbfReader::Quoted(twice->first) + " appears twice");
    // The binary types of all members come before the first primitive type, so the two cannot be
    // read in one loop.
    for (size_t i = 0; i < record.members.size(); ++i) {
        if (!in.Expect(NrbfFormat::binaryTypePrimitive, "primitive binary type"))
            return false;
    }
    // The type pass sets each member's value to a zero of its type; the value pass fills it in.
    for (NrbfRecord::Member& member : record.members) {
        uint8_t primitiveType = 0;
        if (!in.Byte(primitiveType, "primitive type"))
            return false;
        switch (primitiveType) {
        case NrbfFormat::primitiveBoolean:
            member.value = false;
            break;
        case NrbfFormat::primitiveInt32:
            member.value = int32_t{0};
            break;
        case NrbfFormat::primitiveSingle:
            member.value = 0.0f;
            break;
        default:
            return in.Fail("primitive type " + std::to_string(primitiveType) + " of " + NrbfReader::Quoted(member.name)
                + " is not Boolean, Int32 or Single");
        }
    }
    if (!in.Expect(libraryId, "library id of the class record"))
        return false;

    for (NrbfRecord::Member& member : record.members) {
        if (!ReadValue(in, member))
            return false;
    }

    if (!in.Expect(NrbfFormat::recordMessageEnd, "message end record"))
        return false;
    if (in.Left() != 0)
        return in.FailAt(in.Offset(), std::to_string(in.Left()) + " bytes follow the message end");
    return true;
}

}

// Makes a name from the input fit for a message. Quotes, backslashes and bytes outside printable
// ASCII become \x and two hex digits, so C3 A9 shows as \xC3\xA9. The limit counts input bytes, so
// the escaped text can be up to four times as long.
std::string NrbfReader::Quoted(std::string_view name)
{
    constexpr size_t maxShown = 48;
    constexpr char hex[] = "0123456789abcdef";
    std::string shown = "\"";
    for (char c : name.substr(0, maxShown)) {
        // A plain char may be negative, which would break both the range test and the index into
        // the digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 0x0F];
        }
    }
    if (name.size() > maxShown)
        shown += "...";
    return shown + "\"";
}

// The reason is written only on failure and may be null if the caller does not want it; on success
// the string is left as it was.
std::optional<NrbfRecord> NrbfReader::Read(std::span<const uint8_t> bytes, std::string* whyNot)
{
    Cursor in(bytes);
    NrbfRecord record;
    if (!ReadStream(in, record)) {
        if (whyNot != nullptr)
            *whyNot = in.Reason();
        return std::nullopt;
    }
    return record;
}

std::optional<NrbfRecord> NrbfReader::Read(
    std::span<const uint8_t> bytes, std::string_view expectedClassName, std::string* whyNot)
{
    // The class name is compared after the whole stream has parsed, so damaged data reports its
    // own fault instead of a wrong class. The match is exact, including case.
    std::optional<NrbfRecord> record = Read(bytes, whyNot);
    if (record && record->className != expectedClassName) {
        if (whyNot != nullptr)
            *whyNot = "holds a " + Quoted(record->className) + ", not a " + Quoted(expectedClassName);
        return std::nullopt;
    }
    return record;
}
