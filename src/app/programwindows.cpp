#include "app/programwindows.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tavena {

ProgramWindows::ProgramWindows(const QString& settingsPath)
    : mainWindow(settingsPath)
    , dataEntry(mainWindow.languagebase, mainWindow.dataEntryServices(), [this] { mainWindow.endProcess(); },
                &mainWindow)
    , environment(mainWindow.profile(), mainWindow.languagebase, &mainWindow)
    , voiceDialog(mainWindow.speech(), mainWindow.profile(), mainWindow.voiceallowed, mainWindow.languagebase,
                  &mainWindow)
    , sounds(mainWindow.languagebase, mainWindow.machine(), &mainWindow)
    , virtualScreen(mainWindow.languagebase, mainWindow.speaker(), mainWindow.machine(), mainWindow.memory(),
                    &mainWindow)
    , about(mainWindow.languagebase, &mainWindow)
    , history(mainWindow.languagebase, mainWindow.speaker(), mainWindow.machine(), mainWindow.memory(), &mainWindow)
{
    mainWindow.setDataEntryDialog(&dataEntry);
    mainWindow.setVoiceDialog(&voiceDialog);
    mainWindow.setVirtualScreen(&virtualScreen);
    mainWindow.setSettingsDialogs(&environment, &sounds, &about);
    mainWindow.setHistoryWindow(&history);
    virtualScreen.setClipboard(&clipboard);
    history.setClipboard(&clipboard);
}

QString settingsPathBesideExecutable()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QString name = exe.suffix().isEmpty() ? exe.fileName() : exe.completeBaseName();
    return exe.absolutePath() + "/" + name + ".ini";
}

} // namespace tavena
