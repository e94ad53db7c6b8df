// The real eSpeak NG: synthesis, its voices and the engine built on it, without an audio device.

#include "audio/alcontext.h"
#include "speech/espeakengine.h"
#include "speech/espeaklibrary.h"
#include "speech/speecherror.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace tavena::test {
namespace {

struct Pcm {
    std::vector<std::int16_t> samples;
    int chunks = 0;
    std::size_t largestChunk = 0;
};

Pcm synthesize(const std::string& utf8, EspeakParameters parameters = {})
{
    Pcm pcm;
    EspeakLibrary::instance().synthesize(utf8, "zlw/sk", parameters, [&pcm](const std::int16_t* s, std::size_t n) {
        pcm.samples.insert(pcm.samples.end(), s, s + n);
        ++pcm.chunks;
        pcm.largestChunk = std::max(pcm.largestChunk, n);
        return true;
    });
    return pcm;
}

double rms(const std::vector<std::int16_t>& samples)
{
    double sum = 0;
    for (std::int16_t s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

TEST(Espeak, SlovakTextBecomesAudiblePcmInSmallChunks)
{
    const int rate = EspeakLibrary::instance().sampleRate();
    const Pcm pcm = synthesize("Dobrý deň, zober ceruzku zo stola.");
    const double seconds = double(pcm.samples.size()) / rate;
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 6.0);
    EXPECT_GT(rms(pcm.samples), 500.0);
    EXPECT_GT(pcm.chunks, 10);
    EXPECT_LE(pcm.largestChunk, std::size_t(rate / 10)) << "chunks of at most 100 ms";
}

TEST(Espeak, RateAndVolumeChangeWhatIsSynthesised)
{
    const std::string text = "Dobrý deň, zober ceruzku zo stola.";
    const Pcm slow = synthesize(text, {80, 50, 100});
    const Pcm fast = synthesize(text, {450, 50, 100});
    const Pcm quiet = synthesize(text, {175, 50, 10});
    const Pcm loud = synthesize(text, {175, 50, 100});
    EXPECT_GT(slow.samples.size(), 2 * fast.samples.size());
    EXPECT_LT(rms(quiet.samples) * 4, rms(loud.samples));
}

TEST(Espeak, TheSinkCanStopTheSynthesis)
{
    int chunks = 0;
    EspeakLibrary::instance().synthesize("Toto je dlhá veta, ktorá sa nedopovie.", "zlw/sk", {},
                                         [&chunks](const std::int16_t*, std::size_t) { return ++chunks < 2; });
    EXPECT_EQ(chunks, 2);
}

TEST(Espeak, AnUnknownVoiceIsAnError)
{
    EXPECT_THROW(EspeakLibrary::instance().synthesize("a", "no/such", {}, [](const std::int16_t*, std::size_t) { return true; }),
                 SpeechError);
}

// The engine without an audio device (the test's main opens none): silent, but every
// notification still comes, on this thread.
class EspeakEngineTest : public ::testing::Test, public TtsNotifySink {
protected:
    void AudioStart() override { events.push_back(QThread::currentThread() == qApp->thread() ? "start" : "start elsewhere"); }
    void AudioStop() override { events.push_back(QThread::currentThread() == qApp->thread() ? "stop" : "stop elsewhere"); }

    void pumpFor(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    AlContext audio;
    std::unique_ptr<TtsEnum> engines = createEspeakEnum(audio);
    std::vector<std::string> events;
};

TEST_F(EspeakEngineTest, VoicesListSlovakThenCzechThenTheRestByName)
{
    ASSERT_FALSE(audio.available());
    ASSERT_TRUE(engines);
    const std::vector<VoiceMode> modes = engines->modes();
    ASSERT_GT(modes.size(), 10u);
    EXPECT_EQ(modes[0].name, "Slovak");
    EXPECT_EQ(modes[1].name, "Czech");
    const auto key = [](const VoiceMode& mode) { return QString::fromStdString(mode.name).toLower().toStdString(); };
    std::set<std::string> seen;
    for (size_t i = 3; i < modes.size(); ++i)
        EXPECT_LE(key(modes[i - 1]), key(modes[i])) << modes[i - 1].name << " / " << modes[i].name;
    for (const VoiceMode& mode : modes) {
        EXPECT_TRUE(seen.insert(key(mode)).second) << mode.name;
        EXPECT_NE(mode.name.back(), ' ');
    }
}

TEST_F(EspeakEngineTest, AttributesClampToTheEngineRangeAndInjectSetsThem)
{
    auto central = engines->Select(engines->modes()[0]);
    struct Case {
        TtsAttribute attribute;
        std::uint32_t minimum, maximum, normal;
        const char* control;
        std::uint32_t injected;
    };
    const Case cases[] = {{TtsAttribute::pitch, 0, 100, 50, "\\Pit=42\\", 42},
                          {TtsAttribute::speed, 80, 450, 175, "\\spd=300\\", 300},
                          {TtsAttribute::volume, 0, 65535, 65535, "\\Vol=65280\\", 65280}};
    for (const Case& c : cases) {
        EXPECT_EQ(central->get(c.attribute), c.normal);
        central->set(c.attribute, 0);
        EXPECT_EQ(central->get(c.attribute), c.minimum);
        central->set(c.attribute, 0xFFFFFFFF);
        EXPECT_EQ(central->get(c.attribute), c.maximum);
        central->Inject(c.control);
        EXPECT_EQ(central->get(c.attribute), c.injected) << c.control;
    }
    for (const char* bad : {"\\Pit=\\", "Pit=4", "\\Xyz=4\\", "\\Pit=4x\\", "\\Pit=99999999999\\"})
        EXPECT_THROW(central->Inject(bad), SpeechError) << bad;
}

TEST_F(EspeakEngineTest, TextEndsWithAudioStopOnTheUserInterfaceThread)
{
    auto central = engines->Select(engines->modes()[0]);
    central->Register(this);
    central->TextData("ahoj");
    central->TextData("svet");
    QElapsedTimer timer;
    timer.start();
    while (events.empty() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    pumpFor(100);
    EXPECT_EQ(events, std::vector<std::string>{"stop"}) << "one stop when the whole queue is done";
}

TEST_F(EspeakEngineTest, AudioResetStopsAtOnceAndNothingQueuedComesLater)
{
    auto central = engines->Select(engines->modes()[0]);
    central->Register(this);
    for (const char* text : {"jeden", "dva", "tri"})
        central->TextData(text);
    central->AudioReset();
    EXPECT_EQ(events, std::vector<std::string>{"stop"});
    central->AudioReset();
    pumpFor(300);
    EXPECT_EQ(events, std::vector<std::string>{"stop"});
}

} // namespace
} // namespace tavena::test

int main(int argc, char** argv)
{
    // No audio device: OpenAL gets no backend to open.
    setenv("ALSOFT_DRIVERS", "none", 1);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
