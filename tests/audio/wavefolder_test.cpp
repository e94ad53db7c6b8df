// Packing a folder of WAV files into a bank, and unpacking it again.

#include "audio/wavfile.h"
#include "tempdir.h"
#include "wavefolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tavena {
namespace {

using test::TempDir;

void put(std::string& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A WAV file of one frame in any layout; extensible headers carry the format as subtype.
void writeRawWav(const std::string& path, std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                 const std::string& frame, bool extensible = false)
{
    std::string fmt;
    put(fmt, extensible ? 0xFFFE : format, 2);
    put(fmt, channels, 2);
    put(fmt, 22050, 4);
    put(fmt, 22050u * channels * bits / 8, 4);
    put(fmt, channels * bits / 8, 2);
    put(fmt, bits, 2);
    if (extensible) {
        put(fmt, 22, 2);
        put(fmt, bits, 2);
        put(fmt, 0, 4);
        put(fmt, format, 2);
        fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string body = "WAVE";
    body += "fmt ";
    put(body, static_cast<std::uint32_t>(fmt.size()), 4);
    body += fmt;
    body += "LIST";
    put(body, 3, 4);
    body += std::string("abc\0", 4); // an odd-sized chunk to skip, with its pad byte
    body += "data";
    put(body, static_cast<std::uint32_t>(frame.size()), 4);
    body += frame;
    std::string file = "RIFF";
    put(file, static_cast<std::uint32_t>(body.size()), 4);
    std::ofstream(path, std::ios::binary) << file << body;
}

struct Layout {
    const char* what;
    std::uint16_t format, channels, bits;
    std::string frame;
    bool extensible;
    std::int16_t sample;
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.what; }

class WavLayout : public testing::TestWithParam<Layout> {};

TEST_P(WavLayout, BecomesOneMono16BitSample)
{
    TempDir dir;
    const Layout& l = GetParam();
    writeRawWav(dir.file("w.wav"), l.format, l.channels, l.bits, l.frame, l.extensible);
    const WavData wave = readWav(dir.file("w.wav"));
    EXPECT_EQ(wave.sampleRate, 22050u);
    EXPECT_EQ(wave.samples, std::vector<std::int16_t>{l.sample});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WavLayout,
    testing::Values(Layout{"Unsigned8Bit", 1, 1, 8, "\xC0", false, 16384},
                    Layout{"Stereo16BitIsMixed", 1, 2, 16, std::string("\xE8\x03\xB8\x0B", 4), false, 2000},
                    Layout{"Signed24Bit", 1, 1, 24, std::string("\x00\x00\xC0", 3), false, -16384},
                    Layout{"Float32Extensible", 3, 1, 32, std::string("\x00\x00\x00\x3F", 4), true, 16384},
                    Layout{"FullScaleFloatIsClamped", 3, 1, 32, std::string("\x00\x00\x80\x3F", 4), false, 32767}),
    [](const testing::TestParamInfo<Layout>& p) { return p.param.what; });

TEST(WaveFolder, PacksEveryWavFileByNameAndUnpacksToTheSame)
{
    TempDir dir;
    std::filesystem::create_directories(dir.file("in"));
    writeWav(dir.file("in/snd11.wav"), {44100, {0, 100, -100}});
    writeRawWav(dir.file("in/click7.WAV"), 1, 1, 8, "\xC0");
    std::ofstream(dir.file("in/readme.txt")) << "not a wave";

    const std::vector<BankWave> packed = tools::packFolder(dir.file("in"));
    ASSERT_EQ(packed.size(), 2u);
    EXPECT_EQ(packed[0], (BankWave{"click7", 22050, false, {16384}}));
    EXPECT_EQ(packed[1], (BankWave{"snd11", 44100, true, {0, 100, -100}}));

    tools::unpackToFolder(packed, dir.file("out"));
    EXPECT_EQ(tools::packFolder(dir.file("out")), packed);
}

TEST(WaveFolder, BrokenWavFileIsNamed)
{
    TempDir dir;
    std::ofstream(dir.file("beep.wav")) << "RIFF....WAVEjunk";
    try {
        tools::packFolder(dir.file(""));
        FAIL() << "a broken wave file was packed";
    } catch (const WavError& e) {
        EXPECT_NE(std::string(e.what()).find("beep.wav"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace tavena
