#include "app/mainwindow.h"

#include "dialogs/clipboard.h"
#include "dialogs/dataentrydialog.h"
#include "dialogs/historywindow.h"
#include "dialogs/onmodal.h"
#include "dialogs/qtestapp.h"
#include "fakes/fakespeechdispatcher.h"
#include "fakes/folderlocations.h"
#include "locale/codepage.h"
#include "rundir.h"
#include "speech/mockengine.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace tavena {
namespace {

using namespace test;
using Log = std::vector<std::string>;

// The main window over a logging engine, with the data-entry dialog and the review windows as
// program entry makes them, in a folder holding the run files and a settings file.
class QuickKeysTest : public ::testing::Test {
protected:
    QuickKeysTest() { placeRunFiles(dir); }

    void close()
    {
        // The dialogs are the window's children: they go first.
        history.reset();
        dataEntry.reset();
        window.reset();
    }

    void start(const std::string& settings)
    {
        close();
        dir.write("tavena.ini", settings);
        window = std::make_unique<MainWindow>(places, mockEngines(engines));
        window->storedprogram = [](TavCommands&) {};
        window->messageBoxHook = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
        dataEntry = std::make_unique<DataEntryDialog>(window->languagebase, window->dataEntryServices(),
                                                      [] { ADD_FAILURE() << "ended"; }, window.get());
        history = std::make_unique<HistoryWindow>(window->languagebase, window->speaker(), window->machine(),
                                                  window->memory(), window.get());
        history->setClipboard(&clipboard);
        // As the voice dialog's creation does.
        if (window->voiceallowed)
            window->fillvoicelist();
        window->setDataEntryDialog(dataEntry.get());
        window->setHistoryWindow(history.get());
    }

    void key(QWidget* target, Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        press(target, k, modifiers);
        release(target, k, modifiers);
    }
    QWidget* memo() { return window->printmemo; }

    // The value of the last control text of this kind the engine was given ("\Spd=212\").
    std::string lastInjected(const std::string& control) const
    {
        const std::string head = "inject \\" + control + "=";
        for (auto entry = engines->log.rbegin(); entry != engines->log.rend(); ++entry)
            if (entry->rfind(head, 0) == 0)
                return entry->substr(head.size(), entry->size() - head.size() - 1);
        return "none";
    }

    // What the engine was given to say since the last call, without its resets.
    Log said()
    {
        Log out;
        for (const std::string& entry : engines->log)
            if (entry.rfind("text ", 0) == 0)
                out.push_back(cp1250ToUtf8(entry.substr(5)));
        engines->log.clear();
        return out;
    }

