// A chord held by the window's event loop ends at its duration, with no key or other event
// needed to wake the loop.

#include "app/apphost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "runtime/tavcommands.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

namespace tavena {
namespace {

using namespace std::chrono_literals;

TEST(ChordTiming, EndsAtItsDurationWithoutAnyOtherEvent)
{
    int argc = 1;
    char name[] = "audio_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    AppHost host;
    test::FakeSpeech speech;
    test::FakeSounds sounds;
    int languagebase = 2000;
    TavCommands machine(host, speech, sounds, languagebase);

    // The toggles' signals: many short chords in a row, each must end on its own timer.
    for (int i = 0; i < 20; ++i) {
        QTimer rescue; // wakes a loop that slept through its own timer, so a fault fails instead of hanging
        rescue.start(1000);
        const auto start = std::chrono::steady_clock::now();
        machine.sound({400}, 50, 3);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, 49ms);
        EXPECT_LT(took, 500ms) << "chord " << i;
    }
}

} // namespace
} // namespace tavena
