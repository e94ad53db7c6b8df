#pragma once
// The main window on the Braille display: one of the 24 screen lines, the last one printed
// until the user moves with the display's line keys. Past the first or the last line the
// display's key clicks as the review window does at its edges. What is typed on the display
// goes to the machine's key buffer as a key of the keyboard would (INKEY$, the reaction tests);
// its Enter and Backspace are the keyboard's.

#include "dialogs/brailleview.h"

#include <QPlainTextEdit>

namespace tavena {

class Screen;
class Speaker;
class TavCommands;

class ScreenBraille : public BrailleView {
public:
    // keys: the widget that takes the main window's keys.
    ScreenBraille(TavCommands& machine, Speaker& speech, QWidget* keys);

    QString brailleText() const override;
    void brailleKey(const DisplayKey& key) override;

    // The screen changed: the line last printed comes on the display.
    void followOutput();
    int row() const { return m_row; }

private:
    void moveBy(int lines);
    void type(char32_t character);

    TavCommands& m_machine;
    Speaker& m_speech;
    QWidget* m_keys;
    int m_row = 0;
};

} // namespace tavena
