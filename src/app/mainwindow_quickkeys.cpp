// Keys beyond the machine's keyboard: repeat the last utterance (twice: spell it), the speech
// history, the voice's rate and volume, and the key help. The keys work in the
// main window, the data-entry dialog and the review windows; the Speech menu shows them.

#include "app/mainwindow.h"

#include "app/keyhelp.h"
#include "dialogs/captions.h"
#include "dialogs/historywindow.h"
#include "dialogs/qtext.h"
#include "dialogs/virtualscreenwindow.h"
#include "locale/stringids.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <algorithm>

namespace tavena {

void MainWindow::FormCreateQuickKeys()
{
    const auto text = [this](int id) { return uiText(languagebase, id); };
    speechmenu = new QMenu(text(sid::SpeechMenu), this);
    speechmenu->setObjectName("speechmenu");
    menuBar()->insertMenu(helpmenu->menuAction(), speechmenu);

    const auto item = [this](int id, const char* name, QuickAction action, void (MainWindow::*slot)()) {
        QAction* added = speechmenu->addAction(uiText(languagebase, id));
        added->setObjectName(name);
        // Shown in the menu; the key itself is taken by the quick-key filter in every window.
        added->setShortcut(quickKeySequence(action));
        added->setShortcutContext(Qt::WidgetShortcut);
        if (slot)
            connect(added, &QAction::triggered, this, slot);
        return added;
    };
    repeatlastitem = item(sid::RepeatLastCommand, "repeatlastitem", QuickAction::repeatLast, &MainWindow::repeatLast);
    speechhistoryitem = item(sid::SpeechHistoryCommand, "speechhistoryitem", QuickAction::speechHistory,
                             &MainWindow::openhistory);
    speechhistoryitem->setText(speechhistoryitem->text() + "...");
    speechmenu->addSeparator();
    sloweritem = item(sid::SlowerCommand, "sloweritem", QuickAction::slower, nullptr);
    fasteritem = item(sid::FasterCommand, "fasteritem", QuickAction::faster, nullptr);
    quieteritem = item(sid::QuieterCommand, "quieteritem", QuickAction::quieter, nullptr);
    louderitem = item(sid::LouderCommand, "louderitem", QuickAction::louder, nullptr);
    connect(sloweritem, &QAction::triggered, this, [this] { stepVoice(VoiceBar::speed, -1); });
    connect(fasteritem, &QAction::triggered, this, [this] { stepVoice(VoiceBar::speed, +1); });
    connect(quieteritem, &QAction::triggered, this, [this] { stepVoice(VoiceBar::volume, -1); });
    connect(louderitem, &QAction::triggered, this, [this] { stepVoice(VoiceBar::volume, +1); });

    keysitem = helpmenu->addAction(text(sid::KeysCommand) + "...");
    keysitem->setObjectName("keysitem");
    connect(keysitem, &QAction::triggered, this, &MainWindow::openhelp);

    qApp->installEventFilter(&m_quickKeys);
}

void MainWindow::setHistoryWindow(HistoryWindow* window)
{
    m_historyWindow = window;
}

bool MainWindow::quickKey(QuickAction action, QWidget* window)
{
    const bool review = qobject_cast<VirtualScreenWindow*>(window) != nullptr;
    const bool typing = qobject_cast<DataEntryDialog*>(window) != nullptr;
    if (window != this && !review && !typing)
        return false;
    // No exception may leave an event filter; the key's work is abandoned with a message.
    try {
        switch (action) {
        case QuickAction::repeatLast: repeatLast(); break;
        case QuickAction::speechHistory:
            // The review windows are themselves ways of reading back; one at a time.
            if (review)
                return false;
            openhistory();
            break;
        case QuickAction::slower: stepVoice(VoiceBar::speed, -1); break;
        case QuickAction::faster: stepVoice(VoiceBar::speed, +1); break;
        case QuickAction::quieter: stepVoice(VoiceBar::volume, -1); break;
        case QuickAction::louder: stepVoice(VoiceBar::volume, +1); break;
        case QuickAction::copyLine:
        case QuickAction::copyAll:
            if (!review)
                return false;
            if (action == QuickAction::copyLine)
                static_cast<VirtualScreenWindow*>(window)->copyLine();
            else
                static_cast<VirtualScreenWindow*>(window)->copyAll();
            break;
        }
    } catch (const std::exception& e) {
        reportError(toQString(e.what()));
    }
    return true;
}

void MainWindow::repeatLast()
{
    m_speech.stopspeech();
    const std::string last = m_history.last();
    if (last.empty()) {
        m_speech.speaknowait(TResourceLocalizer::GetString(languagebase, sid::NothingSaidYet));
        return;
    }
    if (m_repeat.press(RepeatLast::Clock::now()) == RepeatLast::Says::again)
        m_speech.speaknowait(last);
    else
        m_speech.speaknowait(spelled(last, m_echokeys.lookup()));
}

void MainWindow::openhistory()
{
    if (m_historyWindow)
        m_historyWindow->openhistory(m_history);
}

void MainWindow::openhelp()
{
    if (m_historyWindow)
        m_historyWindow->openhelp(keyHelp(languagebase, {Startsubmenu, openprogramsubmenu, stopprogramsubmenu,
                                                         braillekeyboarditem, soundssubmenu, Voicesubmenu,
                                                         usesapi5submenu, environmentsubmenu}));
}

void MainWindow::stepVoice(VoiceBar which, int direction)
{
    int value = 0;
    if (usesapi5) {
        if (!stepDesktopVoice(which, direction, value))
            return;
    } else {
        // With the voice off there is nothing to change and nothing to hear.
        if (!voiceallowed)
            return;
        if (!m_speech.speechready)
            prepareSpeech();
        if (!m_speech.ttscentral)
            return;
        const TrackBar& bar = m_speech.bar(which);
        m_speech.setBarPosition(which, bar.position + direction * std::max(1, (bar.maximum - bar.minimum) / 10));
        savevoicesettings();
        value = bar.position;
    }
    const int word = which == VoiceBar::speed ? sid::SpeedWord : sid::VolumeWord;
    m_speech.stopspeech();
    m_speech.speaknowait(TResourceLocalizer::GetString(languagebase, word) + " " + std::to_string(value));
}

bool MainWindow::stepDesktopVoice(VoiceBar which, int direction, int& value)
{
    DesktopVoice* voice = m_speech.voice5.get();
    if (!voice || !voice->working())
        return false;
    // Ten steps from one end to the other, as on the selectable voice's bars.
    if (which == VoiceBar::speed) {
        voice->setRate(voice->rate() + direction * (DesktopVoice::kFastest - DesktopVoice::kSlowest) / 10);
        value = voice->rate();
    } else {
        voice->setVolume(voice->volume() + direction * std::max(1, DesktopVoice::kLoudest / 10));
        value = voice->volume();
    }
    try {
        savedesktopvoicesettings(m_profile, *voice);
    } catch (const FileError& e) {
        reportFileError(e);
    }
    return true;
}

} // namespace tavena
