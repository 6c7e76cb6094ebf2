/*
 * Checks NrbfWriter, NrbfReader and NrbfRecord against byte streams laid out by hand, without
 * Mono. tinyGolden is the fixed reference: the writer must produce it and the reader must turn it
 * back into TinyRecord. Layout holds the same stream split into fields, so a case can change one,
 * call Assemble and see whether the reader accepts the result. Larger records go through the
 * writer and back, and a file made by Mono comes from the fixtures folder. Refused input must give
 * no record and, where the caller passes a string, a reason in it.
 */
#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"

#include "../../persistence/SavedMemberOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A three-member record, one member of each kind, assembled by hand from the MS-NRBF layout.
const Bytes tinyGolden = {
    0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, // stream header: root 1, no headers
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,       // version 1.0
    0x0C, 0x02, 0x00, 0x00, 0x00, 0x04, 'G', 'a', 'm', 'e', // library 2 "Game"
    0x05, 0x01, 0x00, 0x00, 0x00, 0x04, 'T', 'i', 'n', 'y', // class record: object 1 "Tiny"
    0x03, 0x00, 0x00, 0x00,                                // 3 members
    0x04, 'f', 'l', 'a', 'g', 0x05, 'c', 'o', 'u', 'n', 't', 0x05, 's', 'c', 'a', 'l', 'e',
    0x00, 0x00, 0x00,       // all primitive
    0x01, 0x08, 0x0B,       // Boolean, Int32, Single
    0x02, 0x00, 0x00, 0x00, // in library 2
    0x01,                   // flag = true
    0xFE, 0xFF, 0xFF, 0xFF, // count = -2
    0x00, 0x00, 0xC0, 0x3F, // scale = 1.5
    0x0B,                   // message end
};

NrbfRecord TinyRecord()
{
    NrbfRecord record("Tiny", "Game");
    record.AddBool("flag", true);
    record.AddInt("count", -2);
    record.AddFloat("scale", 1.5f);
    return record;
}

// A length-prefixed string with a prefix of one byte. The text must be shorter than 128 bytes:
// from there on the top bit of the prefix would announce a second length byte.
Bytes Lps(std::string_view text)
{
    Bytes out(text.size() + 1);
    out[0] = static_cast<uint8_t>(text.size());
    std::copy(text.begin(), text.end(), out.begin() + 1);
    return out;
}

