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
    sendKey(dialog.inputedit, QEvent::KeyPress, Qt::Key_Tab, {}, "\t");
    sendKey(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Tab, {}, "\t");
    EXPECT_EQ(heardNow(), Log{"say OK"}) << "the button's name alone";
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

// X11 key numbers of the places of F, D, J and Y.
constexpr quint32 kPlaceF = 41, kPlaceD = 40, kPlaceJ = 44, kPlaceY = 29;

TEST_F(DataEntryTest, DotKeysGoByPlaceOnAnyLayout)
{
    braillekeys = true;
    open();
    quint64 time = 1;
    // US Dvorak: u and e lie on the places of F and D; its own f lies on the place of Y.
    sendPlacedKey(dialog.inputedit, QEvent::KeyPress, Qt::Key_U, "u", kPlaceF, ++time);
    sendPlacedKey(dialog.inputedit, QEvent::KeyPress, Qt::Key_E, "e", kPlaceD, ++time);
    sendPlacedKey(dialog.inputedit, QEvent::KeyRelease, Qt::Key_U, "u", kPlaceF, ++time);
    sendPlacedKey(dialog.inputedit, QEvent::KeyRelease, Qt::Key_E, "e", kPlaceD, ++time);
    EXPECT_EQ(dialog.inputedit->text(), "b");
    sendPlacedKey(dialog.inputedit, QEvent::KeyPress, Qt::Key_F, "f", kPlaceY, ++time);
    sendPlacedKey(dialog.inputedit, QEvent::KeyRelease, Qt::Key_F, "f", kPlaceY, ++time);
    EXPECT_EQ(dialog.inputedit->text(), "b");
}

// The X server's repeat with detectable auto-repeat: further presses, unflagged, no releases.
TEST_F(DataEntryTest, HeldChordTypesOnceWhateverTheRepeatFlags)
{
    braillekeys = true;
    open();
    quint64 time = 1;
    const auto key = [&](QEvent::Type type, Qt::Key k, quint32 place) {
        sendPlacedKey(dialog.inputedit, type, k, letterText(k), place, ++time);
    };
    key(QEvent::KeyPress, Qt::Key_F, kPlaceF);
    key(QEvent::KeyPress, Qt::Key_J, kPlaceJ);
    for (int i = 0; i < 5; ++i)
        key(QEvent::KeyPress, Qt::Key_J, kPlaceJ);
    EXPECT_EQ(heardNow(), (Log{"char a", "char c"})) << "a repeat previews nothing again";
    key(QEvent::KeyRelease, Qt::Key_F, kPlaceF);
    // The key still held goes on repeating after the chord went in: no new chord.
    for (int i = 0; i < 5; ++i)
        key(QEvent::KeyPress, Qt::Key_J, kPlaceJ);
    key(QEvent::KeyRelease, Qt::Key_J, kPlaceJ);
    EXPECT_EQ(dialog.inputedit->text(), "c");
}

TEST_F(DataEntryTest, ControlKeysNeverTypeAndNeverCancel)
{
    braillekeys = true;
    open("ab", 0);
    sendKey(dialog.inputedit, QEvent::KeyPress, Qt::Key_Delete, {}, "\x7f");
    sendKey(dialog.inputedit, QEvent::KeyRelease, Qt::Key_Delete, {}, "\x7f");
    EXPECT_EQ(dialog.inputedit->text(), "b") << "Delete deletes with the Braille keyboard on";

    // Escape: the dialog has no cancel; it stays open with its text.
    sendKey(dialog.inputedit, QEvent::KeyPress, Qt::Key_Escape, {}, "\x1b");
    sendKey(dialog.inputedit, QEvent::KeyRelease, Qt::Key_Escape, {}, "\x1b");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.inputedit->text(), "b");

    // F8 accepts, as the game's opening text promises.
    sendKey(dialog.inputedit, QEvent::KeyPress, Qt::Key_F8);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DataEntryTest, CloseRequestWithAltHeldEndsTheProgram)
{
    // The close box: result 2, the program goes on.
    open();
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ends, 0);

    // Alt+F4 taken by the window manager: Alt reaches the dialog, then the close request.
    open();
    press(dialog.inputedit, Qt::Key_Alt, Qt::AltModifier);
    dialog.close();
    EXPECT_EQ(ends, 1);
    release(dialog.inputedit, Qt::Key_Alt);
}

TEST_F(DataEntryTest, FirstClickOnAButtonActsAndNamesIt)
{
    open();
    // A real voice's wait handles events: the click's release arrives inside it.
    bool released = false;
    speech.duringSpeak = [&] {
        QTest::mouseRelease(dialog.okbtn, Qt::LeftButton);
        released = true;
    };
    QTest::mousePress(dialog.okbtn, Qt::LeftButton);
    if (!released)
        QTest::mouseRelease(dialog.okbtn, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(heardNow(), Log{"nowait OK"});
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
