// Program entry: the main window first (its creation does the start-up), then the dialogs.

#include "app/mainwindow.h"
#include "dialogs/dataentrydialog.h"
#include "dialogs/voicedialog.h"

#include <QApplication>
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
    tavena::MainWindow mainWindow(settingsPath());
    tavena::DataEntryDialog dataEntry(mainWindow.languagebase, [&mainWindow] { mainWindow.endProcess(); },
                                      &mainWindow);
    mainWindow.setDataEntryDialog(&dataEntry);
    tavena::VoiceDialog voiceDialog(mainWindow.speech(), mainWindow.profile(), mainWindow.voiceallowed,
                                    mainWindow.languagebase, &mainWindow);
    mainWindow.setVoiceDialog(&voiceDialog);
    mainWindow.show();
    return app.exec();
}
