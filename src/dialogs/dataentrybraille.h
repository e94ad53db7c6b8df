#pragma once
// The data-entry dialog on the Braille display: its caption as the prompt, then the edit's
// text with the caret. Routing keys put the caret where they are, characters typed on the
// display go in at the caret, and the display's Backspace, Delete and Enter are the keyboard's.

#include "dialogs/brailleview.h"

#include <vector>

namespace tavena {

class DataEntryDialog;
class Speaker;

class DataEntryBraille : public BrailleView {
public:
    DataEntryBraille(DataEntryDialog& dialog, Speaker& speech);
    ~DataEntryBraille() override;

    QString brailleText() const override;
    int brailleCaret() const override;
    void brailleKey(const DisplayKey& key) override;

private:
    QString prompt() const;
    void route(int position);
    void type(char32_t character);

    DataEntryDialog& m_dialog;
    Speaker& m_speech;
    // The window outlives this view: its signals must not reach it once it is gone.
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace tavena
