// The wave list on a real OpenAL device, recorded through OpenAL Soft's "wave" backend, and
// without any device.

#include "audio/alcontext.h"
#include "audio/soundbank.h"
#include "audio/wavelist.h"
#include "audio/wavfile.h"
#include "fakes/fakespeech.h"
#include "runtime/runtimeerror.h"
#include "runtime/tavcommands.h"
#include "signal.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numbers>
#include <thread>
#include <unistd.h>

namespace tavena {
namespace {

using namespace std::chrono_literals;
using test::TempDir;

constexpr unsigned kWaveRate = 44100;
constexpr unsigned kDeviceRate = 48000;

// snd11: a sine of one cycle per 64 samples; beep: 100 ms of 1000 Hz.
void writeTestBank(const std::string& path)
{
    BankWave chord{"snd11", kWaveRate, true, {}};
    for (int i = 0; i < 64 * 64; ++i)
        chord.samples.push_back(static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * i / 64)));
    BankWave beep{"beep", kWaveRate, false, {}};
    for (unsigned i = 0; i < kWaveRate / 10; ++i)
        beep.samples.push_back(static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * 1000 * i / kWaveRate)));
    writeSoundBank(path, {chord, beep});
}

// Waits really pass; no events to handle.
class SleepingHost : public Host {
public:
    void processEvents() override {}
    void waitUntil(const std::function<bool()>& done, int timeoutMs) override
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(1ms);
    }
    void sleep(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    TimeOfDay timeOfDay() override { return {}; }
    std::optional<std::string> dataEntry() override { return std::nullopt; }
};