    QApplication& app = qtApp();
    TempDir dir;
    FolderLocations places{dir.file("")};
    MockEnum* engines = nullptr;
    SystemClipboard clipboard;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<DataEntryDialog> dataEntry;
    std::unique_ptr<HistoryWindow> history;
};

// Runs action once the dialog is shown as the top modal window. Opening a review window plays
// its chord first, and events run during the chord while the window is not yet shown.
void whenShown(QDialog* dialog, std::function<void()> action)
{
    auto* timer = new QTimer(dialog);
    QObject::connect(timer, &QTimer::timeout, dialog, [=] {
        if (QApplication::activeModalWidget() != dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(5);
}

const char* kEnglishVoice = "[environment]\nlanguage=2000\n[voice]\nvoiceallowed=1\n"
                            "[Voice]\nperson=Slovak\npitch=50\nspeed=175\nvolume=200\n";

TEST_F(QuickKeysTest, RateAndVolumeMoveATenthOfTheRangeReachTheEngineAndAreSaved)
{
    struct Case {
        std::vector<Qt::Key> keys;
        int speed, volume;
        std::string said;
    };
    // Speed 80..450 moves by 37, volume 0..255 by 25; the ends hold.
    const Case cases[] = {
        {{Qt::Key_F10}, 212, 200, "speed 212"},
        {{Qt::Key_F9, Qt::Key_F9}, 101, 200, "speed 101"},
        {{Qt::Key_F9, Qt::Key_F9, Qt::Key_F9}, 80, 200, "speed 80"},
        {{Qt::Key_F11}, 175, 175, "volume 175"},
        {{Qt::Key_F12, Qt::Key_F12, Qt::Key_F12}, 175, 255, "volume 255"},
    };
    for (const Case& c : cases) {
        start(kEnglishVoice);
        for (Qt::Key k : c.keys)
            key(memo(), k);
        const SpeechService& speech = window->speech();
        EXPECT_EQ(speech.bar(VoiceBar::speed).position, c.speed);
        EXPECT_EQ(speech.bar(VoiceBar::volume).position, c.volume);
        EXPECT_EQ(lastInjected("Spd"), std::to_string(c.speed)) << "the engine has the new speed";
        EXPECT_EQ(lastInjected("Vol"), std::to_string(c.volume * 256));
        const Profile& profile = window->profile();
        EXPECT_EQ(profile.readInteger("Voice", "speed", -1), c.speed) << "saved as the voice dialog saves it";
        EXPECT_EQ(profile.readInteger("Voice", "volume", -1), c.volume);
        EXPECT_EQ(profile.readString("Voice", "person", ""), "Slovak");
        EXPECT_EQ(said().back(), c.said);
    }
}

// The desktop voice through a stand-in speech-dispatcher: the saved rate reaches the service
// when it connects, the keys step it there, and the new values are saved for the next start.
TEST_F(QuickKeysTest, WithTheDesktopVoiceTheKeysReachItsServiceAndAreSaved)
{
    FakeSpeechDispatcher service;
    const auto told = [&service](const std::string& command) {
        const Log commands = service.commands();
        return std::count(commands.begin(), commands.end(), command);
    };
    const auto heard = [&service](const std::string& text) {
        return QTest::qWaitFor([&] {
            const Log spoken = service.spoken();
            return !spoken.empty() && spoken.back() == text;
        }, 20000);
    };
    start("[environment]\nlanguage=2000\n[voice]\nvoiceallowed=1\n[Voice]\nSAPI5=1\ndesktopspeed=-40\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return told("SET SELF RATE -40") == 1; }, 20000)) << "applied on connecting";

    key(memo(), Qt::Key_F10);
    EXPECT_TRUE(heard("speed -20"));
    key(memo(), Qt::Key_F12);
    key(memo(), Qt::Key_F12);
    EXPECT_TRUE(heard("volume 178")) << "two steps up from the desktop's own 128";
    EXPECT_EQ(told("SET SELF RATE -20"), 1);

    const Profile& profile = window->profile();
    EXPECT_EQ(profile.readInteger("Voice", "desktopspeed", 0), -20);
    EXPECT_EQ(profile.readInteger("Voice", "desktopvolume", 0), 178);
    EXPECT_EQ(profile.readString("Voice", "speed", "none"), "none") << "the selectable voice's own are apart";
    EXPECT_FALSE(engines->central) << "the selectable voice was not touched";

    start(dir.read("tavena.ini"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return told("SET SELF RATE -20") == 2; }, 20000)) << "the next start";
    // The window goes before its service: libspeechd crashes on a reply lost to a closed socket.
    close();
}

TEST_F(QuickKeysTest, WithTheVoiceOffTheVoiceKeysChangeNothing)
{
    start("[voice]\nvoiceallowed=0\n[Voice]\nperson=Slovak\nspeed=175\n");
    key(memo(), Qt::Key_F10);
    key(memo(), Qt::Key_F12);
    EXPECT_FALSE(window->speech().ttscentral);
    EXPECT_EQ(window->profile().readInteger("Voice", "speed", -1), 175);
}

TEST_F(QuickKeysTest, RepeatSaysTheLastPrintedTextAgainThenSpellsIt)
{
    start(kEnglishVoice);
    key(memo(), Qt::Key_F3);
    EXPECT_EQ(said(), Log{}) << "no engine before the first Start";

    window->StartsubmenuClick(); // prints "ready"
    said();
    key(memo(), Qt::Key_F3);
    EXPECT_EQ(said(), Log{"ready"});
    key(memo(), Qt::Key_F3);
    EXPECT_EQ(said(), Log{"ar, e, a, dee, wye"}) << "a second press soon after spells it";

    window->machine().print("jo", 0);
    window->machine().printnum(0, 7);
    said();
    key(memo(), Qt::Key_F3);
    EXPECT_EQ(said(), Log{"7"}) << "the newest utterance";
    EXPECT_EQ(window->speechHistory().utterances(), (std::vector<std::string>{"ready", "jo", "7"}))
        << "key echoes and repeats are not kept";
}

TEST_F(QuickKeysTest, TheKeysNeverReachTheKeyBufferOrTheEdit)
{
    start(kEnglishVoice);
    window->StartsubmenuClick();
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12}) {
        window->machine().keybuffer = "x";
        key(memo(), k);
        EXPECT_EQ(window->machine().keybuffer, "x") << k;
    }
    // Ctrl+C stays the machine's key in the main window; it copies only in the review windows.
    key(memo(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_NE(window->machine().keybuffer, "x");

    dataEntry->inputedit->setText("sever");
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12})
        key(dataEntry->inputedit, k);
    EXPECT_EQ(dataEntry->inputedit->text(), "sever");
}

// Help, Keys in each language: every key of the menus and every speech key is named, and no
// line lacks its text.
TEST_F(QuickKeysTest, TheKeyHelpNamesEveryMenuKeyAndSpeechKeyInEachLanguage)
{
    for (int language : {1000, 2000, 3000}) {
        start("[environment]\nlanguage=" + std::to_string(language) + "\n[voice]\nvoiceallowed=0\n");
        QStringList lines;
        whenShown(history.get(), [&] {
            lines = history->virtualscrmemo->toPlainText().split('\n');
            key(history->virtualscrmemo, Qt::Key_Escape);
        });
        window->keysitem->trigger();
        ASSERT_FALSE(lines.isEmpty());
        lines.removeLast(); // the empty end

        const auto named = [&lines](const QKeySequence& keys) {
            const QString head = keys.toString(QKeySequence::NativeText) + ": ";
            return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(head); });
        };
        for (const QAction* menu : window->menuBar()->actions()) {
            for (const QAction* item : menu->menu()->actions()) {
                if (!item->shortcut().isEmpty()) {
                    EXPECT_TRUE(named(item->shortcut())) << language << " " << item->text().toStdString();
                }
            }
        }
        for (const QuickKey& quick : kQuickKeys)
            EXPECT_TRUE(named(QKeySequence(quick.keys))) << language;
        EXPECT_TRUE(named(QKeySequence(Qt::ALT | Qt::Key_F4))) << language;
        for (const QString& line : lines)
            EXPECT_FALSE(line.trimmed().isEmpty() || line.trimmed().endsWith(':')) << language << " " << line.toStdString();
    }
}

