#include "dialogs/dataentrydialog.h"

#include "braille/braillekeyboard.h"
#include "braille/keycodes.h"
#include "dialogs/qtext.h"
#include "dialogs/qtkeys.h"
#include "dialogs/wordreading.h"
#include "locale/stringids.h"
#include "runtime/tavcommands.h"
#include "speech/speaker.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavena {
namespace {

// Focus that returns with the window (after the review window, a menu or another
// application) is not a move between the dialog's controls.
bool movedWithinDialog(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace

DataEntryDialog::DataEntryDialog(const int& languagebase, DataEntryServices services,
                                 std::function<void()> endProgram, QWidget* parent)
    : QDialog(parent)
    , inputedit(new QLineEdit(this))
    , okbtn(new QPushButton(uiText(languagebase, sid::Ok), this))
    , exitprogrambtn(new QPushButton(uiText(languagebase, sid::ExitProgram), this))
    , m_languagebase(languagebase)
    , m_services(std::move(services))
    , m_endProgram(std::move(endProgram))
    , m_editKeys(new KeyEventFilter([this](QKeyEvent* event) { return handleKey(event); }, this))
{
    setObjectName("dataentrydialog");
    setWindowTitle(uiText(languagebase, sid::EnterData));
    resize(379, 71);
    inputedit->setObjectName("inputedit");
    inputedit->setAccessibleName(uiText(languagebase, sid::EnterData));
    okbtn->setObjectName("okbtn");
    okbtn->setDefault(true);
    exitprogrambtn->setObjectName("exitprogrambtn");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbtn);
    buttons->addWidget(exitprogrambtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputedit);
    layout->addLayout(buttons);

    connect(okbtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(exitprogrambtn, &QPushButton::clicked, this, [this] { m_endProgram(); });

    inputedit->installEventFilter(m_editKeys);
    inputedit->installEventFilter(this);
    okbtn->installEventFilter(this);
    exitprogrambtn->installEventFilter(this);
}

DataEntryDialog::~DataEntryDialog() = default;

std::string DataEntryDialog::text(int id) const
{
    return TResourceLocalizer::GetString(m_languagebase, id);
}

void DataEntryDialog::done(int result)
{
    firstfocusdone = false;
    m_services.braille.activeprefix.clear();
    QDialog::done(result);
}

bool DataEntryDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        try {
            if (watched == inputedit)
                inputeditEnter(reason);
            else if (movedWithinDialog(reason) && watched == okbtn)
                buttonEnter(sid::Ok, reason);
            else if (movedWithinDialog(reason) && watched == exitprogrambtn)
                buttonEnter(sid::ExitProgram, reason);
        } catch (const std::exception& e) {
            QMessageBox::critical(this, windowTitle(), toQString(e.what()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool DataEntryDialog::handleKey(QKeyEvent* event)
{
    if (m_passingKeyOn)
        return false;
    try {
        if (event->type() == QEvent::KeyRelease) {
            if (!event->isAutoRepeat())
                inputeditKeyUp(virtualKey(*event), event->modifiers());
            return false;
        }
        const std::function<void()> echo = inputeditKeyDown(event);
        const std::string typed = keyPressText(*event);
        // A held chord key's repeat types nothing and previews nothing again.
        if (m_services.braillekeys && event->isAutoRepeat() && printable(typed))
            return true;
        const bool swallowed = m_services.braillekeys && !typed.empty() && inputeditKeyPress(typed);
        if (!echo)
            return swallowed;
        // Speaking waits in the event loop, where the next key may already be handled; so the
        // edit takes this key first, or fast typing would land in the edit in reverse order.
        if (!swallowed) {
            m_passingKeyOn = true;
            QCoreApplication::sendEvent(inputedit, event);
            m_passingKeyOn = false;
        }
        echo();
        return true;
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), toQString(e.what()));
        return true;
    }
    return false;
}

void DataEntryDialog::inputeditEnter(Qt::FocusReason reason)
{
    if (!movedWithinDialog(reason) && firstfocusdone)
        return;
    m_services.braille.activeprefix.clear();
    if (!firstfocusdone) {
        firstfocusdone = true;
        return;
    }
    m_services.speech.stopspeech();
    speakText(fromQString(inputedit->text()));
}

void DataEntryDialog::buttonEnter(int captionId, Qt::FocusReason reason)
{
    m_services.speech.stopspeech();
    firstfocusdone = true;
    // The caption without its mnemonic marker, which a voice would read out.
    std::string caption = text(captionId);
    std::erase(caption, '&');
    // A click gives the focus in the middle of the button's press: waiting for the voice here
    // would lose the release, and with it the click.
    if (reason == Qt::MouseFocusReason)
        m_services.speech.speaknowait(caption);
    else
        m_services.speech.speak(caption);
}

void DataEntryDialog::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button: Escape, like any other control key the edit does not use, does
    // nothing. F8 accepts as Enter does, as the game's opening text promises.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F8 && event->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DataEntryDialog::closeEvent(QCloseEvent* event)
{
    // Alt+F4 taken by the window manager arrives as a close request while Alt is held: it ends
    // the program as the dialog's own Alt+F4 does. A click on the close box returns result 2.
    if (m_services.keys.isDown(vk::Alt))
        m_endProgram();
    QDialog::closeEvent(event);
}

void DataEntryDialog::speakText(const std::string& line)
{
    m_services.speech.speak(line.empty() ? text(sid::EmptyLine) : line);
}

void DataEntryDialog::speakCharAt(int position)
{
    if (const std::function<void()> echo = charEcho(position))
        echo();
}

std::function<void()> DataEntryDialog::charEcho(int position) const
{
    const QString line = inputedit->text();
    if (position < 0 || position >= line.size())
        return {};
    const unsigned char c = unicodeToCp1250(line.at(position).unicode());
    if (c == 0)
        return {};
    return [this, c] { m_services.speech.speakchar(c); };
}

void DataEntryDialog::speakWordAt(int position)
{
    const std::string word = wordAt(fromQString(inputedit->text().mid(position)), 0);
    if (!word.empty())
        m_services.speech.speak(word);
}

std::function<void()> DataEntryDialog::inputeditKeyDown(QKeyEvent* event)
{
    const int key = virtualKey(*event);
    const bool alt = event->modifiers() & Qt::AltModifier;
    const int caret = inputedit->cursorPosition();
    Speaker& speech = m_services.speech;
    TavCommands& machine = m_services.machine;

    speech.stopspeech();
    std::function<void()> echo;
    if (key == vk::Backspace) {
        machine.click(2);
        if (caret > 0)
            echo = charEcho(caret - 1);
        else
            machine.beep();
    } else if (key == vk::Delete) {
        machine.click(2);
        if (caret < inputedit->text().size())
            echo = charEcho(caret);
        else
            machine.beep();
    } else if (key == vk::Up && alt) {
        echo = [this, line = fromQString(inputedit->text())] { speakText(line); };
    } else if (!m_services.braillekeys && key != vk::Tab) { // Tab: the button taking the focus speaks
        if (const std::string typed = vktochar(*event); !typed.empty())
            echo = [&speech, c = static_cast<unsigned char>(typed.front())] { speech.speakchar(c); };
    }

    if ((key == vk::Up || key == vk::Down) && !alt)
        m_services.openvirtualscreen();
    if (key == vk::F4 && alt)
        m_endProgram();
    return echo;
}

bool DataEntryDialog::inputeditKeyPress(const std::string& character)
{
    BrailleKeyboard& braille = m_services.braille;
    previewchar.clear();
    braille.dotpattern.clear();
    // Control characters (Backspace, Enter, Escape, Ctrl combinations) still reach the edit.
    const bool swallow = printable(character);
    braille.readchord(m_services.keys);
    braille.activeprefix = committedprefix;
    previewchar = braille.translatechord(braille.dotpattern);
    if (!previewchar.empty())
        m_services.speech.speakchar(static_cast<unsigned char>(previewchar.front()));
    return swallow;
}

void DataEntryDialog::insertChord(const std::string& chord)
{
    // The chord goes in at the caret; a selection stays in the text.
    const int caret = inputedit->cursorPosition();
    inputedit->deselect();
    inputedit->setCursorPosition(caret);
    inputedit->insert(toQString(chord));
}

void DataEntryDialog::inputeditKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    BrailleKeyboard& braille = m_services.braille;
    TavCommands& machine = m_services.machine;
    const bool ctrl = modifiers & Qt::ControlModifier;

    if (m_services.braillekeys) {
        braille.activeprefix = committedprefix;
        previewchar = braille.translatechord(braille.dotpattern);
        committedprefix = braille.activeprefix;
        braille.dotpattern.clear();
        if (!previewchar.empty())
            insertChord(previewchar);
        previewchar.clear();
    }

    const QString line = inputedit->text();
    const int caret = inputedit->cursorPosition();
    if (key == vk::Left) {
        if (line.isEmpty())
            atlineedge = true;
        else if (ctrl)
            speakWordAt(caret);
        else
            speakCharAt(caret);
        if (caret > 0)
            atlineedge = false;
        else if (!atlineedge)
            atlineedge = true;
        else
            machine.beep();
    } else if (key == vk::Right) {
        if (caret < line.size()) {
            if (ctrl) {
                speakWordAt(caret);
            } else {
                atlineedge = false;
                speakCharAt(caret);
            }
        } else if (!atlineedge) {
            atlineedge = true;
            machine.click(2);
        } else {
            machine.click(2);
            machine.beep();
        }
    } else if (key == vk::Home) {
        speakCharAt(caret);
    } else if (key == vk::End) {
        machine.click(2);
        machine.beep();
    }
}

} // namespace tavena