// OpenAL Soft reads its configuration once per process, at the first call: this points it
// at the wave writer, mono 16-bit, before any test opens a device.
const std::string& recordingFile()
{
    struct Place {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("tavena-recording-" + std::to_string(getpid()));
        Place() { std::filesystem::create_directories(dir); }
        ~Place()
        {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    };
    static const Place place;
    static const std::string file = [] {
        const std::string out = (place.dir / "recording.wav").string();
        const std::string conf = (place.dir / "alsoft.conf").string();
        std::ofstream(conf) << "[general]\nchannels = mono\nsample-type = int16\nfrequency = " << kDeviceRate
                            << "\nperiod_size = 1024\n[wave]\nfile = " << out << "\n"; // a desktop's mixing period
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        return out;
    }();
    return file;
}

class Recording : public testing::Test {
protected:
    // Plays through a fresh device and returns what it wrote when it was closed.
    WavData record(const std::function<void(TavCommands&)>& play)
    {
        const std::string& out = recordingFile();
        {
            AlContext audio;
            if (!audio.available()) {
                ADD_FAILURE() << "the wave backend did not open: " << audio.failure();
                return {};
            }
            WaveList waves(&audio);
            waves.load(m_bank);
            SleepingHost host;
            test::FakeSpeech speech;
            int languagebase = 2000;
            TavCommands machine(host, speech, waves, languagebase);
            host.sleep(50);
            play(machine);
            host.sleep(50);
        }
        return readWav(out);
    }

    void SetUp() override { writeTestBank(m_bank); }

    TempDir m_dir;
    std::string m_bank = m_dir.file("sounds.dat");
};

TEST_F(Recording, SoundPlaysItsNoteForItsDuration)
{
    const WavData heard = record([](TavCommands& m) { m.sound({440}, 300, 1); });
    ASSERT_EQ(heard.sampleRate, kDeviceRate);
    const auto spans = test::soundingSpans(heard.samples, 50, kDeviceRate / 50);
    ASSERT_EQ(spans.size(), 1u);
    const double ms = 1000.0 * static_cast<double>(spans[0].end - spans[0].begin) / kDeviceRate;
    EXPECT_NEAR(ms, 300, 40);
    EXPECT_NEAR(test::zeroCrossingHertz(heard.samples, spans[0], kDeviceRate), 440, 3);
}

TEST_F(Recording, VolumeMinus2000IsTwentyDecibelsQuieter)
{
    const WavData heard = record([](TavCommands& m) {
        m.sound({440}, 200, 1);
        m.pause(150);
        m.sndvolume = -2000;
        m.sound({440}, 200, 1);
    });
    const auto spans = test::soundingSpans(heard.samples, 50, kDeviceRate / 20);
    ASSERT_EQ(spans.size(), 2u);
    // The middle of each, away from the cut edges.
    const auto middle = [&](test::Span s) {
        const std::size_t quarter = (s.end - s.begin) / 4;
        return test::rms(heard.samples, s.begin + quarter, s.end - quarter);
    };
    EXPECT_NEAR(20 * std::log10(middle(spans[1]) / middle(spans[0])), -20, 1);
}

// Short cues last their length to within 5 ms, however close they come to other sounds,
// although each is shorter than one mixing period of the device.
TEST_F(Recording, ShortCuesKeepTheirLength)
{
    struct Tone {
        double hertz;
        double ms;
    };
    struct Case {
        const char* what;
        std::function<void(TavCommands&)> play;
        std::vector<Tone> tones;
    };
    const Case cases[] = {
        {"capital cue alone", [](TavCommands& m) { m.sound({2000}, 20, 1); }, {{2000, 20}}},
        {"capital cue right after a beep",
         [](TavCommands& m) {
             m.beep();
             m.sound({2000}, 20, 1);
         },
         {{2000, 20}, {1000, 100}}},
        {"toggle signal: two notes in a row on one wave",
         [](TavCommands& m) {
             m.sound({400}, 50, 1);
             m.sound({600}, 50, 1);
         },
         {{400, 50}, {600, 50}}},
        {"cue after cue",
         [](TavCommands& m) {
             m.sound({3000}, 10, 1);
             m.sound({2000}, 20, 1);
         },
         {{3000, 10}, {2000, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WavData heard = record(c.play);
        ASSERT_EQ(heard.sampleRate, kDeviceRate);
        for (const Tone& tone : c.tones)
            EXPECT_NEAR(test::toneMs(heard.samples, kDeviceRate, tone.hertz), tone.ms, 5) << tone.hertz << " Hz";
    }
}

TEST_F(Recording, BeepIsWaitedForUntilItHasPlayed)
{
    std::chrono::steady_clock::duration took{};
    const WavData heard = record([&](TavCommands& m) {
        const auto start = std::chrono::steady_clock::now();
        m.beep();
        took = std::chrono::steady_clock::now() - start;
    });
    EXPECT_GE(took, 90ms);
    const auto spans = test::soundingSpans(heard.samples, 50, kDeviceRate / 50);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(1000.0 * static_cast<double>(spans[0].end - spans[0].begin) / kDeviceRate, 100, 10);
    EXPECT_NEAR(test::zeroCrossingHertz(heard.samples, spans[0], kDeviceRate), 1000, 5);
}

TEST(SilentWaveList, KeepsTheTimingOfEachWaveAndItsNames)
{
    TempDir dir;
    writeTestBank(dir.file("sounds.dat"));
    WaveList waves(nullptr);
    waves.load(dir.file("sounds.dat"));

    const auto start = std::chrono::steady_clock::now();
    waves.find("beep").playAndWait();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);

    try {
        waves.find("click1");
        FAIL() << "a missing wave was found";
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Wave 'click1' not found");
    }
}

TEST(SilentWaveList, DamagedBankKeepsTheWavesItHad)
{
    TempDir dir;
    writeTestBank(dir.file("sounds.dat"));
    WaveList waves(nullptr);
    waves.load(dir.file("sounds.dat"));
    std::ofstream(dir.file("broken.dat")) << "TAVSOUND";
    EXPECT_THROW(waves.load(dir.file("broken.dat")), SoundBankError);
    EXPECT_NO_THROW(waves.find("snd11"));
}

} // namespace
} // namespace tavena
