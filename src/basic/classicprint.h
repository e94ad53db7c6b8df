#pragma once
// PRINT as classic BASIC lays it out, on the machine's screen and through its voice: print
// zones of 14 columns, TAB and SPC, and an item that does not fit on the rest of a line
// starting on the next one (and wrapping there when it is longer than a line).

#include <cstdint>
#include <string>

namespace tavena {
class TavCommands;
}

namespace tavena::basic {

class ClassicPrinter {
public:
    static constexpr int kZoneWidth = 14;
    // A "," from this column on starts a new line: no whole zone is left.
    static constexpr int kLastZoneEnd = 56;

    explicit ClassicPrinter(TavCommands& machine) : m_machine(machine) {}

    void text(const std::string& text);
    // With its sign place before it and a blank after it: " 5 ", "-2.5 ".
    void number(double value);
    // Text spoken as it is written (PRINT USING's fields).
    void plain(const std::string& text);
    void nextZone();
    // TAB(n): on to column n, counted from 1; on the next line when the cursor is past it.
    void tab(double column);
    void spaces(double count);
    void endLine();

private:
    int column() const;
    void blanks(int count);
    void makeRoom(size_t length);
    static std::int64_t countOf(double value);

    TavCommands& m_machine;
};

} // namespace tavena::basic
