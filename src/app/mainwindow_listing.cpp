// Listings of one's own in the window: chosen in the talking file chooser or named on the
// command line, run on the same machine as the stored program, stopped by a key; their
// errors are printed and spoken with the statement they are about.

#include "app/mainwindow.h"

#include "basic/errors.h"
#include "basic/interpreter.h"
#include "basic/listingfile.h"
#include "dialogs/programchooser.h"
#include "dialogs/qtext.h"
#include "locale/stringids.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>

namespace tavena {

void MainWindow::openprogramsubmenuClick()
{
    if (running() || !m_programChooser)
        return;
    // The chooser speaks before any run has made the voice ready.
    try {
        prepareSpeech();
    } catch (const std::exception& e) {
        reportError(toQString(e.what()));
    }
    const QString chosen = m_programChooser->choose(listingChooserStart());
    if (!chosen.isEmpty())
        runListingFile(chosen);
}

// The last program's folder while it is there, else the examples that come with the program;
// the current folder of a program started from a menu is only the home folder.
QString MainWindow::listingChooserStart() const
{
    const QString last = QString::fromStdString(loadlastprogram(m_profile));
    if (!last.isEmpty() && QFileInfo(last).absoluteDir().exists())
        return last;
    const QString examples = QString::fromStdString(m_locations.examplesFolder().string());
    return QFileInfo(examples).isDir() ? examples : QDir::currentPath();
}

void MainWindow::runListingFile(const QString& path)
{
    if (running())
        return;
    try {
        savelastprogram(m_profile, QFileInfo(path).absoluteFilePath().toStdString());
    } catch (const FileError& e) {
        reportFileError(e);
    }
    // A listing that cannot be read or parsed is told like a failed run, so the review
    // window can read the message again.
    std::optional<basic::Program> program;
    runMachine([&] {
        try {
            program.emplace(basic::loadListingFile(QFile::encodeName(path).toStdString()));
        } catch (const basic::UnreadableListing&) {
            tell(TResourceLocalizer::GetString(languagebase, sid::CannotReadProgram) + " "
                     + fromQString(QDir::toNativeSeparators(path)),
                 {});
            return false;
        } catch (const basic::ListingError& e) {
            tell(e.localised(languagebase), e.statement);
            return false;
        }
        return runListing(*program);
    });
}

bool MainWindow::runListing(const basic::Program& program)
{
    basic::Interpreter interpreter(program, m_machine, &m_memory);
    // A listing that never waits still lets the window handle its events, the stop key among them.
    interpreter.onBudget = [this] {
        m_host.processEvents();
        return !m_stopRequested;
    };
    m_stopRequested = false;
    m_listingRun = &interpreter;
    m_host.sleepEnds = [this] { return m_stopRequested; };
    stopprogramsubmenu->setEnabled(true);
    struct Finished {
        MainWindow* window;
        ~Finished()
        {
            window->m_listingRun = nullptr;
            window->m_host.sleepEnds = nullptr;
            window->stopprogramsubmenu->setEnabled(false);
        }
    } finished{this};

    try {
        if (interpreter.run())
            return true;
    } catch (const basic::ListingError& e) {
        tell(e.localised(languagebase), e.statement);
        return false;
    }
    tell(TResourceLocalizer::GetString(languagebase, sid::StoppedAtLine) + " "
             + std::to_string(interpreter.currentLine()),
         interpreter.currentStatement());
    return false;
}

void MainWindow::stopprogramsubmenuClick()
{
    if (!m_listingRun)
        return;
    m_stopRequested = true;
    m_listingRun->budgetAtNextStatement();
    // What the listing waits for ends now: its PAUSE (sleepEnds), and speech and a SOUND as
    // any other key ends them.
    m_speech.stopspeech();
    if (m_machine.soundplaying)
        m_machine.keyDown();
    // An entry being typed is given up, as the dialog's Cancel does, and a review window opened
    // over it closes too: the run can end only when their loops have.
    while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        modal->reject();
        if (QApplication::activeModalWidget() == modal)
            break;
    }
}

void MainWindow::tell(const std::string& report, const std::string& statement)
{
    m_machine.print(report, 0);
    if (!statement.empty())
        m_machine.print(statement, 0);
}

} // namespace tavena
