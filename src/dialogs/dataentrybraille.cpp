#include "dialogs/dataentrybraille.h"

#include "dialogs/dataentrydialog.h"
#include "locale/codepage.h"
#include "speech/speaker.h"

#include <QLineEdit>
#include <algorithm>

namespace tavena {

DataEntryBraille::DataEntryBraille(DataEntryDialog& dialog, Speaker& speech) : m_dialog(dialog), m_speech(speech)
{
    m_connections = {
        QObject::connect(dialog.inputedit, &QLineEdit::textChanged, [this] { notifyChanged(); }),
        QObject::connect(dialog.inputedit, &QLineEdit::cursorPositionChanged, [this] { notifyChanged(); }),
    };
}

DataEntryBraille::~DataEntryBraille()
{
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
}

QString DataEntryBraille::prompt() const
{
    return m_dialog.windowTitle() + ": ";
}

QString DataEntryBraille::brailleText() const
{
    return prompt() + m_dialog.inputedit->text();
}

int DataEntryBraille::brailleCaret() const
{
    return static_cast<int>(prompt().size()) + m_dialog.inputedit->cursorPosition();
}

void DataEntryBraille::brailleKey(const DisplayKey& key)
{
    using Kind = DisplayKey::Kind;
    switch (key.kind) {
    case Kind::Route:
        route(key.cell - static_cast<int>(prompt().size()));
        break;
    case Kind::Character:
        type(key.character);
        break;
    case Kind::Backspace:
        sendKeyStroke(m_dialog.inputedit, Qt::Key_Backspace, "\b");
        break;
    case Kind::Delete:
        sendKeyStroke(m_dialog.inputedit, Qt::Key_Delete, "\x7f");
        break;
    case Kind::Enter:
        sendKeyStroke(m_dialog.inputedit, Qt::Key_Return, "\r");
        break;
    default:
        break;
    }
}

void DataEntryBraille::route(int position)
{
    QLineEdit* edit = m_dialog.inputedit;
    // A routing key over the prompt goes to the start of the text.
    position = std::clamp(position, 0, static_cast<int>(edit->text().size()));
    m_speech.stopspeech();
    edit->deselect();
    edit->setCursorPosition(position);
    // Spoken as Home speaks the character it lands on.
    if (position < edit->text().size())
        if (const unsigned char c = unicodeToCp1250(edit->text().at(position).unicode()))
            m_speech.speakchar(c);
}

void DataEntryBraille::type(char32_t character)
{
    QLineEdit* edit = m_dialog.inputedit;
    m_speech.stopspeech();
    // In at the caret, as a typed key goes; a selection stays in the text.
    const int caret = edit->cursorPosition();
    edit->deselect();
    edit->setCursorPosition(caret);
    edit->insert(QString::fromUcs4(&character, 1));
    if (const unsigned char c = unicodeToCp1250(character))
        m_speech.speakchar(c);
}

} // namespace tavena
