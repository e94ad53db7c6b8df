#include "dialogs/reviewbraille.h"

#include "dialogs/virtualscreenwindow.h"
#include "locale/codepage.h"
#include "speech/speaker.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

namespace tavena {

ReviewBraille::ReviewBraille(VirtualScreenWindow& window, Speaker& speech) : m_window(window), m_speech(speech)
{
    m_connections = {
        QObject::connect(window.virtualscrmemo, &QPlainTextEdit::cursorPositionChanged, [this] { notifyChanged(); }),
    };
}

ReviewBraille::~ReviewBraille()
{
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
}

QString ReviewBraille::brailleText() const
{
    return m_window.virtualscrmemo->textCursor().block().text();
}

int ReviewBraille::brailleCaret() const
{
    return m_window.virtualscrmemo->textCursor().positionInBlock();
}

void ReviewBraille::brailleKey(const DisplayKey& key)
{
    using Kind = DisplayKey::Kind;
    switch (key.kind) {
    case Kind::Route:
        route(key.cell);
        break;
    case Kind::LineUp:
        sendKeyStroke(m_window.virtualscrmemo, Qt::Key_Up);
        break;
    case Kind::LineDown:
        sendKeyStroke(m_window.virtualscrmemo, Qt::Key_Down);
        break;
    default:
        break;
    }
}

void ReviewBraille::route(int position)
{
    QTextCursor caret = m_window.virtualscrmemo->textCursor();
    const QTextBlock line = caret.block();
    position = std::clamp(position, 0, static_cast<int>(line.text().size()));
    caret.setPosition(line.position() + position);
    m_window.virtualscrmemo->setTextCursor(caret);
    // Silent without a ready voice, as the window's own keys are.
    if (!m_speech.ready() || position >= line.text().size())
        return;
    m_speech.stopspeech();
    if (const unsigned char c = unicodeToCp1250(line.text().at(position).unicode()))
        m_speech.speakchar(c);
}

} // namespace tavena
