// The reference for start-up and idle CPU: a bare Qt window of the main window's kind (a menu
// bar and a read-only text of 24 lines), made with the same compiler and flags as the program.
// With --shown it prints the clock once shown and ends; with --entry it also shows a dialog with
// a one-line edit that has the focus (its caret blinks, as the data-entry dialog's does);
// otherwise it idles until closed.

#include "shownclock.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("bare window");
    window.menuBar()->addMenu("&Program")->addAction("&Start");
    auto* text = new QPlainTextEdit(&window);
    text->setReadOnly(true);
    text->setPlainText(QString(24 - 1, '\n'));
    window.setCentralWidget(text);
    window.resize(800, 500);
    window.show();
    const bool entry = argc > 1 && std::strcmp(argv[1], "--entry") == 0;
    QDialog dialog(&window);
    if (entry) {
        dialog.setWindowTitle("bare entry");
        auto* edit = new QLineEdit(&dialog);
        (new QVBoxLayout(&dialog))->addWidget(edit);
        dialog.show();
        edit->setFocus();
    }
    if (argc > 1 && std::strcmp(argv[1], "--shown") == 0)
        tavena::bench::printClockOnceShownAndEnd();
    return app.exec();
}
