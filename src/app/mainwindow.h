#pragma once
// The machine's main window: the 24-line screen, the menus and run control.

#include "app/apphost.h"
#include "braille/braillekeyboard.h"
#include "braille/echokeys.h"
#include "braille/keystate.h"
#include "dialogs/dataentrydialog.h"
#include "dialogs/qtkeys.h"
#include "runtime/memory.h"
#include "runtime/sounddevice.h"
#include "speech/silentspeaker.h"
#include "runtime/tavcommands.h"
#include "settings/profile.h"
#include "settings/settings.h"

#include <QMainWindow>
#include <cstdio>
#include <memory>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace tavena {

class DataEntryDialog;
class VirtualScreenWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // settingsPath: the settings file beside the executable.
    explicit MainWindow(const QString& settingsPath, QWidget* parent = nullptr);
    ~MainWindow() override;

    void setDataEntryDialog(DataEntryDialog* dialog);

    TavCommands& machine() { return m_machine; }
    bool running() const { return !Startsubmenu->isEnabled(); }

    // Saves the memory image, releases the sound output and ends the process at once.
    [[noreturn]] void endProcess();

    QPlainTextEdit* printmemo;
    QMenu* Programmenu;
    QAction* Startsubmenu;
    QAction* exitsubmenu;
    QMenu* settingsmenu;
    QAction* braillekeyboarditem;
    QAction* soundssubmenu;
    QAction* Voicesubmenu;
    QAction* usesapi5submenu;
    QAction* environmentsubmenu;
    QMenu* helpmenu;
    QAction* aboutsubmenu;

    int languagebase = 1000;
    bool runstarted = false;
    bool voiceallowed = false;
    bool usesapi5 = false;
    bool braillekeys = false;

public slots:
    void StartsubmenuClick();
    void exitsubmenuClick();
    void braillekeyboarditemClick();
    void usesapi5submenuClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void createMenus();
    void setRunning(bool running);
    void showScreen();
    void saveram();
    void saveGeneralSettings();
    GeneralSettings generalSettings() const;
    void reportError(const QString& text);

    // --- keyboard: machine keys, Braille chords, screen review (mainwindow_keys.cpp) ---
public:
    DataEntryServices dataEntryServices();
    void setVirtualScreen(VirtualScreenWindow* window) { m_virtualscreen = window; }
    // Opens the review window once the review window exists (the memory may lock it).
    void openvirtualscreen();
    BrailleKeyboard& braille() { return m_braille; }
    const EchoKeys& echokeys() const { return m_echokeys; }
    Speaker& speaker() { return m_speech; }
    const Memory& memory() const { return m_memory; }

    std::string pendingchar;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void FormCreateKeys();
    bool handleKey(QKeyEvent* event);
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void FormKeyPress(const std::string& character);
    void FormKeyUp(int key);

    KeyState m_keys;
    KeyStateFeed m_keyFeed{m_keys};
    KeyEventFilter m_memoKeys{[this](QKeyEvent* event) { return handleKey(event); }};
    BrailleKeyboard m_braille;
    EchoKeys m_echokeys;
    VirtualScreenWindow* m_virtualscreen = nullptr;
    // --- end keyboard ---

private:
    Profile m_profile;
    Memory m_memory;
    AppHost m_host;
    SilentSpeaker m_speech;
    SilentSoundDevice m_sounds;
    TavCommands m_machine;
    std::FILE* datafile = nullptr;
};

} // namespace tavena
