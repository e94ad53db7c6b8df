#pragma once
// A refreshable Braille display as the windows see it: one line of cells that shows text with
// the caret's cell marked, and the keys the user presses on the display. The text goes out as
// Unicode, so the user's own text table in BRLTTY turns it into dots.

#include <functional>
#include <string>

namespace tavena {

struct DisplayKey {
    enum class Kind { Route, LineUp, LineDown, PanLeft, PanRight, Character, Backspace, Delete, Enter };
    Kind kind;
    int cell = 0;           // Route: the cell above the routing key, 0 at the left
    char32_t character = 0; // Character: what the dots typed on the display's keyboard read as
};

class BrailleDisplay {
public:
    virtual ~BrailleDisplay() = default;

    // The number of text cells; 0 while no display is reachable.
    virtual int width() const = 0;
    // Takes the display for this program, or gives it back to the console and other programs.
    virtual void claim() = 0;
    virtual void release() = 0;
    // One line of text in UTF-8; caretCell is the cell that gets dots 7 and 8, -1 for none.
    // Kept while the display is given back or unreachable, and shown again when it returns.
    virtual void show(const std::string& utf8, int caretCell) = 0;

    std::function<void(const DisplayKey&)> keyPressed;
    // The display came (back) or changed its size: what is shown must be laid out again.
    std::function<void()> changed;
};

} // namespace tavena
