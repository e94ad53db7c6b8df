// The main window's part in speech: the engines at start-up, the voice before a run, the
// Voice command with its dialog, and the voice settings.

#include "app/mainwindow.h"

#include "dialogs/qtext.h"
#include "dialogs/voicedialog.h"
#include "locale/stringids.h"
#include "speech/espeakengine.h"
#include "speech/qtdesktopvoice.h"

#include <QAction>
#include <QListWidget>
#include <QMessageBox>

namespace tavena {

SpeechService::EnumFactory MainWindow::speechEngines(const AlContext& audio)
{
    return [&audio] { return createEspeakEnum(audio); };
}

SpeechService::DesktopFactory MainWindow::desktopVoice()
{
    return [] { return std::make_unique<QtDesktopVoice>(); };
}

void MainWindow::initspeech()
{
    if (!m_audio.available())
        std::fprintf(stderr, "tavena: speech and sounds are silent: %s\n", m_audio.failure().c_str());
    m_speech.setMachine(&m_machine);
    m_speech.initspeech();
    connect(Voicesubmenu, &QAction::triggered, this, &MainWindow::VoicesubmenuClick);
}

MissingVoiceHandler MainWindow::missingVoice()
{
    return {[this](const std::string& message) { QMessageBox::information(this, windowTitle(), toQString(message)); },
            [this] { endProcess(); }};
}

void MainWindow::fillvoicelist()
{
    m_speech.fillvoicelist();
}

void MainWindow::selectengine()
{
    m_speech.selectengine();
}

void MainWindow::loadvoicesettings()
{
    tavena::loadvoicesettings(m_profile, m_speech, voiceallowed, languagebase, missingVoice());
}

void MainWindow::savevoicesettings()
{
    try {
        tavena::savevoicesettings(m_profile, m_speech);
    } catch (const ProfileWriteError& e) {
        reportError(QString::fromStdString(e.what()));
    }
}

void MainWindow::tellAboutScreenReader()
{
    if (!voiceallowed || running() || loadscreenreadertold(m_profile))
        return;
    try {
        prepareSpeech();
        m_speech.speaknowait(TResourceLocalizer::GetString(languagebase, sid::ScreenReaderHint));
        savescreenreadertold(m_profile);
    } catch (const std::exception& e) {
        reportError(toQString(e.what()));
    }
}

// Before a run with the selectable-voice engine: the saved voice, or the default one chosen
// and saved at the first run.
void MainWindow::prepareSpeech()
{
    if (usesapi5submenu->isChecked())
        return;
    if (voiceallowed)
        loadvoicesettings();
    if (!m_speech.speechready && voiceallowed) {
        selectengine();
        savevoicesettings();
        loadvoicesettings();
    }
}

void MainWindow::VoicesubmenuClick()
{
    if (!m_voiceDialog)
        return;
    if (!voiceallowed) {
        QMessageBox::information(this, windowTitle(), uiText(languagebase, sid::VoiceNotAllowed));
        return;
    }
    try {
        if (!m_speech.speechready) {
            selectengine();
            savevoicesettings();
        }
        loadvoicesettings();
        m_voiceDialog->voicelist->setFocus();
        if (m_voiceDialog->exec() == QDialog::Accepted) {
            savevoicesettings();
            loadvoicesettings();
            m_speech.speak(TResourceLocalizer::GetString(languagebase, sid::VoiceSelected));
        } else {
            m_speech.speak(fromQString(windowTitle()));
        }
    } catch (const std::exception& e) {
        reportError(toQString(e.what()));
    }
}

} // namespace tavena