TEST_F(QuickKeysTest, HistoryOpensFromTheMainWindowAndTheDataEntryDialogAndCopies)
{
    start(kEnglishVoice);
    window->StartsubmenuClick();
    window->machine().print("kde si", 0);

    bool copied = false;
    whenShown(history.get(), [&] {
        key(history->virtualscrmemo, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        copied = true;
        key(history->virtualscrmemo, Qt::Key_Escape);
    });
    key(memo(), Qt::Key_F5);
    EXPECT_TRUE(copied);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ready\nkde si\n");

    // From inside an INPUT: Escape in the history returns to the dialog, which is still open.
    QString typed;
    {
        OnModal inEntry([&](QDialog*) {
            dataEntry->inputedit->setText("juh");
            whenShown(history.get(), [&] {
                key(history->virtualscrmemo, Qt::Key_Up);
                key(history->virtualscrmemo, Qt::Key_C, Qt::ControlModifier);
                key(history->virtualscrmemo, Qt::Key_Escape);
            });
            key(dataEntry->inputedit, Qt::Key_F5);
            EXPECT_TRUE(dataEntry->isVisible());
            typed = dataEntry->inputedit->text();
            dataEntry->accept();
        });
        std::string entry;
        window->machine().input(entry, 0);
        EXPECT_EQ(entry, "juh");
    }
    EXPECT_EQ(typed, "juh");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kde si");
}

} // namespace
} // namespace tavena
