#pragma once
// The review window on the Braille display: the line under the caret, with the caret. A routing
// key moves the caret to its character and speaks it; the line keys are the arrow keys.

#include "dialogs/brailleview.h"

#include <vector>

namespace tavena {

class Speaker;
class VirtualScreenWindow;

class ReviewBraille : public BrailleView {
public:
    ReviewBraille(VirtualScreenWindow& window, Speaker& speech);
    ~ReviewBraille() override;

    QString brailleText() const override;
    int brailleCaret() const override;
    void brailleKey(const DisplayKey& key) override;

private:
    void route(int position);

    VirtualScreenWindow& m_window;
    Speaker& m_speech;
    // The window outlives this view: its signals must not reach it once it is gone.
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace tavena
