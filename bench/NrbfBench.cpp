/*
 * Times serialising one synthetic save record to bytes and parsing such bytes back. Both
 * benchmarks build the same record, so their throughput and file size can be compared, and the
 * reader's input comes from the writer, prepared outside the timed loop.
 */
#include "engine/save/NrbfReader.h"
#include "engine/save/NrbfWriter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Shaped like the game's largest save record: 46 members, six flags and forty levels, with
// names about as long as the real ones (22 to 38 characters).
NrbfRecord GameDataLike()
{
    NrbfRecord record("GameData");
    for (int i = 0; i < 46; ++i) {
        // The padding repeats every 16 members, so the index keeps names distinct: 0 and 16 both
        // get no padding but differ in their number.
        const std::string name = "upgrade" + std::string(static_cast<size_t>(i % 16), 'x') + std::to_string(i)
            + "LevelPermanent";
        // Indices 3 to 8 become the six flags, true at 3, 5 and 7; the others hold integers up to
        // 495.
        if (i >= 3 && i <= 8)
            record.AddBool(name, i % 2 == 1);
        else
            record.AddInt(name, i * 11);
    }
    return record;
}

void BM_NrbfWrite(benchmark::State& state)
{
    const NrbfRecord record = GameDataLike();
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> written = NrbfWriter::Write(record);
        bytes = written.size();
        benchmark::DoNotOptimize(written.data());
    }
    // Each pass writes the same record, so the last size holds for every iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_NrbfWrite);

void BM_NrbfRead(benchmark::State& state)
{
    const std::vector<uint8_t> file = NrbfWriter::Write(GameDataLike());
    for (auto _ : state) {
        std::optional<NrbfRecord> record = NrbfReader::Read(file, "GameData");
        if (!record)
            state.SkipWithError("the benchmark's own file did not load");
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_NrbfRead);

}
