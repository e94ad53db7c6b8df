// The transcript of each run, when the environment dialog's setting asks for one: a new UTF-8
// file per Start in the user's data folder.

#include "app/mainwindow.h"

#include "dialogs/qtext.h"
#include "locale/stringids.h"

#include <QMetaObject>
#include <ctime>

namespace tavena {

std::string MainWindow::transcriptFolder() const
{
    return m_locations.userDataFolder().string();
}

void MainWindow::startTranscript()
{
    m_transcript.reset();
    m_machine.transcript = nullptr;
    if (!loadtranscript(m_profile))
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string folder = transcriptFolder();
    auto transcript = std::make_unique<TranscriptFile>(folder, local);
    const auto tell = [this](const std::string& where) {
        reportError(uiText(languagebase, sid::CannotWriteTranscript) + " " + QString::fromStdString(where));
    };
    if (!transcript->isOpen()) {
        tell(folder);
        return;
    }
    // Told after the statement that was printing, not from inside it.
    transcript->failed = [this, tell](const std::string& path) {
        QMetaObject::invokeMethod(this, [tell, path] { tell(path); }, Qt::QueuedConnection);
    };
    m_transcript = std::move(transcript);
    m_machine.transcript = m_transcript.get();
}

void MainWindow::endTranscript()
{
    m_machine.transcript = nullptr;
    m_transcript.reset();
}

} // namespace tavena
