// The window's host: PAUSE and the pauses before leading marks let time pass in the event
// loop, so the windows stay served, and still last their full time.

#include "app/apphost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "runtime/tavcommands.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

namespace tavena::test {
namespace {

using namespace std::chrono_literals;

TEST(AppHost, APauseServesTheWindowAndLastsItsFullTime)
{
    AppHost host;
    FakeSpeech speech;
    FakeSounds sounds;
    int languagebase = 2000;
    TavCommands machine(host, speech, sounds, languagebase);
    QTimer rescue; // wakes a loop that slept through its own timer, so a fault fails instead of hanging
    rescue.start(3000);

    for (const auto& [statement, length] : {std::pair{std::function<void()>([&] { machine.pause(120); }), 120ms},
                                           std::pair{std::function<void()>([&] { machine.print("..", 0); }), 600ms}}) {
        bool served = false;
        QTimer::singleShot(10, [&] { served = true; }); // a repaint or a close request, as far as the loop is concerned
        const auto start = std::chrono::steady_clock::now();
        statement();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(served) << "the event loop ran during the pause";
        EXPECT_GE(took, length - 1ms);
        EXPECT_LT(took, 2900ms);
    }
}

} // namespace
} // namespace tavena::test
