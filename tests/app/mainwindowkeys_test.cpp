#include "app/mainwindow.h"

#include "dialogs/qtestapp.h"
#include "fakes/folderlocations.h"
#include "dialogs/virtualscreenwindow.h"
#include "braille/tablefile.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tavena {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Runs each test in a fresh folder holding the tables the main window loads at start-up.
class MainWindowKeys : public ::testing::Test {
protected:
    MainWindowKeys()
        : m_dir(fs::temp_directory_path() / ("tavena-keys-" + std::to_string(::getpid())))
    {
        fs::create_directories(m_dir);
        fs::current_path(m_dir);
        std::ofstream("czech.ebt") << "[prefixes]\n#cap=6\n#num=3456\n[characters]\na=1\nb=12\n[#num]\n1=1\n";
        std::ofstream("czech.eky") << "97=a\n";
        fs::copy_file(TAVENA_SOUND_BANK_FILE, "sounds.dat"); // start-up needs the bank
    }
    ~MainWindowKeys() override
    {
        fs::current_path(m_home);
        fs::remove_all(m_dir);
    }

    MainWindow& window()
    {
        if (!m_window) {
            m_window = std::make_unique<MainWindow>(m_places);
            m_window->messageBoxHook = [](const QString&) {}; // a test machine may have no sound device
            m_window->show();
            m_window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        }
        return *m_window;
    }
    QWidget* memo() { return window().printmemo; }
    std::string& keybuffer() { return window().machine().keybuffer; }

    QApplication& app = qtApp();
    fs::path m_home = fs::current_path();
    fs::path m_dir;
    FolderLocations m_places{m_dir};
    std::unique_ptr<MainWindow> m_window;
};

struct KeyStep {
    QEvent::Type type;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* keybuffer; // expected afterwards; nullptr: not checked
};

constexpr auto Down = QEvent::KeyPress;
constexpr auto Up = QEvent::KeyRelease;

struct CodeCase {
    const char* name;
    std::vector<KeyStep> steps;
};

TEST_F(MainWindowKeys, CodesInTheKeyBuffer)
{
    const CodeCase cases[] = {
        {"letter on release", {{Down, Qt::Key_A, {}, "old"}, {Up, Qt::Key_A, {}, "a"}}},
        {"Backspace stays", {{Down, Qt::Key_Backspace, {}, "\x08"}, {Up, Qt::Key_Backspace, {}, "\x08"}}},
        {"Shift+Backspace", {{Down, Qt::Key_Backspace, Qt::ShiftModifier, "\x19"}}},
        {"F6 while held", {{Down, Qt::Key_F6, {}, "\x08"}, {Up, Qt::Key_F6, {}, ""}}},
        {"Enter and F8", {{Down, Qt::Key_Return, {}, "\r"}, {Down, Qt::Key_F8, {}, "\r"}}},
        {"Escape and F7", {{Down, Qt::Key_Escape, {}, "\x1b"}, {Down, Qt::Key_F7, {}, "\x07"}}},
        {"Shift empties", {{Down, Qt::Key_Escape, {}, "\x1b"}, {Down, Qt::Key_Shift, Qt::ShiftModifier, ""}}},
        {"Right+Up", {{Down, Qt::Key_Right, {}, "\x88"}, {Down, Qt::Key_Up, {}, "\x89"}, {Up, Qt::Key_Up, {}, ""},
                      {Up, Qt::Key_Right, {}, ""}}},
        {"Right+Up+Down", {{Down, Qt::Key_Right, {}, nullptr}, {Down, Qt::Key_Up, {}, nullptr},
                           {Down, Qt::Key_Down, {}, "\x8b"}}},
        {"Right with Shift", {{Down, Qt::Key_Right, Qt::ShiftModifier, "\x98"}}},
        {"Up with Space", {{Down, Qt::Key_Space, {}, nullptr}, {Down, Qt::Key_Up, {}, "\xa1"}}},
        {"Up before Start", {{Down, Qt::Key_Up, {}, "\x81"}}},
        {"overlapping letters", {{Down, Qt::Key_A, {}, nullptr}, {Down, Qt::Key_B, {}, nullptr},
                                 {Up, Qt::Key_A, {}, "b"}, {Up, Qt::Key_B, {}, ""}}},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        keybuffer() = "old";
        int i = 0;
        for (const KeyStep& step : c.steps) {
            SCOPED_TRACE(i++);
            sendKey(memo(), step.type, step.key, step.modifiers, letterText(step.key));
            if (step.keybuffer) {
                EXPECT_EQ(keybuffer(), step.keybuffer);
            }
        }
        for (const KeyStep& step : c.steps) // nothing stays held into the next case
            sendKey(memo(), Up, step.key, {}, letterText(step.key));
    }
}

