// Program entry: every window, then the event loop until the main window closes.

#include "app/programwindows.h"

#include <QApplication>
#include <QTimer>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes the user's locale for C's number formatting too; the machine formats numbers itself.
    std::setlocale(LC_NUMERIC, "C");
    app.setWindowIcon(tavena::programIcon());
    tavena::ProgramWindows windows(tavena::settingsPathBesideExecutable());
    windows.mainWindow.show();
    // tavena FILE.bas: the listing runs as soon as the window is up.
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1) {
        const QString listing = arguments.at(1);
        QTimer::singleShot(0, &windows.mainWindow, [&windows, listing] { windows.mainWindow.runListingFile(listing); });
    }
    return app.exec();
}
