#pragma once

#include <cstdint>

// The numbers of the MS-NRBF binary serialization format that save records use.
struct NrbfFormat {
    // RecordTypeEnum
    static constexpr uint8_t recordSerializationHeader = 0;
    static constexpr uint8_t recordClassWithMembersAndTypes = 5;
    static constexpr uint8_t recordMessageEnd = 11;
    static constexpr uint8_t recordBinaryLibrary = 12;

    // Stream header fields as BinaryFormatter writes them for a stream without headers.
    static constexpr int32_t noHeaders = -1;
    static constexpr int32_t majorVersion = 1;
    static constexpr int32_t minorVersion = 0;

    // BinaryTypeEnum
    static constexpr uint8_t binaryTypePrimitive = 0;

    // PrimitiveTypeEnum
    static constexpr uint8_t primitiveBoolean = 1;
    static constexpr uint8_t primitiveInt32 = 8;
    static constexpr uint8_t primitiveSingle = 11;
};
