#include "dialogs/historywindow.h"

#include "fakes/fakeclipboard.h"
#include "locale/codepage.h"
#include "reviewfixture.h"
#include "speech/speechhistory.h"

#include <QClipboard>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace tavena {
namespace {

using namespace test;

// The screen review window and the history window over one machine, each run inside its own
// modal loop by a script that ends with Escape.
class HistoryWindowTest : public ReviewFixture {
protected:
    HistoryWindowTest()
    {
        machine.screen.screenwrite("first line");
        machine.screen.screenwrite("second");
        for (const char* said : {"dobr\xFD den", "kde si?", "sever"})
            history.record(said);
        screen.setClipboard(&clipboard);
        window.setClipboard(&clipboard);
    }

    void inside(VirtualScreenWindow& reviewer, const std::function<void()>& script)
    {
        ReviewFixture::inside(
            reviewer,
            [&] {
                if (&reviewer == &window)
                    window.openhistory(history);
                else
                    screen.openvirtualscreen();
            },
            script);
    }

    RecentUtterances history;
    FakeClipboard clipboard;
    VirtualScreenWindow screen{languagebase, speech, machine, memory};
    HistoryWindow window{languagebase, speech, machine, memory};
};

TEST_F(HistoryWindowTest, ReadsTheUtterancesLikeTheScreenNewestLast)
{
    Log opening;
    inside(window, [&] {
        opening = heardNow();
        EXPECT_EQ(window.windowTitle(), "Speech history");
        key(Qt::Key_Up); // from below the newest: the newest first
        key(Qt::Key_Up);
        key(Qt::Key_Up); // the oldest, on the first line: marks the edge
        key(Qt::Key_Up);
        EXPECT_EQ(heardNow(), (Log{"say sever", "say kde si?", "say dobrý den", "click16 wait", "say dobrý den"}));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        EXPECT_EQ(heardNow(), (Log{"say kde si?", "say sever"}));
        key(Qt::Key_Down); // past the newest: the empty end, then a click
        key(Qt::Key_Down);
        EXPECT_EQ(heardNow(), (Log{"say empty line", "click16 wait", "say empty line"}));
        key(Qt::Key_Up);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_F2);
        EXPECT_EQ(heardNow(), (Log{"say sever", "char e", "char v", "say line 3, column 3"}));
    });
    EXPECT_EQ(opening, chord + Log{"nowait Speech history"});
    EXPECT_EQ(heardNow(), chord + Log{"say end of history"});
}

TEST_F(HistoryWindowTest, AnEmptyHistoryAndUtterancesWithLineBreaks)
{
    RecentUtterances empty;
    ReviewFixture::inside(window, [&] { window.openhistory(empty); }, [&] {
        key(Qt::Key_Down);
        EXPECT_EQ(heardNow(), chord + Log({"nowait Speech history", "say empty line"}));
    });

    history.record("one\rtwo");
    inside(window, [&] {
        EXPECT_EQ(window.virtualscrmemo->document()->blockCount(), 5) << "four utterances, then the empty end";
    });
}

TEST_F(HistoryWindowTest, CopiesTheLineOrEverythingAndSaysSo)
{
    struct Case {
        bool history;
        int line;
        bool all;
        std::string copied, said;
    };
    const Case cases[] = {
        {true, 1, false, "kde si?", "line copied"},
        {true, 0, true, "dobr\xFD den\nkde si?\nsever\n", "history copied"},
        {true, 3, false, "", "line copied"}, // the empty end
        {false, 0, false, "first line", "line copied"}, // without the blanks that fill the line
        {false, 2, false, "", "line copied"},
        {false, 0, true, "first line\nsecond\n" + std::string(22, '\n'), "screen copied"},
    };
    for (const Case& c : cases) {
        clipboard.copied.clear();
        VirtualScreenWindow& reviewer = c.history ? window : screen;
        inside(reviewer, [&] {
            reviewer.virtualscrmemo->moveCursor(QTextCursor::Start);
            for (int i = 0; i < c.line; ++i)
                key(Qt::Key_Down);
            heardNow();
            if (c.all)
                reviewer.copyAll();
            else
                reviewer.copyLine();
            EXPECT_EQ(heardNow(), Log{"nowait " + c.said});
        });
        EXPECT_EQ(clipboard.copied, Log{c.copied}) << c.history << " line " << c.line << " all " << c.all;
    }
}

TEST_F(HistoryWindowTest, TheSystemClipboardGetsTheTextInUnicode)
{
    SystemClipboard system;
    window.setClipboard(&system);
    QGuiApplication::clipboard()->clear();
    inside(window, [&] {
        window.virtualscrmemo->moveCursor(QTextCursor::Start);
        window.copyLine();
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("dobrý den"));
}

} // namespace
} // namespace tavena
