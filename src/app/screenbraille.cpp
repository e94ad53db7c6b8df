#include "app/screenbraille.h"

#include "dialogs/qtext.h"
#include "locale/codepage.h"
#include "runtime/tavcommands.h"
#include "speech/speaker.h"

namespace tavena {

ScreenBraille::ScreenBraille(TavCommands& machine, Speaker& speech, QWidget* keys)
    : m_machine(machine), m_speech(speech), m_keys(keys)
{
}

QString ScreenBraille::brailleText() const
{
    // A written line is padded to 80 columns; the blanks at its end are not worth panning to.
    std::string line = m_machine.screen.line(m_row);
    line.erase(line.find_last_not_of(' ') + 1);
    return toQString(line);
}

void ScreenBraille::followOutput()
{
    const tscrcursor& cursor = m_machine.screen.cursor();
    // The cursor stands after the text on its line, or at the start of the line below it.
    m_row = cursor.getcol() > 0 ? cursor.getrow() : std::max(0, cursor.getrow() - 1);
    notifyChanged();
}

void ScreenBraille::moveBy(int lines)
{
    const int row = m_row + lines;
    if (row < 0 || row >= Screen::kRows) {
        m_machine.click(16);
        return;
    }
    m_row = row;
    notifyChanged();
}

void ScreenBraille::type(char32_t character)
{
    const unsigned char c = unicodeToCp1250(character);
    if (c == 0)
        return;
    // What any key of the keyboard does first: silence, and the end of a playing sound.
    m_speech.stopspeech();
    if (m_machine.soundplaying)
        m_machine.keyDown();
    m_machine.keybuffer = std::string(1, static_cast<char>(c));
}

void ScreenBraille::brailleKey(const DisplayKey& key)
{
    using Kind = DisplayKey::Kind;
    switch (key.kind) {
    case Kind::LineUp:
        moveBy(-1);
        break;
    case Kind::LineDown:
        moveBy(1);
        break;
    case Kind::Character:
        type(key.character);
        break;
    case Kind::Enter:
        sendKeyStroke(m_keys, Qt::Key_Return, "\r");
        break;
    case Kind::Backspace:
        sendKeyStroke(m_keys, Qt::Key_Backspace, "\b");
        break;
    default:
        break;
    }
}

} // namespace tavena
