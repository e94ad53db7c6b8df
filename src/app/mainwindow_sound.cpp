// The main window's machine sounds: the sound bank at start-up, the toggles' signals and the
// release of the waves at the end.

#include "app/mainwindow.h"

#include "app/processend.h"
#include "audio/soundbank.h"
#include "dialogs/qtext.h"

#include <QMessageBox>
#include <cstdlib>

namespace tavena {
namespace {

constexpr const char* kSoundBank = "sounds.dat";

} // namespace

void MainWindow::loadsoundbank()
{
    try {
        m_sounds.load(m_locations.dataFile(kSoundBank).string());
    } catch (const MissingDataFile& e) {
        endAtStartup(QString::fromStdString(missingFileMessage(e, languagebase)));
    } catch (const SoundBankError& e) {
        endAtStartup(toQString(e.what()));
    }
}

void MainWindow::endAtStartup(const QString& message)
{
    QMessageBox::critical(nullptr, windowTitle(), message);
    endProcessNow(EXIT_FAILURE);
}

void MainWindow::playSignal(bool rising)
{
    try {
        m_machine.sound({rising ? 400.0 : 600.0}, 50, 3);
        m_machine.sound({rising ? 600.0 : 400.0}, 50, 3);
    } catch (const std::exception& e) {
        reportError(toQString(e.what()));
    }
}

void MainWindow::releaseSounds()
{
    try {
        m_sounds.release();
    } catch (...) {
        // Nothing is left to play with; the program is ending anyway.
    }
}

} // namespace tavena
