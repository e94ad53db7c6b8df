#include "fakes/fakespeechdispatcher.h"
#include "speech/qtdesktopvoice.h"

#include <QTest>
#include <gtest/gtest.h>

namespace tavena::test {
namespace {

// The desktop voice over Qt TextToSpeech against a stand-in speech-dispatcher.
struct DesktopVoiceFixture {
    explicit DesktopVoiceFixture()
    {
        voice.StartStream = [this] { events.push_back("start"); };
        voice.EndStream = [this] { events.push_back("end"); };
    }
    bool ended() const { return !events.empty() && events.back() == "end"; }

    std::vector<std::string> events;
    QtDesktopVoice voice;
};

TEST(QtDesktopVoice, SpeaksThroughTheDesktopSpeechService)
{
    FakeSpeechDispatcher service;
    DesktopVoiceFixture f;

    f.voice.Speak("dobr\xfd de\xf2", DesktopVoice::kAsync); // Windows-1250

    ASSERT_TRUE(QTest::qWaitFor([&] { return f.ended(); }, 10000));
    EXPECT_EQ(f.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(service.spoken(), std::vector<std::string>{"dobrý deň"});
}

TEST(QtDesktopVoice, WithoutASpeechServiceEveryTextCountsAsSpoken)
{
    DesktopVoiceFixture f;

    f.voice.Speak("ahoj", DesktopVoice::kAsync);
    EXPECT_FALSE(f.ended()) << "the end is posted, so a waiting caller sees it";

    ASSERT_TRUE(QTest::qWaitFor([&] { return f.ended(); }, 10000));
    EXPECT_EQ(f.events, (std::vector<std::string>{"start", "end"}));
}

} // namespace
} // namespace tavena::test
