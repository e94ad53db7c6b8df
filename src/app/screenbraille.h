#pragma once
// The main window on the Braille display: one of the 24 screen lines, the last one printed
// until the user moves with the display's line keys. Past the first or the last line the
// display's key clicks as the review window does at its edges; the display's Enter and
// Backspace are the keyboard's, for INKEY$.

#include "dialogs/brailleview.h"

#include <QPlainTextEdit>

namespace tavena {

class Screen;
class TavCommands;

class ScreenBraille : public BrailleView {
public:
    // keys: the widget that takes the main window's keys.
    ScreenBraille(TavCommands& machine, QWidget* keys);

    QString brailleText() const override;
    void brailleKey(const DisplayKey& key) override;

    // The screen changed: the line last printed comes on the display.
    void followOutput();
    int row() const { return m_row; }

private:
    void moveBy(int lines);

    TavCommands& m_machine;
    QWidget* m_keys;
    int m_row = 0;
};

} // namespace tavena
