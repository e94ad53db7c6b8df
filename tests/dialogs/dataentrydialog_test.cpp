#include "dialogs/dataentrydialog.h"

#include "braille/braillekeyboard.h"
#include "braille/keystate.h"
#include "dialogs/qtkeys.h"
#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "locale/resourcelocalizer.h"
#include "qtestapp.h"
#include "recordingspeaker.h"
#include "runtime/tavcommands.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tavena {
namespace {

using namespace test;
using Log = std::vector<std::string>;

class DataEntryTest : public ::testing::Test {
protected:
    DataEntryTest()
    {
        app.installEventFilter(&feed);
        braille.table.brailleprefixes = {{"#cap", "6"}, {"#num", "3456"}};
        braille.table.braillechars = {{"", "a", "1"}, {"", "b", "12"}, {"", "c", "14"},
                                      {"#cap", "A", "1"}, {"#num", "1", "1"}};
    }
    ~DataEntryTest() override { app.removeEventFilter(&feed); }

    // Shows the dialog as input does: edit emptied and focused.
    void open(const QString& text = {}, int caret = -1)
    {
        dialog.inputedit->clear();
        dialog.inputedit->setFocus();
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ASSERT_TRUE(dialog.inputedit->hasFocus());
        dialog.inputedit->setText(text);
        dialog.inputedit->setCursorPosition(caret < 0 ? int(text.size()) : caret);
        log.clear();
    }

    void click(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = QApplication::focusWidget();
        press(target, key, modifiers);
        release(target, key, modifiers);
    }

    // A chord: every key down in order, then up in the same order.
    void chord(std::initializer_list<Qt::Key> chordKeys)
    {
        for (Qt::Key key : chordKeys)
            press(dialog.inputedit, key);
        for (Qt::Key key : chordKeys)
            release(dialog.inputedit, key);
    }

    QApplication& app = qtApp();
    Log log;
    FakeHost host;
    FakeSounds sounds;
    RecordingSpeaker speech{sounds.log};
    int languagebase = kEnglishBase;
    TavCommands machine{host, speech, sounds, languagebase};
    KeyState keys;
    KeyStateFeed feed{keys};
    BrailleKeyboard braille;
    bool braillekeys = false;
    int reviews = 0;
    int ends = 0;
    DataEntryDialog dialog{languagebase, {speech, machine, braille, keys, braillekeys, [this] { ++reviews; }},
                           [this] { ++ends; }};

