#pragma once
// The machine's main window: the 24-line screen, the menus and run control.

#include "app/apphost.h"
#include "app/quickkeys.h"
#include "app/startupnotices.h"
#include "braille/braillekeyboard.h"
#include "braille/echokeys.h"
#include "braille/keystate.h"
#include "dialogs/dataentrydialog.h"
#include "dialogs/qtkeys.h"
#include "audio/alcontext.h"
#include "audio/wavelist.h"
#include "program/tavprog.h"
#include "runtime/memory.h"
#include "speech/repeatlast.h"
#include "speech/speechhistory.h"
#include "speech/speechservice.h"
#include "speech/voicesettings.h"
#include "runtime/tavcommands.h"
#include "settings/filelocations.h"
#include "settings/profile.h"
#include "settings/safefile.h"
#include "settings/settings.h"

#include <QMainWindow>
#include <cstdio>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace tavena {

class DataEntryDialog;
class VirtualScreenWindow;
class VoiceDialog;
class EnvironmentDialog;
class SoundsDialog;
class AboutBox;
class ProgramChooser;
namespace basic {
class Interpreter;
struct Program;
}
class HistoryWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // locations: where the data files are found and the settings file and memory image kept; it
    // outlives the window. engines makes the enumerator of the selectable-voice engine; without
    // one the embedded eSpeak NG is used (tests pass others).
    explicit MainWindow(const FileLocations& locations, SpeechService::EnumFactory engines = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    void setDataEntryDialog(DataEntryDialog* dialog);

    TavCommands& machine() { return m_machine; }
    bool running() const { return !Startsubmenu->isEnabled(); }

    // Saves the memory image, releases the sound output and ends the process at once.
    [[noreturn]] void endProcess();

    QPlainTextEdit* printmemo;
    QMenu* Programmenu;
    QAction* Startsubmenu;
    QAction* openprogramsubmenu;
    QAction* stopprogramsubmenu;
    QAction* exitsubmenu;
    QMenu* settingsmenu;
    QAction* braillekeyboarditem;
    QAction* soundssubmenu;
    QAction* Voicesubmenu;
    QAction* usesapi5submenu;
    QAction* environmentsubmenu;
    QMenu* helpmenu;
    QAction* aboutsubmenu;

    // What Start runs: the stored program; tests of the window's run control give it a short one.
    std::function<void(TavCommands&)> storedprogram = runprogram;

    int languagebase = 1000;
    bool runstarted = false;
    bool voiceallowed = false;
    bool voicechosen = true; // the user's choice as saved; voiceallowed also needs the engine
    bool usesapi5 = false;
    bool braillekeys = false;

    // --- speech (mainwindow_speech.cpp) ---
    void setVoiceDialog(VoiceDialog* dialog) { m_voiceDialog = dialog; }
    // A screen reader is speaking too: the first time, say how to keep the two apart.
    void tellAboutScreenReader();
    SpeechService& speech() { return m_speech; }
    const Profile& profile() const { return m_profile; }
    // For the sounds dialog when the voice is switched on.
    void fillvoicelist();
    void selectengine();
    void loadvoicesettings();
    void savevoicesettings();
    // --- end speech ---

public slots:
    void StartsubmenuClick();
    void exitsubmenuClick();
    void braillekeyboarditemClick();
    void usesapi5submenuClick();
    void VoicesubmenuClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void createMenus();
    void setRunning(bool running);
    // Run control of Start and of an opened listing: body runs the program and returns
    // whether it ended so that "ready" is due.
    void runMachine(const std::function<bool()>& body);
    void showScreen();
    void saveram();
    void saveGeneralSettings();
    GeneralSettings generalSettings() const;
    void reportError(const QString& text);
    // The localised message with the file and the system's reason.
    void reportFileError(const FileError& error);
    // --- speech (mainwindow_speech.cpp) ---
    static SpeechService::EnumFactory speechEngines(const AlContext& audio);
    // The desktop voice at the rate and volume the user saved for it.
    SpeechService::DesktopFactory desktopVoice();
    void initspeech();
    void noteStartupProblems();
    void noteDesktopVoiceSilent();
    void markTitle();
    void tellStartupProblems();
    bool speakWithEmbeddedVoice(const std::string& text);
    void prepareSpeech();
    MissingVoiceHandler missingVoice();
    // --- end speech ---

    // --- machine sounds (mainwindow_sound.cpp) ---
    // At start-up: without a usable "sounds.dat" the program ends with a message.
    void loadsoundbank();
    // The menu toggles' signals: 400 then 600 (rising) or 600 then 400, 50 ms each, set 3.
    void playSignal(bool rising);
    // Stops and frees the waves, ignoring any error.
    void releaseSounds();
    [[noreturn]] void endAtStartup(const QString& message);
    // --- end machine sounds ---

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
    // repeat: the press of a key that is already down.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift, bool repeat);
    void FormKeyPress(const std::string& character, bool repeat);
    void FormKeyUp(int key);

    KeyState m_keys;
    KeyStateFeed m_keyFeed{m_keys};
    KeyEventFilter m_memoKeys{[this](QKeyEvent* event) { return handleKey(event); }};
    BrailleKeyboard m_braille;
    EchoKeys m_echokeys;
    VirtualScreenWindow* m_virtualscreen = nullptr;
    // --- end keyboard ---

private:
    const FileLocations& m_locations;
    Profile m_profile;
    Memory m_memory;
    AppHost m_host;
    // --- speech: the one audio output, made before the speech service that plays on it ---
    AlContext m_audio;
    SpeechService m_speech;
    VoiceDialog* m_voiceDialog = nullptr;
    StartupNotices m_notices;
    QString m_plainTitle; // the title without the notices' marks
    bool m_desktopVoiceSilentNoted = false;
    // --- end speech ---
    // --- machine sounds: the wave list from "sounds.dat" ---
    WaveList m_sounds{&m_audio};
    // --- end machine sounds ---
    // --- what the machine said, kept as it goes to the voice ---
    RecentUtterances m_history;
    RecordedSpeech m_recordedSpeech{m_speech, m_history};
    // --- end speech history ---
    TavCommands m_machine;
    std::FILE* datafile = nullptr;

    // ---- settings dialogs: environment, sounds, about (mainwindow_settings.cpp) ----
public:
    // The about box is made by the window itself, when first opened.
    void setSettingsDialogs(EnvironmentDialog* environment, SoundsDialog* sounds);
    Profile& profile() { return m_profile; }
    // When set, messages go here instead of the standard message box (tests).
    std::function<void(const QString& text)> messageBoxHook;
    // Whether an engine with selectable voices exists (the first start and the sounds dialog ask).
    bool voiceEngineExists() const;

public slots:
    void soundssubmenuClick();
    void environmentsubmenuClick();
    void aboutsubmenuClick();

private:
    void showMessage(const QString& text);
    // The voice was newly allowed: fill the voice list, select its engine, save the voice settings.
    void switchVoiceOn();

    EnvironmentDialog* m_environmentDialog = nullptr;
    SoundsDialog* m_soundsDialog = nullptr;
    AboutBox* m_aboutBox = nullptr; // made when first opened, in the language of the start
    int m_startLanguage = 0;
    // ---- end of settings dialogs ----

    // ---- listings of one's own: open, run, stop (mainwindow_listing.cpp) ----
public:
    void setProgramChooser(ProgramChooser* chooser) { m_programChooser = chooser; }
    // Reads the listing file and runs it as Start runs the stored program; the file is
    // remembered as the last one opened. A file that cannot be read or parsed is reported
    // on the screen and in speech.
    void runListingFile(const QString& path);

public slots:
    void openprogramsubmenuClick();
    void stopprogramsubmenuClick();

private:
    bool runListing(const basic::Program& program);
    // Prints and speaks a report line and, when there is one, the statement it is about.
    void tell(const std::string& report, const std::string& statement);
    QString listingChooserStart() const;

    ProgramChooser* m_programChooser = nullptr;
    basic::Interpreter* m_listingRun = nullptr; // while an opened listing runs
    bool m_stopRequested = false;
    // ---- end of listings ----

    // ---- repeat, speech history, rate and volume keys, key help (mainwindow_quickkeys.cpp) ----
public:
    void setHistoryWindow(HistoryWindow* window);
    const SpeechHistory& speechHistory() const { return m_history; }

    QMenu* speechmenu;
    QAction* repeatlastitem;
    QAction* speechhistoryitem;
    QAction* sloweritem;
    QAction* fasteritem;
    QAction* quieteritem;
    QAction* louderitem;
    QAction* keysitem;

public slots:
    void repeatLast();
    void openhistory();
    void openhelp();

private:
    void FormCreateQuickKeys();
    bool quickKey(QuickAction action, QWidget* window);
    // One tenth of the range up (+1) or down (-1) in the voice in use, applied and saved at once.
    void stepVoice(VoiceBar which, int direction);
    // The same step of the desktop voice; false when there is none to change.
    bool stepDesktopVoice(VoiceBar which, int direction, int& value);

    RepeatLast m_repeat;
    HistoryWindow* m_historyWindow = nullptr;
    QuickKeyFilter m_quickKeys{[this](QuickAction action, QWidget* window) { return quickKey(action, window); }};
    // ---- end of quick keys ----

    // ---- the transcript of a run (mainwindow_transcript.cpp) ----
public:
    // The user's data folder.
    std::string transcriptFolder() const;

private:
    void startTranscript();
    // Writes the line begun and closes the file.
    void endTranscript();

    std::unique_ptr<TranscriptFile> m_transcript;
    // ---- end of transcript ----
};

} // namespace tavena
