// Program entry: every window, then the event loop until the main window closes.

#include "app/programwindows.h"
#include "app/x11keyrepeat.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes the user's locale for C's number formatting too; the machine formats numbers itself.
    std::setlocale(LC_NUMERIC, "C");
    tavena::requestDetectableAutoRepeat();
    app.setWindowIcon(tavena::programIcon());
    tavena::ProgramWindows windows(tavena::settingsPathBesideExecutable());
    windows.mainWindow.show();
    return app.exec();
}
