// Starts like the program does and quits as soon as the main window has been shown.

#include "app/mainwindow.h"
#include "dialogs/dataentrydialog.h"

#include <QApplication>
#include <clocale>
#include <QDir>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes the user's locale for C's number formatting too; the machine formats numbers itself.
    std::setlocale(LC_NUMERIC, "C");
    tavena::MainWindow mainWindow(QDir::current().filePath("tavena.ini"));
    tavena::DataEntryDialog dataEntry(mainWindow.languagebase, [&mainWindow] { mainWindow.endProcess(); },
                                      &mainWindow);
    mainWindow.setDataEntryDialog(&dataEntry);
    mainWindow.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
