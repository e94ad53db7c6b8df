#pragma once
// The review window on the Braille display: the line under the caret, with the caret. A routing
// key moves the caret to its character and speaks it; the line keys are the arrow keys.

#include "dialogs/brailleview.h"

namespace tavena {

class Speaker;
class VirtualScreenWindow;

class ReviewBraille : public BrailleView {
public:
    ReviewBraille(VirtualScreenWindow& window, Speaker& speech);

    QString brailleText() const override;
    int brailleCaret() const override;
    void brailleKey(const DisplayKey& key) override;

private:
    void route(int position);

    VirtualScreenWindow& m_window;
    Speaker& m_speech;
};

} // namespace tavena
