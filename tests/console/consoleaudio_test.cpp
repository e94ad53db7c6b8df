// tavena-console with real speech and sounds, recorded through OpenAL Soft's "wave" backend;
// errors in the voice or the sound bank; and the same options without any audio device.

#include "audio/signal.h"
#include "audio/wavfile.h"
#include "console/player.h"
#include "tempdir.h"

#include <chrono>
#include <filesystem>

namespace {

using namespace tavena;
using namespace tavena::test;

constexpr unsigned kDeviceRate = 48000;

// Each test runs in a fresh folder, without a sounds.dat unless it puts one there.
class ConsoleAudio : public testing::Test {
protected:
    // The player with the wave writer as its audio device; the recording once it has ended.
    Outcome playRecorded(const std::string& args, WavData& heard)
    {
        std::ofstream(m_dir.file("alsoft.conf")) << "[general]\nchannels = mono\nsample-type = int16\nfrequency = "
                                                 << kDeviceRate << "\nperiod_size = 256\n[wave]\nfile = "
                                                 << m_dir.file("out.wav") << "\n";
        const Outcome o = play(args, "", "ALSOFT_DRIVERS=wave ALSOFT_CONF=" + m_dir.file("alsoft.conf"));
        if (std::filesystem::exists(m_dir.file("out.wav")))
            heard = readWav(m_dir.file("out.wav"));
        return o;
    }
    void useBuiltBank() { std::filesystem::copy_file(TAVENA_SOUND_BANK_FILE, m_dir.file("sounds.dat")); }

    TempDir m_dir;
};

TEST_F(ConsoleAudio, SoundPlaysItsNoteForItsDurationFromTheBankHere)
{
    useBuiltBank();
    const struct {
        const char* options;
        const char* shown;
    } cases[] = {{"--sounds", ""}, {"--sounds-as-text --sounds", "[sound 440]\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        WavData heard;
        const Outcome o = playRecorded(std::string(c.options) + " " + listing("sound.bas"), heard);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, c.shown);
        ASSERT_EQ(heard.sampleRate, kDeviceRate) << o.err;
        const auto spans = soundingSpans(heard.samples, 50, kDeviceRate / 50);
        ASSERT_EQ(spans.size(), 1u);
        EXPECT_NEAR(1000.0 * static_cast<double>(spans[0].end - spans[0].begin) / kDeviceRate, 300, 40);
        EXPECT_NEAR(zeroCrossingHertz(heard.samples, spans[0], kDeviceRate), 440, 3);
    }
}

TEST_F(ConsoleAudio, SpeechSaysWhatIsPrintedBeforeTheProgramGoesOn)
{
    WavData heard;
    const Outcome o = playRecorded("--speech --voice sLOVAK " + listing("speak.bas"), heard);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "dobrý deň\n");
    // The device closes when the program ends: a PRINT that did not wait leaves it silent.
    const auto spans = soundingSpans(heard.samples, 300, kDeviceRate / 5);
    ASSERT_FALSE(spans.empty()) << o.err;
    EXPECT_GT(static_cast<double>(spans.back().end - spans.front().begin) / kDeviceRate, 0.4);
    EXPECT_GT(rms(heard.samples, spans.front().begin, spans.back().end), 500);
}

TEST_F(ConsoleAudio, AnUnusableBankOrVoiceEndsThePlayerWithAMessage)
{
    std::ofstream(m_dir.file("broken.dat")) << "TAVSOUND";
    const struct {
        std::string options;
        std::string message;
    } cases[] = {
        {"--sounds --bank missing.dat", "The sound bank missing.dat cannot be opened."},
        {"--sounds --bank " + m_dir.file("broken.dat"), "The sound bank " + m_dir.file("broken.dat") + " cannot be used"},
        {"--speech --voice Nobody", "there is no voice \"Nobody\"; the voices are: Slovak, Czech, "},
    };
    for (const auto& c : cases) {
        WavData heard;
        const Outcome o = playRecorded(c.options + " " + listing("speak.bas"), heard);
        EXPECT_EQ(o.status, 2) << c.options;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.options << ": " << o.err;
        EXPECT_EQ(o.out, "") << c.options;
    }
}

TEST_F(ConsoleAudio, WithoutADeviceSpeechAndSoundsAreSilentButKeepTheirTime)
{
    useBuiltBank();
    const auto start = std::chrono::steady_clock::now();
    const Outcome o = play("--speech --sounds " + listing("sound.bas"), "", "ALSOFT_DRIVERS=none");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("silent"), std::string::npos) << o.err;
}

} // namespace
