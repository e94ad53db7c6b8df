#include "basic/classicprint.h"

#include "basic/classicnumber.h"
#include "runtime/functions.h"
#include "runtime/tavcommands.h"

#include <cmath>

namespace tavena::basic {

int ClassicPrinter::column() const
{
    return m_machine.screen.cursor().getcol();
}

// Blanks go to the screen only: there is nothing in them to say.
void ClassicPrinter::blanks(int count)
{
    if (count <= 0)
        return;
    m_machine.screen.sepmode = 1;
    m_machine.screen.screenwrite(std::string(static_cast<size_t>(count), ' '));
}

void ClassicPrinter::makeRoom(size_t length)
{
    const auto col = static_cast<size_t>(column());
    if (col > 0 && col + length > Screen::kColumns)
        endLine();
}

// CHR$(7) rings the bell: the machine beeps where it stands in the text, and the cursor stays.
void ClassicPrinter::text(const std::string& text)
{
    constexpr char kBell = '\a';
    if (text.find(kBell) == std::string::npos) {
        makeRoom(text.size());
        m_machine.print(text, 1);
        return;
    }
    size_t from = 0;
    for (size_t bell; (bell = text.find(kBell, from)) != std::string::npos; from = bell + 1) {
        if (bell > from)
            this->text(text.substr(from, bell - from));
        m_machine.beep();
    }
    if (from < text.size())
        this->text(text.substr(from));
}

void ClassicPrinter::number(double value)
{
    plain(classicNumber(value) + ' ');
}

void ClassicPrinter::plain(const std::string& text)
{
    makeRoom(text.size());
    m_machine.printplain(text, 1);
}

void ClassicPrinter::nextZone()
{
    const int col = column();
    if (col >= kLastZoneEnd)
        endLine();
    else
        blanks(kZoneWidth - col % kZoneWidth);
}

// A negative TAB or SPC counts as its low byte, as on the old machines: SPC(-1) is SPC(255).
std::int64_t ClassicPrinter::countOf(double value)
{
    const std::int64_t n = truncate(std::round(value));
    return n < 0 ? (n % 256 + 256) % 256 : n;
}

void ClassicPrinter::tab(double column)
{
    const std::int64_t n = countOf(column);
    const int target = static_cast<int>((n < 1 ? 0 : n - 1) % Screen::kColumns);
    if (this->column() > target)
        endLine();
    blanks(target - this->column());
}

void ClassicPrinter::spaces(double count)
{
    blanks(static_cast<int>(countOf(count) % Screen::kColumns));
}

void ClassicPrinter::endLine()
{
    m_machine.print({}, 0);
}

} // namespace tavena::basic
