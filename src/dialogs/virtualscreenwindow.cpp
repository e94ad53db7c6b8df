#include "dialogs/virtualscreenwindow.h"

#include "braille/keycodes.h"
#include "dialogs/clipboard.h"
#include "dialogs/qtext.h"
#include "dialogs/qtkeys.h"
#include "dialogs/wordreading.h"
#include "locale/stringids.h"
#include "runtime/memory.h"
#include "runtime/tavcommands.h"
#include "speech/speaker.h"

#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace tavena {

VirtualScreenWindow::VirtualScreenWindow(const int& languagebase, Speaker& speech, TavCommands& machine,
                                         const Memory& memory, QWidget* parent)
    : QDialog(parent)
    , virtualscrmemo(new QPlainTextEdit(this))
    , closebitbtn(new QPushButton(uiText(languagebase, sid::Close), this))
    , m_languagebase(languagebase)
    , m_speech(speech)
    , m_machine(machine)
    , m_memory(memory)
    , m_memoKeys(new KeyEventFilter([this](QKeyEvent* event) { return handleKey(event); }, this))
{
    setObjectName("virtualscreenwindow");
    setWindowTitle(uiText(languagebase, sid::ScreenCaption));
    virtualscrmemo->setObjectName("virtualscrmemo");
    virtualscrmemo->setReadOnly(true);
    // Read-only, yet with a caret that the cursor keys move.
    virtualscrmemo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    virtualscrmemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    virtualscrmemo->setAccessibleName(uiText(languagebase, sid::ScreenCaption));
    closebitbtn->setObjectName("closebitbtn");
    closebitbtn->setFocusPolicy(Qt::NoFocus);
    closebitbtn->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(virtualscrmemo);
    layout->addWidget(closebitbtn, 0, Qt::AlignRight);

    connect(closebitbtn, &QPushButton::clicked, this, &QDialog::reject);
    virtualscrmemo->installEventFilter(m_memoKeys);
}

std::string VirtualScreenWindow::text(int id) const
{
    return TResourceLocalizer::GetString(m_languagebase, id);
}

void VirtualScreenWindow::playChord()
{
    m_machine.sound({300, 450}, 100, 5);
}

void VirtualScreenWindow::openvirtualscreen()
{
    if (m_memory.peek(Memory::reviewlockaddress) == 1)
        return;
    m_machine.keybuffer.clear();
    const Screen::Lines& screen = m_machine.screen.lines();
    review({{screen.begin(), screen.end()}, sid::ScreenCaption, sid::EndOfScreen, sid::ScreenCopied});
}

void VirtualScreenWindow::useScreenFont()
{
    if (m_screenFont)
        return;
    m_screenFont = true;
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    virtualscrmemo->setFont(font);
    const QFontMetrics metrics(font);
    virtualscrmemo->setMinimumSize(metrics.horizontalAdvance(QString(Screen::kColumns + 2, 'M')),
                                   metrics.lineSpacing() * (Screen::kRows + 4));
}

void VirtualScreenWindow::review(Reading reading)
{
    useScreenFont();
    m_reading = std::move(reading);
    virtualscrmemo->setFocus();

    m_text.clear();
    QString shown;
    for (const std::string& line : m_reading.lines) {
        m_text += line + '\r';
        shown += toQString(line) + '\n';
    }
    virtualscrmemo->setPlainText(shown);
    virtualscrmemo->moveCursor(m_reading.fromEnd ? QTextCursor::End : QTextCursor::Start);

    playChord();
    m_speech.speaknowait(text(m_reading.caption));
    exec();
    playChord();
    m_speech.speak(text(m_reading.closing));
}

namespace {

std::string withoutTrailingBlanks(std::string line)
{
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

} // namespace

void VirtualScreenWindow::copyLine()
{
    const size_t line = static_cast<size_t>(virtualscrmemo->textCursor().blockNumber());
    copy(line < m_reading.lines.size() ? withoutTrailingBlanks(m_reading.lines[line]) : std::string(), sid::LineCopied);
}

void VirtualScreenWindow::copyAll()
{
    std::string all;
    for (const std::string& line : m_reading.lines)
        all += withoutTrailingBlanks(line) + '\n';
    copy(all, m_reading.allCopied);
}

void VirtualScreenWindow::copy(const std::string& copied, int confirmation)
{
    if (!m_clipboard)
        return;
    m_clipboard->copy(copied);
    m_speech.stopspeech();
    m_speech.speaknowait(text(confirmation));
}

bool VirtualScreenWindow::handleKey(QKeyEvent* event)
{
    try {
        if (event->type() == QEvent::KeyPress) {
            virtualscrmemoKeyDown(virtualKey(*event));
            // The text box keeps Enter for itself, so the default button never closes the window.
            return event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        }
        if (!event->isAutoRepeat())
            virtualscrmemoKeyUp(virtualKey(*event), event->modifiers());
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), toQString(e.what()));
        return true;
    }
    return false;
}

void VirtualScreenWindow::virtualscrmemoKeyDown(int key)
{
    if (m_speech.ready()) {
        m_speech.stopspeech();
        if (key == vk::F2) {
            const QTextCursor caret = virtualscrmemo->textCursor();
            m_speech.speak(text(sid::Line) + " " + std::to_string(caret.blockNumber() + 1) + ", " +
                           text(sid::Column) + " " + std::to_string(caret.positionInBlock() + 1));
        }
    }
    if (key == vk::Escape)
        reject();
}

void VirtualScreenWindow::edgeTest(bool atEdge)
{
    if (!atEdge)
        atscreenedge = false;
    else if (!atscreenedge)
        atscreenedge = true;
    else
        m_machine.click(16);
}

void VirtualScreenWindow::virtualscrmemoKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_speech.ready())
        return;
    const QTextCursor caret = virtualscrmemo->textCursor();
    if (key == vk::Up || key == vk::Down) {
        const size_t line = static_cast<size_t>(caret.blockNumber());
        edgeTest(line == 0 || line >= m_reading.lines.size());
        const std::string shown = line < m_reading.lines.size() ? m_reading.lines[line] : std::string();
        m_speech.speak(shown.empty() ? text(sid::EmptyLine) : shown);
    } else if (key == vk::Left || key == vk::Right || key == vk::Home || key == vk::End) {
        const size_t p = static_cast<size_t>(caret.position());
        edgeTest(p == 0 || p >= m_text.size());
        if (m_text.empty())
            return;
        if (modifiers & Qt::ControlModifier) {
            if (key == vk::Left || key == vk::Right) {
                const std::string word = wordAt(m_text, p);
                if (!word.empty())
                    m_speech.speak(word);
            }
        } else if (p < m_text.size()) {
            m_speech.speakchar(static_cast<unsigned char>(m_text[p]));
        }
    }
}

} // namespace tavena
