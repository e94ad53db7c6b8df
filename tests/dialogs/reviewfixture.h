#pragma once
// What the tests of the review windows share: a machine over fakes that log its sounds and
// speech in one order, the chord a review window opens and closes with, and a script run
// inside a window's modal loop.

#include "dialogs/virtualscreenwindow.h"
#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "locale/resourcelocalizer.h"
#include "qtestapp.h"
#include "recordingspeaker.h"
#include "runtime/memory.h"
#include "runtime/tavcommands.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavena::test {

using Log = std::vector<std::string>;

inline const Log chord = {"snd15 play", "snd25 play", "snd15 stop", "snd25 stop"};

inline Log operator+(Log a, const Log& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ReviewFixture : public ::testing::Test {
protected:
    // Opens the window with open, runs the script inside its modal loop and closes it with
    // Escape; key() then goes to that window.
    void inside(VirtualScreenWindow& reviewer, const std::function<void()>& open, const std::function<void()>& script)
    {
        bool ran = false;
        current = &reviewer;
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), &reviewer);
            script();
            ran = true;
            key(Qt::Key_Escape);
        });
        open();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(reviewer.isVisible());
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(current->virtualscrmemo, k, modifiers);
    }

    // What was heard since the last call.
    Log heardNow()
    {
        Log h = heard(sounds.log);
        sounds.log.clear();
        return h;
    }

    QApplication& app = qtApp();
    FakeHost host;
    FakeSounds sounds;
    RecordingSpeaker speech{sounds.log};
    int languagebase = kEnglishBase;
    TavCommands machine{host, speech, sounds, languagebase};
    Memory memory;
    VirtualScreenWindow* current = nullptr;
};

} // namespace tavena::test
