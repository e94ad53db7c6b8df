// The Settings and Help commands that open the environment, sounds and about dialogs.

#include "app/mainwindow.h"

#include "dialogs/aboutbox.h"
#include "dialogs/environmentdialog.h"
#include "dialogs/qtext.h"
#include "dialogs/soundsdialog.h"
#include "locale/stringids.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QSlider>

namespace tavena {

void MainWindow::setSettingsDialogs(EnvironmentDialog* environment, SoundsDialog* sounds)
{
    m_environmentDialog = environment;
    m_soundsDialog = sounds;
    connect(environmentsubmenu, &QAction::triggered, this, &MainWindow::environmentsubmenuClick,
            Qt::UniqueConnection);
    connect(soundssubmenu, &QAction::triggered, this, &MainWindow::soundssubmenuClick, Qt::UniqueConnection);
    connect(aboutsubmenu, &QAction::triggered, this, &MainWindow::aboutsubmenuClick, Qt::UniqueConnection);
}

// Without an engine with selectable voices at this start, speech is not allowed and ticking
// it in the sounds dialog is refused; the saved choice stays for the next start.
bool MainWindow::voiceEngineExists() const
{
    return m_speech.ttsenum != nullptr;
}

void MainWindow::switchVoiceOn()
{
    fillvoicelist();
    selectengine();
    savevoicesettings();
}

void MainWindow::showMessage(const QString& text)
{
    if (messageBoxHook)
        messageBoxHook(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

void MainWindow::environmentsubmenuClick()
{
    if (!m_environmentDialog)
        return;
    EnvironmentDialog& dialog = *m_environmentDialog;
    dialog.setItemIndex(languagebase / 1000 - 1);
    const int opened = dialog.itemIndex();
    dialog.brailledisplaychk->setChecked(loadbrailledisplay(m_profile));
    dialog.transcriptcheckbox->setChecked(loadtranscript(m_profile));
    dialog.focusLanguages();
    // Any other result writes nothing; the language last clicked stays in force until the end.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A number the program does not know stays in the file until the user picks a language.
    if (dialog.itemIndex() == opened && unknownlanguage(m_profile))
        return;
    try {
        savelanguage(m_profile, languagebase);
        savebrailledisplay(m_profile, dialog.brailledisplaychk->isChecked());
        savetranscript(m_profile, dialog.transcriptcheckbox->isChecked());
    } catch (const FileError& e) {
        reportFileError(e);
        return;
    }
    if (dialog.itemIndex() != opened)
        showMessage(uiText(languagebase, sid::RestartNeeded));
}

void MainWindow::soundssubmenuClick()
{
    if (!m_soundsDialog)
        return;
    SoundsDialog& dialog = *m_soundsDialog;
    const bool voiceShown = voiceallowed;
    dialog.voicecheckbox->setChecked(voiceShown);
    dialog.tavenasoundschk->setChecked(m_machine.soundsenabled);
    // A new position runs the bar's change handler, which rounds sndvolume down to the bar's step.
    dialog.sndvoltrackbar->setValue(SoundsDialog::positionFor(m_machine.sndvolume));
    dialog.sndvoltrackbar->setEnabled(m_machine.soundsenabled);
    const int remembered = m_machine.sndvolume;
    dialog.voicecheckbox->setFocus();
    if (dialog.exec() != QDialog::Accepted) {
        m_machine.sndvolume = remembered;
        return;
    }
    if (dialog.voicecheckbox->isChecked() && !voiceallowed) {
        if (!voiceEngineExists()) {
            dialog.voicecheckbox->setChecked(false);
            showMessage(uiText(languagebase, sid::CannotAllowVoice));
        } else {
            switchVoiceOn();
        }
    }
    voiceallowed = dialog.voicecheckbox->isChecked();
    // Only a change the user made is a new choice: a voice shown off for want of an engine
    // stays chosen.
    if (voiceallowed != voiceShown)
        voicechosen = voiceallowed;
    Voicesubmenu->setEnabled(voiceallowed);
    m_machine.soundsenabled = dialog.tavenasoundschk->isChecked();
    saveGeneralSettings();
}

void MainWindow::aboutsubmenuClick()
{
    // Its captions are those of the start, as those of the windows made at start-up.
    if (!m_aboutBox)
        m_aboutBox = new AboutBox(m_startLanguage, this);
    m_aboutBox->exec();
}

} // namespace tavena