TEST_F(MainWindowKeys, UpAloneOpensTheReviewAfterTheFirstStart)
{
    VirtualScreenWindow review(window().languagebase, window().speaker(), window().machine(), window().memory());
    window().setVirtualScreen(&review);
    window().runstarted = true;

    // Escape once the window shows; the opening chord runs the event loop before that.
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &review)
            return;
        poll.stop();
        opened = true;
        QTest::keyClick(review.virtualscrmemo, Qt::Key_Escape);
    });
    poll.start(5);
    keybuffer() = "x";
    press(memo(), Qt::Key_Up);
    release(memo(), Qt::Key_Up);
    EXPECT_TRUE(opened);
    EXPECT_EQ(keybuffer(), "");

    // With the space bar down it is a code, not the review.
    press(memo(), Qt::Key_Space);
    press(memo(), Qt::Key_Up);
    EXPECT_EQ(keybuffer(), "\xa1");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowKeys, BrailleChords)
{
    window().braillekeys = true;
    press(memo(), Qt::Key_F);
    press(memo(), Qt::Key_D);
    release(memo(), Qt::Key_F);
    EXPECT_EQ(keybuffer(), "b");
    release(memo(), Qt::Key_D);
    EXPECT_EQ(keybuffer(), "");

    // A lasting prefix, then a key that is no dot: the prefix ends and nothing is handed over.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_J, Qt::Key_K, Qt::Key_L})
        press(memo(), key);
    for (Qt::Key key : {Qt::Key_S, Qt::Key_J, Qt::Key_K, Qt::Key_L})
        release(memo(), key);
    EXPECT_EQ(window().braille().activeprefix, "#num");
    press(memo(), Qt::Key_X);
    release(memo(), Qt::Key_X);
    EXPECT_EQ(window().braille().activeprefix, "");
    EXPECT_EQ(keybuffer(), "");
    press(memo(), Qt::Key_F);
    release(memo(), Qt::Key_F);
    EXPECT_EQ(keybuffer(), "a");
}

TEST_F(MainWindowKeys, DeleteIsNoCharacter)
{
    keybuffer() = "old";
    sendKey(memo(), Down, Qt::Key_Delete, {}, "\x7f");
    sendKey(memo(), Up, Qt::Key_Delete, {}, "\x7f");
    EXPECT_EQ(keybuffer(), "");
}

// The X server's repeat with detectable auto-repeat: further presses, unflagged, no releases.
TEST_F(MainWindowKeys, HeldChordIsOneChord)
{
    window().braillekeys = true;
    constexpr quint32 placeF = 41, placeD = 40;
    quint64 time = 1;
    const auto key = [&](QEvent::Type type, Qt::Key k, quint32 place) {
        sendPlacedKey(memo(), type, k, letterText(k), place, ++time);
    };
    key(Down, Qt::Key_D, placeD);
    key(Down, Qt::Key_F, placeF);
    key(Down, Qt::Key_F, placeF);
    key(Up, Qt::Key_D, placeD);
    EXPECT_EQ(keybuffer(), "b");
    for (int i = 0; i < 3; ++i)
        key(Down, Qt::Key_F, placeF);
    key(Up, Qt::Key_F, placeF);
    EXPECT_EQ(keybuffer(), "") << "the key left held gives no chord of its own";
}

TEST_F(MainWindowKeys, KeyCutsAPlayingSound)
{
    MainWindow& w = window();
    QTimer::singleShot(20, [&] { press(memo(), Qt::Key_Q); });
    QElapsedTimer clock;
    clock.start();
    w.machine().sound({440}, 600000, 1);
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_FALSE(w.machine().soundplaying);
    release(memo(), Qt::Key_Q);
    EXPECT_EQ(keybuffer(), "q");
}

TEST_F(MainWindowKeys, MissingTableIsReportedAndStartUpGoesOn)
{
    fs::remove("czech.ebt");
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    window().braillekeys = true;
    EXPECT_EQ(shown, "Nelze nalézt soubor czech.ebt\nHledáno v: " + QString::fromStdString(m_dir.string()))
        << "the file and where it was looked for, in the language of the settings";
    EXPECT_EQ(window().echokeys().name('a'), ""); // the echo file was not read either
    press(memo(), Qt::Key_F);
    release(memo(), Qt::Key_F);
    EXPECT_EQ(keybuffer(), "");
}

} // namespace
} // namespace tavena
