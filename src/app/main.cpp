// Program entry: the main window first (its creation does the start-up), then the dialogs.

#include "app/mainwindow.h"
#include "dialogs/dataentrydialog.h"
#include "dialogs/virtualscreenwindow.h"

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
    tavena::DataEntryDialog dataEntry(mainWindow.languagebase, mainWindow.dataEntryServices(),
                                      [&mainWindow] { mainWindow.endProcess(); }, &mainWindow);
    mainWindow.setDataEntryDialog(&dataEntry);
    // The review window comes after the settings dialogs.
    tavena::VirtualScreenWindow virtualScreen(mainWindow.languagebase, mainWindow.speaker(), mainWindow.machine(),
                                              mainWindow.memory(), &mainWindow);
    mainWindow.setVirtualScreen(&virtualScreen);
    mainWindow.show();
    return app.exec();
}
