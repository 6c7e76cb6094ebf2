#pragma once

#include "engine/save/NrbfRecord.h"

#include <cstdint>
#include <vector>

// Encodes a record as a complete MS-NRBF stream, laid out exactly as .NET's BinaryFormatter lays
// out an object of a class with only primitive fields: stream header, library, class with
// members and types, member values, message end.
class NrbfWriter {
public:
    static constexpr int32_t rootObjectId = 1;
    static constexpr int32_t libraryId = 2;

    static std::vector<uint8_t> Write(const NrbfRecord& record);
};
