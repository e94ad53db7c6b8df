// Starts as the program does; with --shown, prints the clock once the main window is shown and
// ends, otherwise runs on like the program (the idle benchmark measures it).

#include "app/programwindows.h"
#include "shownclock.h"

#include <QApplication>
#include <QDir>
#include <clocale>
#include <csignal>
#include <cstring>

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    tavena::ProgramWindows windows(QDir::current().filePath("tavena.ini"));
    windows.mainWindow.show();
    if (argc > 1 && std::strcmp(argv[1], "--shown") == 0)
        tavena::bench::printClockOnceShownAndEnd();
    return app.exec();
}
