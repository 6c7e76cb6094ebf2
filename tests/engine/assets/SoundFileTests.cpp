/*
 * Writes sound files into a folder of its own, opens them as SoundFile objects and compares the
 * error text, the length and whether the bytes were kept. One test varies the contents of WAV and
 * Ogg files around the limits on rate, channels, duration and decoded samples; the other varies
 * the kind and size of the file itself. The fixture makes the folder before a test and deletes it
 * with its contents afterwards.
 */
#include "AssetBytes.h"

#include "engine/assets/SoundFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace AssetBytes;

class SoundFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs that go on at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("motherlode-sound-file-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

// A WAV file whose data chunk says it runs on for ever: what a recorder leaves while streaming.
std::string Streamed(uint32_t rate, uint32_t frames)
{
    std::string wav = Wav(rate, frames);
    // The four bytes just before the samples are the data chunk's size. The samples are taken to
    // fill frames * 2 bytes, so this works for mono 16-bit files only.
    return wav.replace(wav.size() - frames * 2 - 4, 4, LittleEndian(0xFFFFFFFF, 4));
}

TEST_F(SoundFileTest, ASoundIsTakenOnlyWhenItsHeaderBoundsWhatItDecodesTo)
{
    // A Vorbis file that claims one second but holds 1,020 packets of up to 4,096 frames each,
    // with junk before its audio pages that a decoder skips.
    std::string liar = OggPage(0, VorbisHeader(8000, 1, 0xDD)) + "junk junk";
    // Four pages of 255 packets at 4,096 frames each come to 4,177,920 frames, or 522 s at 8000
    // Hz, while the last page claims 8000 frames.
    for (int page = 0; page < 4; ++page)
        liar += OggPage(page == 3 ? 8000 : 0, "x", 255);
    // An empty error means the sound is accepted; a refused one has to report a length of 0.
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
        float length;
    };
    // dense.wav lasts only 11 s, but 2,098,152 frames of 8 channels make 16,785,216 samples, so
    // the duration limit alone would let it in. In chained.ogg only the second stream has a bad
    // rate.
    const Case cases[] = {
        {"hit.wav", Wav(8000, 4000), "", 0.5f},
        {"stereo.wav", Wav(44100, 44100, 2), "", 1},
        {"streamed.wav", Streamed(8000, 8000), "", 1},
        {"space.ogg", OggVorbis(22050, 2.5f), "", 2.5f},
        {"longest.ogg", OggVorbis(8000, 1, 585, 0xDD), "", 1},
        {"slow.wav", Wav(1, 500), "its sample rate of 1 Hz is outside 8000 to 192000 Hz", 0},
        {"fast.wav", Wav(384000, 10), "its sample rate of 384000 Hz is outside 8000 to 192000 Hz", 0},
        {"wide.wav", Wav(8000, 10, 9), "it has 9 channels; a sound may have 1 to 8", 0},
        {"long.wav", Wav(8000, 8000 * 301, 1, 8), "it could play for 301 s, more than the 300 s allowed", 0},
        {"dense.wav", Wav(192000, 2098152, 8, 8), "it could decode to 16785216 samples, more than the 16777216 allowed", 0},
        {"noise.wav", "not a sound", "it is not a WAV file (no RIFF/WAVE header)", 0},
        {"flac.wav", "fLaC" + std::string(60, '\0'), "it is not a WAV file (no RIFF/WAVE header)", 0},
        {"bare.wav", "RIFF" + LittleEndian(12, 4) + "WAVEdata" + LittleEndian(0, 4), "it has no readable format and data chunks", 0},
        {"slow.ogg", OggVorbis(1, 500), "its sample rate of 1 Hz is outside 8000 to 192000 Hz", 0},
        {"chained.ogg", OggVorbis(44100, 1) + OggVorbis(2, 1), "its sample rate of 2 Hz is outside 8000 to 192000 Hz", 0},
        {"liar.ogg", liar, "it could play for 522 s, more than the 300 s allowed", 0},
        {"opus.ogg", OggPage(0, "OpusHead" + std::string(11, '\1')), "it holds no Vorbis stream (other codecs in Ogg are not taken)", 0},
        {"noise.ogg", "not a sound", "it is not an Ogg file (no OggS page)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder / c.name, c.bytes);
        SoundFile sound((folder / c.name).string());
        EXPECT_EQ(sound.error(), c.error);
        EXPECT_FLOAT_EQ(sound.length(), c.length);
        EXPECT_EQ(sound.data() != nullptr, *c.error == '\0') << "the bytes are kept only for a sound that may be decoded";
    }
}

TEST_F(SoundFileTest, OnlyARegularFileWithinTheSizeLimitIsRead)
{
    // No process writes to this FIFO, so an ordinary blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(mkfifo((folder / "fifo.wav").c_str(), 0600), 0);
    WriteSparse(folder / "huge.wav", Wav(44100, 0), SoundFile::maxBytes + (1 << 20));
    const std::pair<const char*, const char*> cases[] = {
        {"fifo.wav", "it is a FIFO, not a regular file"},
        {"huge.wav", "it is 33 MB, more than the 32 MB allowed"},
        {"missing.wav", "it cannot be opened: No such file or directory"},
    };
    for (const auto& [name, error] : cases)
        EXPECT_EQ(SoundFile((folder / name).string()).error(), error) << name;
}

}