    Log heardNow()
    {
        Log h = heard(sounds.log);
        sounds.log.clear();
        return h;
    }
};

TEST_F(DataEntryTest, FocusAnnouncements)
{
    open();
    EXPECT_EQ(heardNow(), Log{}); // nothing on opening
    click(Qt::Key_Tab);
    EXPECT_EQ(heardNow(), Log{"say OK"});
    sendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(heardNow(), Log{"say empty line"});

    dialog.inputedit->setText("go");
    click(Qt::Key_Tab);
    click(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.exitprogrambtn);
    sendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    sendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(heardNow(), (Log{"say OK", "say Exit program", "say OK", "say go"}));

    // Closed and shown again: the first focus is silent once more.
    dialog.done(1);
    open();
    EXPECT_EQ(heardNow(), Log{});
}

TEST_F(DataEntryTest, KeyEchoAndDeletionAtTheEdges)
{
    struct Case {
        const char* name;
        QString text;
        int caret;
        Qt::Key key;
        Log heard;
        QString after;
    };
    const Case cases[] = {
        {"typed letter", "", 0, Qt::Key_X, {"char x"}, "x"},
        {"Backspace deletes", "abc", 2, Qt::Key_Backspace, {"click2 wait", "char b"}, "ac"},
        {"Backspace at start", "abc", 0, Qt::Key_Backspace, {"click2 wait", "beep wait"}, "abc"},
        {"Delete deletes", "abc", 1, Qt::Key_Delete, {"click2 wait", "char b"}, "ac"},
        {"Delete at end", "abc", 3, Qt::Key_Delete, {"click2 wait", "beep wait"}, "abc"},
        {"End", "abc", 1, Qt::Key_End, {"click2 wait", "beep wait"}, "abc"},
        {"Home", "abc", 2, Qt::Key_Home, {"char a"}, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.text, c.caret);
        click(c.key);
        EXPECT_EQ(heardNow(), c.heard);
        EXPECT_EQ(dialog.inputedit->text(), c.after);
        dialog.done(1);
    }
}

TEST_F(DataEntryTest, KeysTypedWhileAnEchoIsSpokenLandInOrder)
{
    open("x");
    speech.duringSpeakchar = [this] { click(Qt::Key_B); };
    click(Qt::Key_A);
    EXPECT_EQ(dialog.inputedit->text(), "xab");
    EXPECT_EQ(heardNow(), (Log{"char a", "char b"}));

    speech.duringSpeakchar = [this] { click(Qt::Key_C); };
    click(Qt::Key_Backspace);
    EXPECT_EQ(dialog.inputedit->text(), "xac") << "the deleted character is named, then the next key lands";
}

TEST_F(DataEntryTest, LeftAndRightAtTheEndsOfTheLine)
{
    open("xy", 1);
    click(Qt::Key_Left); // arrives at the start
    EXPECT_EQ(heardNow(), Log{"char x"});
    click(Qt::Key_Left);
    click(Qt::Key_Left);
    EXPECT_EQ(heardNow(), (Log{"char x", "beep wait", "char x", "beep wait"}));

    click(Qt::Key_Right);
    EXPECT_EQ(heardNow(), Log{"char y"});
    click(Qt::Key_Right); // arrives at the end
    click(Qt::Key_Right);
    EXPECT_EQ(heardNow(), (Log{"click2 wait", "click2 wait", "beep wait"}));

    dialog.inputedit->clear();
    click(Qt::Key_Left);
    click(Qt::Key_Left);
    EXPECT_EQ(heardNow(), (Log{"beep wait", "beep wait"}));
}

TEST_F(DataEntryTest, WordsLineAndTheReviewWindow)
{
    open("open door,now", 0);
    click(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(heardNow(), Log{"say door"});
    click(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(heardNow(), Log{"say open door,now"});
    EXPECT_EQ(reviews, 0);
    click(Qt::Key_Up);
    click(Qt::Key_Down);
    EXPECT_EQ(reviews, 2);
    press(dialog.inputedit, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(ends, 1);
    dialog.exitprogrambtn->click();
    EXPECT_EQ(ends, 2);
}

TEST_F(DataEntryTest, ChordIsPreviewedAndInsertedOnceOnRelease)
{
    braillekeys = true;
    open();
    press(dialog.inputedit, Qt::Key_F);
    press(dialog.inputedit, Qt::Key_D);
    EXPECT_EQ(heardNow(), (Log{"char a", "char b"}));
    EXPECT_EQ(dialog.inputedit->text(), "");
    release(dialog.inputedit, Qt::Key_D);
    release(dialog.inputedit, Qt::Key_F);
    EXPECT_EQ(dialog.inputedit->text(), "b");
    EXPECT_EQ(heardNow(), Log{});
}

TEST_F(DataEntryTest, HeldKeyRepeatingStaysInTheChord)
{
    braillekeys = true;
    open();
    press(dialog.inputedit, Qt::Key_F);
    for (int i = 0; i < 3; ++i) {
        sendKey(dialog.inputedit, QEvent::KeyRelease, Qt::Key_F, {}, "f", true);
        sendKey(dialog.inputedit, QEvent::KeyPress, Qt::Key_F, {}, "f", true);
    }
    press(dialog.inputedit, Qt::Key_J);
    release(dialog.inputedit, Qt::Key_J);
    release(dialog.inputedit, Qt::Key_F);
    EXPECT_EQ(dialog.inputedit->text(), "c");
}

TEST_F(DataEntryTest, ChordsUnderPrefixesAndMidText)
{
    braillekeys = true;
    open("ac", 1);
    chord({Qt::Key_F, Qt::Key_D});
    EXPECT_EQ(dialog.inputedit->text(), "abc");
    EXPECT_EQ(dialog.inputedit->cursorPosition(), 2);

    dialog.inputedit->setCursorPosition(3);
    chord({Qt::Key_L});
    heardNow();
    press(dialog.inputedit, Qt::Key_F);
    EXPECT_EQ(heardNow(), Log{"char A"}); // the preview reads under the capital sign
    release(dialog.inputedit, Qt::Key_F);
    chord({Qt::Key_F});
    EXPECT_EQ(dialog.inputedit->text(), "abcAa");

    // A lasting prefix carries over into the next input, until a Braille space.
    chord({Qt::Key_S, Qt::Key_J, Qt::Key_K, Qt::Key_L});
    dialog.done(1);
    open();
    chord({Qt::Key_F});
    chord({Qt::Key_Space});
    chord({Qt::Key_F});
    EXPECT_EQ(dialog.inputedit->text(), "1 a");
}

TEST_F(DataEntryTest, BrailleOnLeavesEditingKeysAlone)
{
    braillekeys = true;
    open("ab");
    click(Qt::Key_X); // no dot key: nothing goes in
    EXPECT_EQ(dialog.inputedit->text(), "ab");
    sendKey(dialog.inputedit, QEvent::KeyPress, Qt::Key_Backspace, {}, "\b");
    sendKey(dialog.inputedit, QEvent::KeyRelease, Qt::Key_Backspace, {}, "\b");
    EXPECT_EQ(dialog.inputedit->text(), "a");
    EXPECT_EQ(heardNow(), (Log{"click2 wait", "char b"}));
}

} // namespace
} // namespace tavena
