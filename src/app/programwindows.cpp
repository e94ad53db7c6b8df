#include "app/programwindows.h"

namespace tavena {

ProgramWindows::ProgramWindows(const FileLocations& locations)
    : mainWindow(locations)
    , dataEntry(mainWindow.languagebase, mainWindow.dataEntryServices(), [this] { mainWindow.endProcess(); },
                &mainWindow)
    , environment(mainWindow.profile(), mainWindow.languagebase, &mainWindow)
    , voiceDialog(mainWindow.speech(), mainWindow.profile(), mainWindow.voiceallowed, mainWindow.languagebase,
                  &mainWindow)
    , sounds(mainWindow.languagebase, mainWindow.machine(), &mainWindow)
    , virtualScreen(mainWindow.languagebase, mainWindow.speaker(), mainWindow.machine(), mainWindow.memory(),
                    &mainWindow)
    , about(mainWindow.languagebase, &mainWindow)
{
    mainWindow.setDataEntryDialog(&dataEntry);
    mainWindow.setVoiceDialog(&voiceDialog);
    mainWindow.setVirtualScreen(&virtualScreen);
    mainWindow.setSettingsDialogs(&environment, &sounds, &about);
}

} // namespace tavena
