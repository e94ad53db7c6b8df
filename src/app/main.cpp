// Program entry: every window, then the event loop until the main window closes.

#include "app/programwindows.h"

#include <QApplication>
#include <clocale>
#include <csignal>

int main(int argc, char** argv)
{
    // The desktop speech service is a socket: if it goes away, writing to it must fail, not end us.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    // Qt takes the user's locale for C's number formatting too; the machine formats numbers itself.
    std::setlocale(LC_NUMERIC, "C");
    app.setWindowIcon(tavena::programIcon());
    tavena::ProgramWindows windows(tavena::settingsPathBesideExecutable());
    windows.mainWindow.show();
    return app.exec();
}
