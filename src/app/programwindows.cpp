#include "app/programwindows.h"

#include "brailledisplay/brlapidisplay.h"

#include <QCheckBox>

namespace tavena {

ProgramWindows::ProgramWindows(const FileLocations& locations, std::unique_ptr<BrailleDisplay> display)
    : mainWindow(locations)
    , dataEntry(mainWindow.languagebase, mainWindow.dataEntryServices(), [this] { mainWindow.endProcess(); },
                &mainWindow)
    , environment(mainWindow.profile(), mainWindow.languagebase, &mainWindow)
    , voiceDialog(mainWindow.speech(), mainWindow.profile(), mainWindow.voiceallowed, mainWindow.languagebase,
                  &mainWindow)
    , sounds(mainWindow.languagebase, mainWindow.machine(), &mainWindow)
    , virtualScreen(mainWindow.languagebase, mainWindow.speaker(), mainWindow.machine(), mainWindow.memory(),
                    &mainWindow)
    , programChooser(mainWindow.languagebase, mainWindow.speaker(), &mainWindow)
    , brailleDisplay(display ? std::move(display) : std::make_unique<BrlapiDisplay>())
    , brailleFocus(*brailleDisplay)
    , screenBraille(mainWindow.machine(), mainWindow.speaker(), mainWindow.printmemo)
    , dataEntryBraille(dataEntry, mainWindow.speaker())
    , reviewBraille(virtualScreen, mainWindow.speaker())
    , history(mainWindow.languagebase, mainWindow.speaker(), mainWindow.machine(), mainWindow.memory(), &mainWindow)
    , historyBraille(history, mainWindow.speaker())
{
    mainWindow.setDataEntryDialog(&dataEntry);
    mainWindow.setVoiceDialog(&voiceDialog);
    mainWindow.setVirtualScreen(&virtualScreen);
    mainWindow.setSettingsDialogs(&environment, &sounds);
    mainWindow.setProgramChooser(&programChooser);
    // The stop key also works while an entry is being typed and in the windows opened over it.
    for (QWidget* over : std::initializer_list<QWidget*>{&dataEntry, &virtualScreen, &history})
        over->addAction(mainWindow.stopprogramsubmenu);

    brailleFocus.addView(&mainWindow, screenBraille);
    brailleFocus.addView(&dataEntry, dataEntryBraille);
    brailleFocus.addView(&virtualScreen, reviewBraille);
    brailleFocus.addView(&history, historyBraille);
    std::function<void()>& screenChanged = mainWindow.machine().screen.changed;
    screenChanged = [shown = std::move(screenChanged), this] {
        shown();
        screenBraille.followOutput();
    };
    brailleFocus.setEnabled(loadbrailledisplay(mainWindow.profile()));
    QObject::connect(&environment, &QDialog::accepted, &brailleFocus,
                     [this] { brailleFocus.setEnabled(environment.brailledisplaychk->isChecked()); });

    mainWindow.setHistoryWindow(&history);
    virtualScreen.setClipboard(&clipboard);
    history.setClipboard(&clipboard);
}

} // namespace tavena
