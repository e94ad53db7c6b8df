#pragma once
// Every window of the program, created in the order start-up needs: the main window first
// (its creation does the start-up), then the dialogs, each taking its captions in the language
// current when it is made.

#include "app/mainwindow.h"
#include "app/screenbraille.h"
#include "brailledisplay/brailledisplay.h"
#include "dialogs/braillefocus.h"
#include "dialogs/dataentrybraille.h"
#include "dialogs/reviewbraille.h"
#include "dialogs/clipboard.h"
#include "dialogs/dataentrydialog.h"
#include "dialogs/environmentdialog.h"
#include "dialogs/historywindow.h"
#include "dialogs/programchooser.h"
#include "dialogs/soundsdialog.h"
#include "dialogs/virtualscreenwindow.h"
#include "dialogs/voicedialog.h"

#include <memory>

namespace tavena {

class ProgramWindows {
public:
    // locations outlives the windows. display: the Braille display; without one, BRLTTY's through
    // BrlAPI.
    explicit ProgramWindows(const FileLocations& locations, std::unique_ptr<BrailleDisplay> display = {});

    MainWindow mainWindow;
    DataEntryDialog dataEntry;
    EnvironmentDialog environment;
    VoiceDialog voiceDialog;
    SoundsDialog sounds;
    VirtualScreenWindow virtualScreen;
    ProgramChooser programChooser;

    std::unique_ptr<BrailleDisplay> brailleDisplay;
    BrailleFocus brailleFocus;
    ScreenBraille screenBraille;
    DataEntryBraille dataEntryBraille;
    ReviewBraille reviewBraille;
    HistoryWindow history;
    ReviewBraille historyBraille;
    SystemClipboard clipboard;
};

} // namespace tavena
