// Program entry: the main window first (its creation does the start-up), then the dialogs.

#include "app/mainwindow.h"
#include "dialogs/aboutbox.h"
#include "dialogs/dataentrydialog.h"
#include "dialogs/virtualscreenwindow.h"
#include "dialogs/voicedialog.h"
#include "dialogs/environmentdialog.h"
#include "dialogs/soundsdialog.h"

#include <QApplication>
#include <clocale>
#include <QFileInfo>

namespace {

// The executable's path with its extension replaced by ".ini".
QString settingsPath()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QString name = exe.suffix().isEmpty() ? exe.fileName() : exe.completeBaseName();
    return exe.absolutePath() + "/" + name + ".ini";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes the user's locale for C's number formatting too; the machine formats numbers itself.
    std::setlocale(LC_NUMERIC, "C");
    app.setWindowIcon(tavena::programIcon());
    tavena::MainWindow mainWindow(settingsPath());
    tavena::DataEntryDialog dataEntry(mainWindow.languagebase, mainWindow.dataEntryServices(),
                                      [&mainWindow] { mainWindow.endProcess(); }, &mainWindow);
    mainWindow.setDataEntryDialog(&dataEntry);
    // Each dialog takes its captions in the language current when it is created, in this order.
    tavena::EnvironmentDialog environment(mainWindow.profile(), mainWindow.languagebase, &mainWindow);
    tavena::VoiceDialog voiceDialog(mainWindow.speech(), mainWindow.profile(), mainWindow.voiceallowed,
                                    mainWindow.languagebase, &mainWindow);
    mainWindow.setVoiceDialog(&voiceDialog);
    tavena::SoundsDialog sounds(mainWindow.languagebase, mainWindow.machine(), &mainWindow);
    tavena::VirtualScreenWindow virtualScreen(mainWindow.languagebase, mainWindow.speaker(), mainWindow.machine(),
                                              mainWindow.memory(), &mainWindow);
    mainWindow.setVirtualScreen(&virtualScreen);
    tavena::AboutBox about(mainWindow.languagebase, &mainWindow);
    mainWindow.setSettingsDialogs(&environment, &sounds, &about);
    mainWindow.show();
    return app.exec();
}
