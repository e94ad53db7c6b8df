#pragma once
// Every window of the program, created in the order start-up needs: the main window first
// (its creation does the start-up), then the dialogs, each taking its captions in the language
// current when it is made.

#include "app/mainwindow.h"
#include "dialogs/aboutbox.h"
#include "dialogs/clipboard.h"
#include "dialogs/dataentrydialog.h"
#include "dialogs/environmentdialog.h"
#include "dialogs/historywindow.h"
#include "dialogs/soundsdialog.h"
#include "dialogs/virtualscreenwindow.h"
#include "dialogs/voicedialog.h"

namespace tavena {

class ProgramWindows {
public:
    explicit ProgramWindows(const QString& settingsPath);

    MainWindow mainWindow;
    DataEntryDialog dataEntry;
    EnvironmentDialog environment;
    VoiceDialog voiceDialog;
    SoundsDialog sounds;
    VirtualScreenWindow virtualScreen;
    AboutBox about;
    HistoryWindow history;
    SystemClipboard clipboard;
};

// The executable's path with its extension replaced by ".ini".
QString settingsPathBesideExecutable();

} // namespace tavena
