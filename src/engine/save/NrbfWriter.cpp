/*
 * Turns a record into bytes by appending to one growing vector, strictly front to back. Write
 * emits the header, library and class records and then the values, through small helpers that each
 * encode one primitive. Names, type codes and values go out in separate passes over the same
 * member list, so a reader can pair them only by position.
 */
#include "engine/save/NrbfWriter.h"

#include "engine/save/NrbfFormat.h"

#include <array>
#include <bit>
#include <string_view>

namespace {

void PutByte(std::vector<uint8_t>& out, uint8_t value)
{
    out.push_back(value);
}

// Shifting makes the output little-endian whatever the host's byte order: 1 becomes 01 00 00 00.
void PutInt32(std::vector<uint8_t>& out, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(bits >> shift));
}

// LengthPrefixedString: the UTF-8 byte count in 7-bit groups, low group first, high bit set on
// every group but the last; then the bytes.
void PutString(std::vector<uint8_t>& out, std::string_view text)
{
    // A 300-byte text gets the prefix AC 02: the low seven bits 0x2C with the continuation bit,
    // then 300 >> 7 = 2.
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
        out.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

// PrimitiveTypeEnum of each NrbfRecord::MemberType, in the order of that enum.
constexpr std::array<uint8_t, 3> primitiveTypeOf = {
    NrbfFormat::primitiveBoolean, NrbfFormat::primitiveInt32, NrbfFormat::primitiveSingle};

void PutValue(std::vector<uint8_t>& out, const NrbfRecord::Member& member)
{
    // A Single is written as its bit pattern through PutInt32, so 1.0f (0x3F800000) becomes 00 00
    // 80 3F and no value is rounded.
    if (const bool* flag = std::get_if<bool>(&member.value))
        PutByte(out, *flag ? 1 : 0);
    else if (const int32_t* number = std::get_if<int32_t>(&member.value))
        PutInt32(out, *number);
    else
        PutInt32(out, std::bit_cast<int32_t>(std::get<float>(member.value)));
}

}

std::vector<uint8_t> NrbfWriter::Write(const NrbfRecord& record)
{
    std::vector<uint8_t> out;
    out.reserve(64 + record.className.size() + record.libraryName.size() + record.members.size() * 40);

    PutByte(out, NrbfFormat::recordSerializationHeader);
    PutInt32(out, rootObjectId);
    PutInt32(out, NrbfFormat::noHeaders);
    PutInt32(out, NrbfFormat::majorVersion);
    PutInt32(out, NrbfFormat::minorVersion);

    PutByte(out, NrbfFormat::recordBinaryLibrary);
    PutInt32(out, libraryId);
    PutString(out, record.libraryName);

    PutByte(out, NrbfFormat::recordClassWithMembersAndTypes);
    // Must equal the root id in the stream header above, which is how the root object is found.
    PutInt32(out, rootObjectId);
    PutString(out, record.className);
    PutInt32(out, static_cast<int32_t>(record.members.size()));
    for (const NrbfRecord::Member& member : record.members)
        PutString(out, member.name);
    for (size_t i = 0; i < record.members.size(); ++i)
        PutByte(out, NrbfFormat::binaryTypePrimitive);
    // Type() is the variant's index, so the variant, MemberType and primitiveTypeOf must keep the
    // same order.
    for (const NrbfRecord::Member& member : record.members)
        PutByte(out, primitiveTypeOf[static_cast<size_t>(member.Type())]);
    PutInt32(out, libraryId);

    for (const NrbfRecord::Member& member : record.members)
        PutValue(out, member);

    PutByte(out, NrbfFormat::recordMessageEnd);
    return out;
}
