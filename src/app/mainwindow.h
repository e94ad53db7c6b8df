#pragma once
// The machine's main window: the 24-line screen, the menus and run control.

#include "app/apphost.h"
#include "audio/alcontext.h"
#include "audio/wavelist.h"
#include "runtime/memory.h"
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void createMenus();
    void setRunning(bool running);
    void showScreen();
    void saveram();
    void saveGeneralSettings();
    GeneralSettings generalSettings() const;
    void reportError(const QString& text);

    // --- machine sounds (mainwindow_sound.cpp) ---
    // At start-up: without a usable "sounds.dat" the program ends with a message.
    void loadsoundbank();
    // The menu toggles' signals: 400 then 600 (rising) or 600 then 400, 50 ms each, set 3.
    void playSignal(bool rising);
    // Stops and frees the waves, ignoring any error.
    void releaseSounds();
    [[noreturn]] void endAtStartup(const QString& message);
    // --- end machine sounds ---

    Profile m_profile;
    Memory m_memory;
    AppHost m_host;
    // The one OpenAL device and context, for the machine sounds and speech; before both.
    AlContext m_audio;
    SilentSpeaker m_speech;
    // --- machine sounds: the wave list from "sounds.dat" ---
    WaveList m_sounds{&m_audio};
    // --- end machine sounds ---
    TavCommands m_machine;
    std::FILE* datafile = nullptr;
};

} // namespace tavena
