#include "fakes/fakespeechdispatcher.h"
#include "speech/qtdesktopvoice.h"

#include <QTest>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

namespace tavena::test {
namespace {

using Behaviour = FakeSpeechDispatcher::Behaviour;

// The desktop voice over Qt TextToSpeech, against a stand-in speech-dispatcher or none.
struct DesktopVoiceFixture {
    explicit DesktopVoiceFixture(int answerMs = 3000)
        : voice(answerMs)
    {
        voice.StartStream = [this] { events.push_back("start"); };
        voice.EndStream = [this] { events.push_back("end"); };
        voice.Silent = [this] { ++silent; };
    }
    bool ended() const { return !events.empty() && events.back() == "end"; }
    bool waitForEnd() { return QTest::qWaitFor([this] { return ended(); }, 20000); }

    std::vector<std::string> events;
    int silent = 0; // how often it said the service is not there
    QtDesktopVoice voice;
};

struct ServiceCase {
    const char* name;
    FakeSpeechDispatcher::Options options;
};

class DesktopVoiceServices : public ::testing::TestWithParam<ServiceCase> {};

// Texts spoken before the service has connected wait for it, however long it takes to list
// its voices, and are then spoken in order.
TEST_P(DesktopVoiceServices, TextsWaitForTheConnectionAndAreSpokenInOrder)
{
    FakeSpeechDispatcher service(GetParam().options);
    DesktopVoiceFixture f(60000);

    f.voice.Speak("dobr\xfd de\xf2", DesktopVoice::kAsync); // Windows-1250
    f.voice.Speak("ahoj", DesktopVoice::kAsync);

    ASSERT_TRUE(f.waitForEnd());
    EXPECT_EQ(f.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(service.spoken(), (std::vector<std::string>{"dobrý deň", "ahoj"}));
    EXPECT_EQ(f.silent, 0);
    EXPECT_TRUE(f.voice.working());
}

INSTANTIATE_TEST_SUITE_P(
    QtDesktopVoice, DesktopVoiceServices,
    ::testing::Values(ServiceCase{"answering", {}},
                      ServiceCase{"slow", {Behaviour::answers, 3, std::chrono::milliseconds(20)}},
                      ServiceCase{"manyVoices", {Behaviour::answers, 500, {}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(QtDesktopVoice, WithoutASpeechServiceEveryTextCountsAsSpoken)
{
    DesktopVoiceFixture f;

    f.voice.Speak("ahoj", DesktopVoice::kAsync);
    EXPECT_FALSE(f.ended()) << "the end is posted, so a waiting caller sees it";

    ASSERT_TRUE(f.waitForEnd());
    EXPECT_EQ(f.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(f.silent, 1) << "said before the end";
    EXPECT_FALSE(f.voice.working());
}

TEST(QtDesktopVoice, AServiceThatNeverAnswersHoldsNoWaitForeverAndNoClosing)
{
    FakeSpeechDispatcher service({Behaviour::neverAnswers});
    {
        DesktopVoiceFixture f(100);
        f.voice.Speak("ahoj", DesktopVoice::kAsync);
        ASSERT_TRUE(f.waitForEnd());

        f.events.clear();
        f.voice.Speak("znova", DesktopVoice::kAsync);
        ASSERT_TRUE(f.waitForEnd()) << "once given up, texts count as spoken";
        EXPECT_EQ(f.silent, 1) << "said once, when given up";
        EXPECT_FALSE(f.voice.working());
    }
    EXPECT_EQ(service.connections(), 1);
    EXPECT_TRUE(service.spoken().empty());
}

TEST(QtDesktopVoice, PurgeEndsTheStreamAtOnce)
{
    FakeSpeechDispatcher service;
    DesktopVoiceFixture f;
    f.voice.Speak("ahoj", DesktopVoice::kAsync);

    f.voice.Speak("", DesktopVoice::kPurge);

    EXPECT_EQ(f.events, (std::vector<std::string>{"start", "end"}));
}

// The service's commands that set the rate or volume or speak a text, upper-cased.
std::vector<std::string> rateVolumeAndTexts(const FakeSpeechDispatcher& service)
{
    std::vector<std::string> out;
    for (std::string command : service.commands()) {
        std::transform(command.begin(), command.end(), command.begin(), ::toupper);
        if (command.find(" RATE ") != std::string::npos || command.find(" VOLUME ") != std::string::npos ||
            command == "SPEAK")
            out.push_back(command);
    }
    return out;
}

TEST(QtDesktopVoice, ARateAndVolumeSetBeforeTheServiceAnswersComeBeforeTheFirstText)
{
    FakeSpeechDispatcher service;
    DesktopVoiceFixture f;

    f.voice.setRate(50);
    f.voice.setVolume(0);
    f.voice.Speak("ahoj", DesktopVoice::kAsync);

    ASSERT_TRUE(f.waitForEnd());
    EXPECT_EQ(rateVolumeAndTexts(service),
              (std::vector<std::string>{"SET SELF RATE 50", "SET SELF VOLUME -100", "SPEAK"}));
}

TEST(QtDesktopVoice, UntilSetTheServiceKeepsItsOwnRateAndVolumeThenChangesReachItClamped)
{
    FakeSpeechDispatcher service; // speaks at its normal rate (0) and volume (0 of -100..100)
    DesktopVoiceFixture f;
    f.voice.Speak("ahoj", DesktopVoice::kAsync);
    ASSERT_TRUE(f.waitForEnd());
    EXPECT_EQ(f.voice.rate(), 0);
    EXPECT_EQ(f.voice.volume(), 128) << "the middle of the desktop's range";

    f.voice.setRate(500);
    f.voice.setVolume(-3);
    EXPECT_EQ(f.voice.rate(), DesktopVoice::kFastest);
    EXPECT_EQ(f.voice.volume(), 0);
    f.events.clear();
    f.voice.Speak("znova", DesktopVoice::kAsync);
    ASSERT_TRUE(f.waitForEnd());

    EXPECT_EQ(rateVolumeAndTexts(service),
              (std::vector<std::string>{"SPEAK", "SET SELF RATE 100", "SET SELF VOLUME -100", "SPEAK"}));
}

} // namespace
} // namespace tavena::test
