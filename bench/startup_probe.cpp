// Starts as the program does; with --shown, prints the clock once the main window is shown and
// ends, otherwise runs on like the program.

#include "app/librarywarmup.h"
#include "app/programwindows.h"
#include "dialogs/aboutbox.h"
#include "app/x11keyrepeat.h"
#include "shownclock.h"

#include <QApplication>
#include <clocale>
#include <csignal>
#include <cstring>

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    tavena::LibraryWarmup warmup;
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    warmup.startLibraries();
    tavena::requestDetectableAutoRepeat();
    app.setWindowIcon(tavena::programIcon());
    const tavena::SystemFileLocations locations = tavena::SystemFileLocations::forThisProcess();
    tavena::ProgramWindows windows(locations);
    warmup.finish();
    // A start-up notice (a benchmark machine may have no sound device) must not wait for a click.
    windows.mainWindow.messageBoxHook = [](const QString&) {};
    windows.mainWindow.show();
    if (argc > 1 && std::strcmp(argv[1], "--shown") == 0)
        tavena::bench::printClockOnceShownAndEnd();
    return app.exec();
}
