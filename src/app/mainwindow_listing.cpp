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
namespace {

// The examples that come with the program, when the run folder has them.
constexpr const char* kExamplesFolder = "examples";

} // namespace

void MainWindow::openprogramsubmenuClick()
{
    if (running() || !m_programChooser)
        return;
    const QString chosen = m_programChooser->choose(listingChooserStart());
    if (!chosen.isEmpty())
        runListingFile(chosen);
}

QString MainWindow::listingChooserStart() const
{
    const QString last = QString::fromStdString(loadlastprogram(m_profile));
    if (!last.isEmpty())
        return last;
    return QFileInfo(kExamplesFolder).isDir() ? QDir(kExamplesFolder).absolutePath() : QDir::currentPath();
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
    stopprogramsubmenu->setEnabled(true);
    struct Finished {
        MainWindow* window;
        ~Finished()
        {
            window->m_listingRun = nullptr;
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
    // An entry being typed is given up, as the dialog's Cancel does.
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        modal->reject();
}

void MainWindow::tell(const std::string& report, const std::string& statement)
{
    m_machine.print(report, 0);
    if (!statement.empty())
        m_machine.print(statement, 0);
}

} // namespace tavena
