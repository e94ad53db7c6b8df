// The main window's part in speech: the engines at start-up, the voice before a run, the
// Voice command with its dialog, and the voice settings.

#include "app/mainwindow.h"

#include "dialogs/qtext.h"
#include "dialogs/voicedialog.h"
#include "locale/codepage.h"
#include "locale/stringids.h"
#include "speech/espeakengine.h"
#include "speech/qtdesktopvoice.h"

#include <QAction>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

namespace tavena {

SpeechService::EnumFactory MainWindow::speechEngines(const AlContext& audio)
{
    return [&audio] { return createEspeakEnum(audio); };
}

SpeechService::DesktopFactory MainWindow::desktopVoice()
{
    return [this] {
        auto voice = std::make_unique<QtDesktopVoice>();
        tavena::loaddesktopvoicesettings(m_profile, *voice);
        return voice;
    };
}

void MainWindow::initspeech()
{
    m_speech.setMachine(&m_machine);
    m_speech.desktopVoiceSilent = [this] { noteDesktopVoiceSilent(); };
    m_speech.initspeech();
    connect(Voicesubmenu, &QAction::triggered, this, &MainWindow::VoicesubmenuClick);
}

// What went wrong at start-up: the files read so far, and what leaves the program silent or
// mute, found now that the settings are read. The title shows it at once; the rest is told
// when the window has appeared (showEvent).
void MainWindow::noteStartupProblems()
{
    const auto text = [this](int id) { return TResourceLocalizer::GetString(languagebase, id); };
    const auto filled = [](std::string message, const std::string& detail) {
        if (const size_t hole = message.find("%s"); hole != std::string::npos)
            message.replace(hole, 2, detail);
        return message;
    };
    if (const std::optional<int> unknown = unknownlanguage(m_profile))
        m_notices.add(filled(text(sid::UnknownLanguage), std::to_string(*unknown)));
    if (!m_audio.available())
        m_notices.add(text(sid::NoSoundDevice));
    else if (!usesapi5 && voicechosen && !m_speech.enginefailure.empty())
        m_notices.add(filled(text(sid::NoEspeakVoice), utf8ToCp1250(m_speech.enginefailure)));
    markTitle();
    if (usesapi5 && !(m_speech.voice5 && m_speech.voice5->working()))
        noteDesktopVoiceSilent();
}

// The mark follows the voice in use: switching from a silent voice to one that works clears it.
void MainWindow::markTitle()
{
    TitleMark mark = TitleMark::None;
    if (!m_audio.available())
        mark = TitleMark::Silent; // covers mute: without a sound device nothing speaks
    else if (usesapi5 ? !(m_speech.voice5 && m_speech.voice5->working())
                      : voicechosen && !m_speech.enginefailure.empty())
        mark = TitleMark::Mute;
    setWindowTitle(markedTitle(m_plainTitle, mark, languagebase));
}

// The chosen desktop voice has no speech service that answers. Its connection ends in the
// background, often after the window is up: told once per start, as soon as it is known.
void MainWindow::noteDesktopVoiceSilent()
{
    markTitle();
    if (!usesapi5 || m_desktopVoiceSilentNoted)
        return;
    m_desktopVoiceSilentNoted = true;
    m_notices.add(TResourceLocalizer::GetString(languagebase, sid::NoSpeechService));
    if (m_notices.told())
        tellStartupProblems();
}

void MainWindow::tellStartupProblems()
{
    const auto box = [this](const QString& notice) { reportError(notice); };
    if (usesapi5 && !(m_speech.voice5 && m_speech.voice5->working())) {
        // Without its service the desktop voice is silent, and so is a screen reader speaking
        // through the same service: the embedded voice tells it when it can.
        m_notices.tell(m_audio.available() && voiceallowed, [this, &box](const std::string& notice) {
            if (!speakWithEmbeddedVoice(notice))
                box(toQString(notice));
        }, box);
        return;
    }
    const bool speechWorks = usesapi5
        || (m_audio.available() && voiceallowed && m_speech.speechready && m_speech.ttscentral != nullptr);
    m_notices.tell(speechWorks, [this](const std::string& notice) { m_speech.speak(notice); }, box);
}

// In the voice the user saved for the embedded engine, when it is there, else its default one.
bool MainWindow::speakWithEmbeddedVoice(const std::string& text)
{
    if (!m_speech.ttscentral) {
        fillvoicelist();
        // No handler: a saved voice that is missing is no reason to end the program here.
        tavena::loadvoicesettings(m_profile, m_speech, voiceallowed, languagebase, {});
    }
    return m_speech.speakWithEngine(text);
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
    } catch (const FileError& e) {
        reportFileError(e);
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