void PutInt32(Bytes& out, int32_t value)
{
    // Lowest byte first, as the format wants. The value is made unsigned before the shift so that
    // negative numbers give their two's complement bytes: -2 becomes FE FF FF FF.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

void Append(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

// Every field of the tiny record's stream, so that a case can damage exactly one of them.
struct Layout {
    // The defaults spell out tinyGolden. Fields that depend on each other, such as rootId and
    // objectId or libraryId and classLibraryId, are stored apart so that a case can make them
    // disagree.
    uint8_t headerRecord = 0;
    int32_t rootId = 1;
    int32_t headerId = -1;
    int32_t majorVersion = 1;
    int32_t minorVersion = 0;
    uint8_t libraryRecord = 12;
    int32_t libraryId = 2;
    Bytes libraryName = Lps("Game");
    uint8_t classRecord = 5;
    int32_t objectId = 1;
    // Kept as raw bytes with the prefix included, so that a case can put in a prefix that is
    // malformed or does not fit the text.
    Bytes className = Lps("Tiny");
    // Not derived from memberNames, so the announced count can differ from the names that follow.
    int32_t memberCount = 3;
    std::vector<Bytes> memberNames = {Lps("flag"), Lps("count"), Lps("scale")};
    Bytes binaryTypes = {0, 0, 0};
    // One code for each member that binaryTypes marks as primitive: 1 is Boolean, 8 is Int32 and
    // 11 is Single.
    Bytes primitiveTypes = {1, 8, 11};
    int32_t classLibraryId = 2;
    // The values follow each other without names or padding: one byte for flag, four for count,
    // four for scale.
    Bytes values = {0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F};
    // A list instead of a single byte, so that the end mark can be left out or have more data
    // after it.
    Bytes end = {11};

    Bytes Assemble() const
    {
        // The braces make a vector holding this one byte; parentheses would take headerRecord as a
        // length and give an empty vector.
        Bytes out{headerRecord};
        for (int32_t field : {rootId, headerId, majorVersion, minorVersion})
            PutInt32(out, field);
        out.push_back(libraryRecord);
        PutInt32(out, libraryId);
        Append(out, libraryName);
        out.push_back(classRecord);
        PutInt32(out, objectId);
        Append(out, className);
        PutInt32(out, memberCount);
        for (const Bytes& name : memberNames)
            Append(out, name);
        Append(out, binaryTypes);
        Append(out, primitiveTypes);
        PutInt32(out, classLibraryId);
        Append(out, values);
        Append(out, end);
        return out;
    }
};

// A realistic record: the 46 members of the game's progress file.
const std::vector<std::string> gameDataMembers(savedMemberOrder.begin(), savedMemberOrder.end());

// Members 4 to 9 are the unlock flags, the rest counts and levels; values differ per member so
// that a member read into the wrong slot shows.
bool IsGameDataFlag(size_t index)
{
    return index >= 3 && index <= 8;
}

NrbfRecord GameDataRecord()
{
    NrbfRecord record("GameData");
    // Flags alternate, true at the odd indexes 3, 5 and 7. The other members get i * 37 - 400,
    // from -400 at index 0 to 1265 at index 45, so no two of them are equal and both signs occur.
    for (size_t i = 0; i < gameDataMembers.size(); ++i) {
        if (IsGameDataFlag(i))
            record.AddBool(gameDataMembers[i], i % 2 == 1);
        else
            record.AddInt(gameDataMembers[i], static_cast<int32_t>(i * 37) - 400);
    }
    return record;
}

NrbfRecord OptionsRecord(float audioVolume, float viewRange)
{
    NrbfRecord record("OptionsData");
    record.AddBool("bgmOn", true);
    record.AddBool("damageValueTextOn", false);
    record.AddBool("effectOn", true);
    record.AddBool("camShakeOn", false);
    record.AddFloat("audioVolumeValue", audioVolume);
    record.AddFloat("viewRangeValue", viewRange);
    record.AddInt("languageIndex", 2);
    return record;
}

// Lets floats be compared exactly: with == a NaN would differ from itself, and 0.0 and -0.0 would
// count as equal.
uint32_t Bits(float value)
{
    return std::bit_cast<uint32_t>(value);
}

Bytes ReadFixture(const std::string& name)
{
    // A fixture that cannot be opened gives no bytes, which shows up as a failed read in the tests
    // that load it.
    std::ifstream file(std::string(MOTHERLODE_FIXTURES) + "/nrbf/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(NrbfWriter, WritesTheHandAssembledBytes)
{
    const Bytes written = NrbfWriter::Write(TinyRecord());
    // Stops the test on a different length, since the loop below indexes both streams by the size
    // of the first.
    ASSERT_EQ(written.size(), tinyGolden.size());
    for (size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(written[i], tinyGolden[i]) << "byte " << i;
    EXPECT_EQ(Layout{}.Assemble(), tinyGolden) << "the damage table below starts from a different stream";
}

TEST(NrbfWriter, EncodesStringLengthsInSevenBitGroups)
{
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // Each prefix byte carries seven bits of the length, lowest first, and its top bit says that
    // another byte follows. 300 is 2 * 128 + 44, so it becomes 44 with the top bit set, AC, and
    // then 02. The other lengths sit on the borders where the prefix grows, up to 2097152, the
    // first that needs four bytes.
    const std::vector<Case> cases = {{0, {0x00}}, {1, {0x01}}, {127, {0x7F}}, {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}}, {16383, {0xFF, 0x7F}}, {16384, {0x80, 0x80, 0x01}},
        {2097152, {0x80, 0x80, 0x80, 0x01}}};
    // The stream header is one type byte and four Int32 fields, 17 bytes; the library's type byte
    // and its four-byte id come next, which puts the name at 22.
    constexpr size_t libraryNameOffset = 17 + 1 + 4; // after the stream header, library type and id
    for (const Case& c : cases) {
        NrbfRecord record("Tiny", std::string(c.length, 'L'));
        record.AddInt("count", 5);
        const Bytes written = NrbfWriter::Write(record);
        ASSERT_GT(written.size(), libraryNameOffset + c.prefix.size()) << c.length;
        EXPECT_EQ(Bytes(written.begin() + libraryNameOffset, written.begin() + libraryNameOffset + c.prefix.size()),
            c.prefix)
            << "length " << c.length;
        std::optional<NrbfRecord> back = NrbfReader::Read(written);
        ASSERT_TRUE(back) << "length " << c.length;
        EXPECT_EQ(back->libraryName.size(), c.length);
        EXPECT_EQ(back->GetInt("count", 0), 5);
    }
}

TEST(NrbfWriter, NamesTheGameLibraryByDefault)
{
    const Bytes written = NrbfWriter::Write(NrbfRecord("GamePlaythroughData"));
    const std::string name(NrbfRecord::defaultLibraryName);
    // Pins the constant itself, since a stream compared with the constant alone would still match
    // after someone edited it. The name is also short enough for the one-byte prefix of Lps.
    ASSERT_EQ(name, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    Bytes expected = Lps(name);
    EXPECT_EQ(Bytes(written.begin() + 22, written.begin() + 22 + static_cast<std::ptrdiff_t>(expected.size())),
        expected);
}

TEST(NrbfReader, ReadsTheHandAssembledBytes)
{
    std::optional<NrbfRecord> record = NrbfReader::Read(tinyGolden);
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, TinyRecord());
}

TEST(NrbfReader, RoundTripsTheGameDataRecord)
{
    const NrbfRecord original = GameDataRecord();
    std::optional<NrbfRecord> back = NrbfReader::Read(NrbfWriter::Write(original), "GameData");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->libraryName, NrbfRecord::defaultLibraryName);
    ASSERT_EQ(back->members.size(), gameDataMembers.size());
    for (size_t i = 0; i < gameDataMembers.size(); ++i) {
        const NrbfRecord::Member& member = back->members[i];
        EXPECT_EQ(member.name, gameDataMembers[i]);
        if (IsGameDataFlag(i)) {
            EXPECT_EQ(member.Type(), NrbfRecord::MemberType::Boolean) << member.name;
            // The fallback is the opposite of the expected value, so a getter that did not find
            // the member fails instead of passing by luck. For the numbers, 12345 is outside the
            // range the record uses.
            EXPECT_EQ(back->GetBool(member.name, i % 2 == 0), i % 2 == 1) << member.name;
        } else {
            EXPECT_EQ(member.Type(), NrbfRecord::MemberType::Int32) << member.name;
            EXPECT_EQ(back->GetInt(member.name, 12345), static_cast<int32_t>(i * 37) - 400) << member.name;
        }
    }
}

TEST(NrbfReader, RoundTripsOptionFloatsBitForBit)
{
    // The pairs cover values that a conversion through text or double arithmetic could disturb:
    // negative zero, the smallest denormal, the largest finite float, both infinities and NaN.
    const std::vector<std::pair<float, float>> values = {{0.75f, 1.0f}, {0.0f, -0.0f},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max()},
        {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()},
        {std::numeric_limits<float>::quiet_NaN(), 0.1f}};
    for (auto [audio, view] : values) {
        std::optional<NrbfRecord> back = NrbfReader::Read(NrbfWriter::Write(OptionsRecord(audio, view)), "OptionsData");
        ASSERT_TRUE(back) << audio << " " << view;
        ASSERT_EQ(back->members.size(), 7u);
        EXPECT_EQ(Bits(back->GetFloat("audioVolumeValue", 9.0f)), Bits(audio)) << audio;
        EXPECT_EQ(Bits(back->GetFloat("viewRangeValue", 9.0f)), Bits(view)) << view;
        EXPECT_TRUE(back->GetBool("bgmOn", false));
        EXPECT_FALSE(back->GetBool("damageValueTextOn", true));
        EXPECT_EQ(back->GetInt("languageIndex", 0), 2);
    }
}

TEST(NrbfReader, LoadsWhatMonoWrote)
{
    // Written by tests/fixtures/nrbf/Interop.cs: write OptionsData.mono.bin OptionsData bgmOn=true
    // damageValueTextOn=false effectOn=true camShakeOn=true audioVolumeValue=3F19999A
    // viewRangeValue=3FA00000 languageIndex=1
    const Bytes file = ReadFixture("OptionsData.mono.bin");
    std::string why;
    std::optional<NrbfRecord> record = NrbfReader::Read(file, "OptionsData", &why);
    ASSERT_TRUE(record) << why;
    EXPECT_EQ(record->libraryName, NrbfRecord::defaultLibraryName);
    const std::vector<std::string> order = {"bgmOn", "damageValueTextOn", "effectOn", "camShakeOn",
        "audioVolumeValue", "viewRangeValue", "languageIndex"};
    ASSERT_EQ(record->members.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(record->members[i].name, order[i]);
    EXPECT_TRUE(record->GetBool("bgmOn", false));
    EXPECT_FALSE(record->GetBool("damageValueTextOn", true));
    EXPECT_TRUE(record->GetBool("effectOn", false));
    EXPECT_TRUE(record->GetBool("camShakeOn", false));
    // Exact comparison is right here: 3F19999A is the bit pattern of 0.6f, and 3FA00000 that of
    // 1.25f.
    EXPECT_EQ(record->GetFloat("audioVolumeValue", 0.0f), 0.6f);
    EXPECT_EQ(record->GetFloat("viewRangeValue", 0.0f), 1.25f);
    EXPECT_EQ(record->GetInt("languageIndex", 0), 1);
}

TEST(NrbfReader, AcceptsWhatOtherWritersMayChoose)
{
    struct Case {
        const char* label;
        std::function<void(Layout&)> change;
    };
    // The ids are free as long as they agree, so each case changes both ends of a reference;
    // changing one end is among the damaged streams further down. The prefix 84 00 still means 4,
    // since its second group adds zero.
    const std::vector<Case> cases = {
        {"another library id", [](Layout& l) { l.libraryId = l.classLibraryId = 7; }},
        {"another root object id", [](Layout& l) { l.rootId = l.objectId = 5; }},
        {"a length prefix with a needless second group",
            [](Layout& l) { l.className = {0x84, 0x00, 'T', 'i', 'n', 'y'}; }},
    };
    for (const Case& c : cases) {
        Layout layout;
        c.change(layout);
        std::string why;
        std::optional<NrbfRecord> record = NrbfReader::Read(layout.Assemble(), "Tiny", &why);
        ASSERT_TRUE(record) << c.label << ": " << why;
        EXPECT_EQ(*record, TinyRecord()) << c.label;
    }

    // A class without members is valid. The count and the four lists have to be emptied together,
    // or the reader would take leftover bytes for the next field.
    Layout other;
    other.libraryName = Lps("Other, Version=1.2.3.4");
    other.memberCount = 0;
    other.memberNames = {};
    other.binaryTypes = other.primitiveTypes = other.values = {};
    std::optional<NrbfRecord> empty = NrbfReader::Read(other.Assemble());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->libraryName, "Other, Version=1.2.3.4");
    EXPECT_TRUE(empty->members.empty());
}

TEST(NrbfReader, RejectsEveryTruncation)
{
    const std::vector<std::pair<const char*, Bytes>> files = {
        {"tiny", tinyGolden},
        {"options", NrbfWriter::Write(OptionsRecord(0.5f, 1.0f))},
        {"game data", NrbfWriter::Write(GameDataRecord())},
        {"written by Mono", ReadFixture("OptionsData.mono.bin")},
    };
    for (const auto& [label, file] : files) {
        // The whole file must load first; otherwise the refusals below could come from something
        // other than the cut.
        ASSERT_TRUE(NrbfReader::Read(file)) << label;
        for (size_t length = 0; length < file.size(); ++length) {
            std::string why;
            EXPECT_FALSE(NrbfReader::Read(std::span(file).first(length), &why)) << label << " cut to " << length;
            EXPECT_FALSE(why.empty()) << label << " cut to " << length;
        }
    }
}

TEST(NrbfReader, RejectsDamagedStreams)
{
    struct Case {
        const char* label;
        std::function<void(Layout&)> damage;
    };
    // Each case breaks one rule of the stream. The library name prefix FF FF FF FF 07 claims 2^31
    // - 1 bytes, far more than there are, and the class name prefix ending in 0F goes beyond
    // Int32. A wrong member count shifts what follows: with a count of 2, the third name, which
    // starts with 05, is read where the type bytes belong.
    const std::vector<Case> cases = {
        {"header of another record type", [](Layout& l) { l.headerRecord = 1; }},
        {"major version 2", [](Layout& l) { l.majorVersion = 2; }},
        {"minor version 1", [](Layout& l) { l.minorVersion = 1; }},
        {"a header id announcing headers", [](Layout& l) { l.headerId = 3; }},
        {"root id naming no object", [](Layout& l) { l.rootId = 7; }},
        {"unknown record type instead of the library", [](Layout& l) { l.libraryRecord = 0x2A; }},
        {"class record before the library", [](Layout& l) { l.libraryRecord = 5; }},
        {"system class record", [](Layout& l) { l.classRecord = 4; }},
        {"class record without member types", [](Layout& l) { l.classRecord = 3; }},
        {"message end instead of the class", [](Layout& l) { l.classRecord = 11; }},
        {"library name longer than the file", [](Layout& l) { l.libraryName = {0xFF, 0xFF, 0xFF, 0xFF, 0x07}; }},
        {"class name length beyond 2^31", [](Layout& l) { l.className = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'T'}; }},
        {"length prefix of six groups", [](Layout& l) { l.className = {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}; }},
        {"negative member count", [](Layout& l) { l.memberCount = -1; }},
        {"huge member count", [](Layout& l) { l.memberCount = std::numeric_limits<int32_t>::max(); }},
        {"member count above the names present", [](Layout& l) { l.memberCount = 4; }},
        {"member count below the names present", [](Layout& l) { l.memberCount = 2; }},
        {"a String member", [](Layout& l) { l.binaryTypes = {0, 1, 0}; }},
        {"an Object member", [](Layout& l) { l.binaryTypes = {0, 0, 2}; }},
        {"a Double member", [](Layout& l) { l.primitiveTypes = {1, 6, 11}; }},
        {"an Int64 member", [](Layout& l) { l.primitiveTypes = {1, 9, 11}; }},
        {"primitive type 0", [](Layout& l) { l.primitiveTypes = {0, 8, 11}; }},
        {"class in another library", [](Layout& l) { l.classLibraryId = 3; }},
        {"Boolean value 2", [](Layout& l) { l.values[0] = 2; }},
        {"the same member twice", [](Layout& l) { l.memberNames[1] = Lps("flag"); }},
        {"no message end", [](Layout& l) { l.end = {}; }},
        {"a library record instead of the message end", [](Layout& l) { l.end = {12}; }},
        {"a byte after the message end", [](Layout& l) { l.end = {11, 0}; }},
        {"a second stream after the first", [](Layout& l) { Append(l.end, tinyGolden); }},
    };
    for (const Case& c : cases) {
        Layout layout;
        c.damage(layout);
        std::string why;
        EXPECT_FALSE(NrbfReader::Read(layout.Assemble(), &why)) << c.label;
        EXPECT_FALSE(why.empty()) << c.label;
    }
}

TEST(NrbfReader, NamesTheOffsetOfTheBadByteItself)
{
    struct Case {
        const char* label;
        std::function<void(Bytes&)> damage;
        size_t offset;
    };
    // Offsets in tinyGolden: 0 header record, 9 major version, 37 member count, 46 second name,
    // 59 second binary type, 62 second primitive type, 68 the Boolean value, 77 message end.
    const Case cases[] = {
        {"header record type", [](Bytes& b) { b[0] = 1; }, 0},
        {"major version", [](Bytes& b) { b[9] = 2; }, 9},
        {"member count", [](Bytes& b) { b[40] = 0x7F; }, 37},
        {"binary type", [](Bytes& b) { b[59] = 1; }, 59},
        {"primitive type", [](Bytes& b) { b[62] = 9; }, 62},
        {"Boolean value", [](Bytes& b) { b[68] = 2; }, 68},
        {"message end", [](Bytes& b) { b[77] = 12; }, 77},
        {"a byte after the end", [](Bytes& b) { b.push_back(0); }, 78},
        {"data ends inside a value", [](Bytes& b) { b.resize(71); }, 69},
        {"name repeated", [](Bytes& b) {
             const Bytes flag = Lps("flag");
             // Takes out "count" with its prefix, six bytes, and puts the five bytes of "flag" in
             // its place, so the repeated name starts at 46 as the second name did.
             b.erase(b.begin() + 46, b.begin() + 52);
             b.insert(b.begin() + 46, flag.begin(), flag.end());
         }, 46},
    };
    for (const Case& c : cases) {
        Bytes bytes = tinyGolden;
        c.damage(bytes);
        std::string why;
        EXPECT_FALSE(NrbfReader::Read(bytes, &why)) << c.label;
        const std::string tail = " at byte " + std::to_string(c.offset);
        // The length is checked first because the subtraction would wrap round for a shorter
        // message and compare would throw.
        EXPECT_TRUE(why.size() >= tail.size() && why.compare(why.size() - tail.size(), tail.size(), tail) == 0)
            << c.label << ": " << why;
    }
}

TEST(NrbfReader, QuotesNamesWithoutLettingControlBytesThrough)
{
    EXPECT_EQ(NrbfReader::Quoted("gunDamage"), "\"gunDamage\"");
    // The length of 9 is given explicitly and counts the bytes after the escapes are resolved. A
    // quote and a backslash come out as hex too, so a name cannot close its own quotes or imitate
    // an escape.
    EXPECT_EQ(NrbfReader::Quoted(std::string_view("a\x1b[2J\n\"\\\xff", 9)), "\"a\\x1b[2J\\x0a\\x22\\x5c\\xff\"");
    // Names are cut after 48 characters, and the dots stand inside the quotes.
    EXPECT_EQ(NrbfReader::Quoted(std::string(60, 'x')), "\"" + std::string(48, 'x') + "...\"");
}

TEST(NrbfReader, TreatsAnotherClassAsNoRecord)
{
    const Bytes tiny = NrbfWriter::Write(TinyRecord());
    std::string why;
    EXPECT_FALSE(NrbfReader::Read(tiny, "OptionsData", &why));
    // The reason has to name the class that was found, and the next line shows that the class name
    // is matched with regard to case.
    EXPECT_NE(why.find("Tiny"), std::string::npos) << why;
    EXPECT_FALSE(NrbfReader::Read(tiny, "tiny"));
    EXPECT_TRUE(NrbfReader::Read(tiny, "Tiny"));
}

TEST(NrbfRecord, GettersFallBackOnMissingOrOtherTypedMembers)
{
    const NrbfRecord record = TinyRecord();
    EXPECT_TRUE(record.GetBool("flag", false));
    EXPECT_EQ(record.GetInt("count", 0), -2);
    EXPECT_EQ(record.GetFloat("scale", 0.0f), 1.5f);

    EXPECT_FALSE(record.GetBool("missing", false));
    EXPECT_TRUE(record.GetBool("missing", true));
    // A member of another type counts as missing and is not converted: scale holds 1.5, yet GetInt
    // gives the fallback 7. Likewise count is -2, which a conversion to bool would turn into true,
    // while GetBool returns false.
    EXPECT_EQ(record.GetInt("scale", 7), 7);
    EXPECT_EQ(record.GetFloat("count", 0.25f), 0.25f);
    EXPECT_FALSE(record.GetBool("count", false));
    EXPECT_TRUE(record.Has("scale"));
    EXPECT_FALSE(record.Has("Scale"));
}

TEST(NrbfRecord, AddingAnExistingNameReplacesItInPlace)
{
    NrbfRecord record = TinyRecord();
    // Replaces a Boolean by a Single, so the type changes while the member stays at index 0; the
    // new name goes to the end, at index 3. Adding a second "flag" instead would make a file that
    // the reader refuses as having the same member twice.
    record.AddFloat("flag", 2.5f);
    record.AddInt("extra", 9);
    ASSERT_EQ(record.members.size(), 4u);
    EXPECT_EQ(record.members[0].name, "flag");
    EXPECT_EQ(record.members[0].Type(), NrbfRecord::MemberType::Single);
    EXPECT_EQ(record.GetFloat("flag", 0.0f), 2.5f);
    EXPECT_EQ(record.members[3].name, "extra");
    std::optional<NrbfRecord> back = NrbfReader::Read(NrbfWriter::Write(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
}

}
