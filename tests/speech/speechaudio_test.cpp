// What speech really plays: OpenAL's wave backend records the output into a file, which the
// tests read back once the device is closed.

#include "audio/alcontext.h"
#include "speech/espeakengine.h"
#include "speech/speechservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tavena::test {
namespace {

namespace fs = std::filesystem;

const fs::path kDir = fs::temp_directory_path() / ("tavena_speechaudio_" + std::to_string(::getpid()));
const fs::path kRecording = kDir / "out.wav";
constexpr int kRate = 22050;

// The 16-bit mono samples of the recording (the config file asks for that format).
std::vector<std::int16_t> recording()
{
    std::ifstream in(kRecording, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, &bytes[at + 4], 4);
        if (std::string(&bytes[at], 4) == "data") {
            const size_t end = std::min(bytes.size(), at + 8 + size);
            samples.resize((end - at - 8) / 2);
            std::memcpy(samples.data(), &bytes[at + 8], samples.size() * 2);
            break;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

// Seconds from the first to the last sample louder than the noise floor.
double audibleSeconds(const std::vector<std::int16_t>& samples)
{
    const auto loud = [](std::int16_t s) { return std::abs(int(s)) > 300; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    if (first == samples.end())
        return 0;
    return double(samples.rend() - last - (first - samples.begin())) / kRate;
}

// Waits in Qt's event loop, as the program's host does.
class QtHost : public Host {
public:
    void processEvents() override { QCoreApplication::processEvents(); }
    void waitUntil(const std::function<bool()>& done, int) override
    {
        QElapsedTimer guard;
        guard.start();
        while (!done() && guard.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    void sleep(int) override {}
    TimeOfDay timeOfDay() override { return {}; }
    std::optional<std::string> dataEntry() override { return std::nullopt; }
};

class SpeechAudioTest : public ::testing::Test {
protected:
    std::unique_ptr<AlContext> audio = std::make_unique<AlContext>();
    QtHost host;
    bool voiceallowed = true;
    bool usesapi5 = false;
    std::unique_ptr<SpeechService> speech = std::make_unique<SpeechService>(
        host, voiceallowed, usesapi5, [this] { return createEspeakEnum(*audio); }, nullptr);

    void SetUp() override
    {
        ASSERT_TRUE(audio->available()) << audio->failure();
        speech->initspeech();
        speech->fillvoicelist();
        speech->selectengine();
    }
    // Closes the device, which completes the recording.
    std::vector<std::int16_t> finish()
    {
        speech.reset();
        audio.reset();
        return recording();
    }
};

TEST_F(SpeechAudioTest, SpeakPlaysTheTextAndReturnsWhenItHasBeenHeard)
{
    QElapsedTimer timer;
    timer.start();
    speech->speak("Dobrý deň, zober ceruzku.");
    const double waited = timer.elapsed() / 1000.0;

    const double heard = audibleSeconds(finish());
    EXPECT_GT(heard, 1.0);
    EXPECT_LT(heard, 5.0);
    EXPECT_GE(waited, heard - 0.1) << "speak returned before the audio ended";
}

TEST_F(SpeechAudioTest, StopEndsSpeakAndTheAudioAtOnce)
{
    QTimer::singleShot(400, [this] { speech->stopspeech(); });
    QElapsedTimer timer;
    timer.start();
    speech->speak("Toto je dlhá veta, ktorú zastaví kláves skôr, ako ju hlas celú dopovie do konca.");
    const double waited = timer.elapsed() / 1000.0;

    const double heard = audibleSeconds(finish());
    EXPECT_LT(waited, 1.0);
    EXPECT_GT(heard, 0.1);
    EXPECT_LT(heard, 0.8);
}

} // namespace
} // namespace tavena::test

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    fs::create_directories(tavena::test::kDir);
    const fs::path config = tavena::test::kDir / "alsoft.conf";
    std::ofstream(config) << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\nfrequency=22050\n"
                          << "[wave]\nfile=" << tavena::test::kRecording.string() << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    fs::remove_all(tavena::test::kDir);
    return result;
}
