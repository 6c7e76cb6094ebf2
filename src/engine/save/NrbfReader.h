#pragma once

#include "engine/save/NrbfRecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Decodes a save file holding one MS-NRBF stream with a single object of a class whose members
// are all Boolean, Int32 or Single: what NrbfWriter writes and what .NET's BinaryFormatter writes
// for such a class (any library id, any library name). Every length and count is checked
// against the bytes present before it is used, so damaged or hostile input gives "no record"
// and never reads out of bounds or allocates more than a small multiple of the input size.
//
// Rejected ("no record"): truncated data; a stream header other than record type 0, version
// 1.0, header id -1; a root id that is not the class record's object id; any record type other
// than library, class with members and types, and message end, in that order; non-primitive
// members or primitives other than Boolean, Int32 and Single; a Boolean byte other than 0 or 1;
// duplicate member names; a class record naming another library id; bytes after the message
// end (a save file is written whole, so extra bytes mean it is not one of ours).
//
// whyNot, when given, receives a one-line reason for the rejection for the caller's log.
class NrbfReader {
public:
    static std::optional<NrbfRecord> Read(std::span<const uint8_t> bytes, std::string* whyNot = nullptr);
    // As Read, and also "no record" when the file holds an object of another class.
    static std::optional<NrbfRecord> Read(
        std::span<const uint8_t> bytes, std::string_view expectedClassName, std::string* whyNot = nullptr);

    // A name from a save file as it may go into a log line: quoted, at most 48 bytes, and every
    // byte outside printable ASCII (and the quote and backslash) written as \xNN.
    static std::string Quoted(std::string_view name);
};
