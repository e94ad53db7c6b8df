// Program entry: every window, then the event loop until the main window closes.

#include "app/commandline.h"
#include "app/librarywarmup.h"
#include "app/programwindows.h"
#include "dialogs/aboutbox.h"
#include "app/x11keyrepeat.h"
#include "app/screenreader.h"

#include <QApplication>
#include <QTimer>
#include <clocale>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    if (const auto answer = tavena::answerCommandLine("tavena", std::vector<std::string>(argv + 1, argv + argc))) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    // The desktop speech service is a socket: if it goes away, writing to it must fail, not end us.
    std::signal(SIGPIPE, SIG_IGN);
    tavena::LibraryWarmup warmup;
    QApplication app(argc, argv);
    // Qt takes the user's locale for C's number formatting too; the machine formats numbers itself.
    std::setlocale(LC_NUMERIC, "C");
    warmup.startLibraries();
    tavena::requestDetectableAutoRepeat();
    app.setWindowIcon(tavena::programIcon());
    const tavena::SystemFileLocations locations = tavena::SystemFileLocations::forThisProcess();
    tavena::ProgramWindows windows(locations);
    warmup.finish();
    windows.mainWindow.show();
    const std::unique_ptr<tavena::ScreenReaderProbe> screenReader = tavena::screenReaderProbe();
    screenReader->ask([&windows](bool on) {
        if (on)
            windows.mainWindow.tellAboutScreenReader();
    });
    // tavena FILE.bas: the listing runs as soon as the window is up.
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1) {
        const QString listing = arguments.at(1);
        QTimer::singleShot(0, &windows.mainWindow, [&windows, listing] { windows.mainWindow.runListingFile(listing); });
    }
    return app.exec();
}
