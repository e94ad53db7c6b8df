// Starts as the program does and quits as soon as the main window has been shown.

#include "app/programwindows.h"

#include <QApplication>
#include <QTimer>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const tavena::SystemFileLocations locations = tavena::SystemFileLocations::forThisProcess();
    tavena::ProgramWindows windows(locations);
    // A start-up notice (a benchmark machine may have no sound device) must not wait for a click.
    windows.mainWindow.messageBoxHook = [](const QString&) {};
    windows.mainWindow.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
