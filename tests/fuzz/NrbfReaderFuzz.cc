// Feeds arbitrary bytes to the save-file reader. Beyond "never crashes", whatever it accepts
// must survive a write and a second read unchanged, so the reader never builds a record the
// writer cannot express.
#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"

#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::optional<NrbfRecord> record = NrbfReader::Read(std::span(data, size));
    if (!record)
        return 0;
    const std::vector<uint8_t> written = NrbfWriter::Write(*record);
    std::optional<NrbfRecord> again = NrbfReader::Read(written, record->className);
    if (!again || NrbfWriter::Write(*again) != written)
        std::abort();
    return 0;
}
