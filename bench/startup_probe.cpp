// Starts like the program does and quits as soon as the main window has been shown.

#include "app/mainwindow.h"
#include "dialogs/dataentrydialog.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tavena::MainWindow mainWindow(QDir::current().filePath("tavena.ini"));
    tavena::DataEntryDialog dataEntry(mainWindow.languagebase, [&mainWindow] { mainWindow.endProcess(); },
                                      &mainWindow);
    mainWindow.setDataEntryDialog(&dataEntry);
    mainWindow.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
