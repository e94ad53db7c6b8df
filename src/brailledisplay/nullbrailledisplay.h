#pragma once
// No Braille display: nothing is shown and no key ever comes.

#include "brailledisplay/brailledisplay.h"

namespace tavena {

class NullBrailleDisplay : public BrailleDisplay {
public:
    int width() const override { return 0; }
    void claim() override {}
    void release() override {}
    void show(const std::string&, int) override {}
};

} // namespace tavena
