// soundgen: synthesises every sound effect and the music of the game (the two landing loops,
// the ambient bed of space and the end theme) into an asset folder. No samples are used;
// everything is oscillators, noise, envelopes and filters.
//   soundgen <asset dir>   writes <asset dir>/Sounds/*.wav and <asset dir>/Clips/...
//   soundgen --list        prints the table of docs/sounds.md
#include "soundgen/EffectBank.h"
#include "soundgen/MusicComposer.h"
#include "soundgen/SpaceComposer.h"
#include "soundgen/WavFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<NamedSound> Everything()
{
    std::vector<NamedSound> all = EffectBank::All();
    all.push_back(MusicComposer::Outpost());
    all.push_back(MusicComposer::OutpostFast());
    all.push_back(SpaceComposer::Ambient());
    all.push_back(SpaceComposer::VoyageEnd());
    return all;
}

void PrintTable(const std::vector<NamedSound>& all)
{
    std::printf("| Resource path | Played by | Length | Sounds like |\n|---|---|---|---|\n");
    for (const NamedSound& s : all)
        std::printf("| \"%s\" | %s | %.2f s | %s |\n", s.path.c_str(), s.use.c_str(), s.sound.Seconds(),
                    s.description.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <asset dir> | --list\n");
        return 2;
    }
    std::string arg = argv[1];
    std::vector<NamedSound> all = Everything();
    if (arg == "--list") {
        PrintTable(all);
        return 0;
    }
    namespace fs = std::filesystem;
    int failures = 0;
    for (const NamedSound& s : all) {
        fs::path file = fs::path(arg) / (s.path + ".wav");
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            std::fprintf(stderr, "soundgen: could not create %s: %s\n", file.parent_path().c_str(), ec.message().c_str());
            ++failures;
            continue;
        }
        if (!WavFile::Write(file.string(), s.sound))
            ++failures;
    }
    std::printf("soundgen: wrote %zu sounds into %s\n", all.size() - failures, arg.c_str());
    return failures == 0 ? 0 : 1;
}
