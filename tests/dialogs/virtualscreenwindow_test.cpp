#include "dialogs/virtualscreenwindow.h"

#include "reviewfixture.h"

#include <QTextBlock>
#include <gtest/gtest.h>

namespace tavena {
namespace {

using namespace test;

class ReviewTest : public ReviewFixture {
protected:
    ReviewTest()
    {
        machine.screen.screenwrite("go north, then west");
        machine.screen.screenwrite("second");
        machine.screen.screenwrite("third line");
        machine.screen.screenwrite("0123456789abcdef");
    }

    void review(const std::function<void()>& script)
    {
        inside(window, [this] { window.openvirtualscreen(); }, script);
    }

    void caretTo(int line, int column)
    {
        QTextCursor caret(window.virtualscrmemo->document()->findBlockByNumber(line));
        caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        window.virtualscrmemo->setTextCursor(caret);
    }

    VirtualScreenWindow window{languagebase, speech, machine, memory};
};

TEST_F(ReviewTest, OpensWithChordAndCaptionAndClosesWithEndOfScreen)
{
    machine.keybuffer = "\x81";
    Log during;
    review([&] {
        during = heardNow();
        EXPECT_TRUE(machine.keybuffer.empty());
        EXPECT_EQ(window.virtualscrmemo->toPlainText().split('\n').size(), 25);
    });
    EXPECT_EQ(during, chord + Log{"nowait Screen"});
    EXPECT_EQ(heardNow(), chord + Log{"say end of screen"});
}

TEST_F(ReviewTest, EnterNeverClosesIt)
{
    review([&] {
        key(Qt::Key_Return);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(window.isVisible());
    });
}

TEST_F(ReviewTest, MemorySwitchKeepsItClosed)
{
    memory.ram[Memory::reviewlockaddress] = 1;
    machine.keybuffer = "\x81";
    window.openvirtualscreen();
    EXPECT_EQ(heardNow(), Log{});
    EXPECT_EQ(machine.keybuffer, "\x81");
}

TEST_F(ReviewTest, LinesWithTheEdgeClicks)
{
    const std::string line0 = "go north, then west" + std::string(61, ' ');
    review([&] {
        heardNow();
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        EXPECT_EQ(heardNow(), (Log{"say " + line0, "click16 wait", "say " + line0}));
        key(Qt::Key_Down);
        EXPECT_EQ(heardNow(), (Log{"say second" + std::string(74, ' ')}));
        caretTo(23, 0);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        EXPECT_EQ(heardNow(), (Log{"say empty line", "click16 wait", "say empty line"}));
        key(Qt::Key_Up);
        EXPECT_EQ(heardNow(), (Log{"say empty line"})); // line 23 was never written
    });
}

TEST_F(ReviewTest, CharactersWordsAndPosition)
{
    review([&] {
        heardNow();
        key(Qt::Key_Left); // at the start: the first time only marks the edge
        key(Qt::Key_Left);
        EXPECT_EQ(heardNow(), (Log{"char g", "click16 wait", "char g"}));
        key(Qt::Key_Right);
        EXPECT_EQ(heardNow(), (Log{"char o"}));
        key(Qt::Key_F2);
        EXPECT_EQ(heardNow(), (Log{"say line 1, column 2"}));
        key(Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(heardNow(), (Log{"say north"})); // stops before the comma
        key(Qt::Key_End, Qt::ControlModifier);
        heardNow();
        caretTo(3, 11);
        key(Qt::Key_F2);
        EXPECT_EQ(heardNow(), (Log{"say line 4, column 12"}));
        caretTo(2, 11);
        key(Qt::Key_F2);
        EXPECT_EQ(heardNow(), (Log{"say line 3, column 12"}));
    });
}

TEST_F(ReviewTest, SilentWithoutAReadyEngine)
{
    speech.isReady = false;
    review([&] {
        heardNow();
        key(Qt::Key_Down);
        key(Qt::Key_F2);
        key(Qt::Key_Right);
        EXPECT_EQ(heardNow(), Log{});
    });
    EXPECT_EQ(heardNow(), chord + Log{"say end of screen"});
}

} // namespace
} // namespace tavena
