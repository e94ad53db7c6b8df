#include "runtime/screen.h"

#include <gtest/gtest.h>

namespace tavena {
namespace {

struct Placement {
    const char* name;
    int startCol;
    std::string text;
    std::uint8_t mode;
    int col, row; // cursor afterwards, starting on row 0
    friend void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }
};

class ScreenWrite : public testing::TestWithParam<Placement> {};

TEST_P(ScreenWrite, LeavesTheCursorWhereTheModeSays)
{
    const Placement& p = GetParam();
    Screen screen;
    screen.cursor().setcol(static_cast<std::uint8_t>(p.startCol));
    screen.sepmode = p.mode;
    screen.screenwrite(p.text);
    EXPECT_EQ(screen.cursor().getcol(), p.col);
    EXPECT_EQ(screen.cursor().getrow(), p.row);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenWrite,
    testing::Values(
        Placement{"FillsTheLineExactly", 10, std::string(70, 'a'), 0, 0, 1},
        Placement{"StaysAtColumn80", 0, std::string(80, 'a'), 1, 80, 0},
        Placement{"TwoHundredCharacters", 0, std::string(200, 'a'), 0, 0, 3},
        Placement{"ZoneAfterColumn1", 0, "a", 2, 2, 0},
        Placement{"ZoneAtColumn8Stays", 0, std::string(8, 'a'), 2, 8, 0},
        Placement{"ZoneAfterColumn9", 0, std::string(9, 'a'), 2, 10, 0},
        Placement{"ZoneAfterColumn12", 0, std::string(12, 'a'), 2, 16, 0},
        Placement{"ZoneAtColumn72Stays", 0, std::string(72, 'a'), 2, 72, 0},
        Placement{"ZoneFrom73IsNewLine", 0, std::string(73, 'a'), 2, 0, 1},
        Placement{"UnknownModeStays", 0, "abc", 7, 3, 0}),
    [](const testing::TestParamInfo<Placement>& param) { return param.param.name; });

TEST(Screen, WrappedTextFillsWholeLinesAndPadsTheRest)
{
    Screen screen;
    screen.sepmode = 0;
    screen.screenwrite(std::string(80, 'a') + std::string(80, 'b') + std::string(40, 'c'));
    EXPECT_EQ(screen.line(0), std::string(80, 'a'));
    EXPECT_EQ(screen.line(1), std::string(80, 'b'));
    EXPECT_EQ(screen.line(2), std::string(40, 'c') + std::string(40, ' '));
    EXPECT_EQ(screen.line(3), "");
}

TEST(Screen, WritingOverKeepsTheRestOfTheLine)
{
    Screen screen;
    screen.sepmode = 1;
    screen.screenwrite("hello world");
    screen.cursor().setcol(6);
    screen.screenwrite("WORLD");
    EXPECT_EQ(screen.line(0).substr(0, 11), "hello WORLD");
    EXPECT_EQ(screen.line(0).size(), 80u);
}

TEST(Screen, AnEmptyItemAtColumn80OnlyFillsTheLine)
{
    Screen screen;
    screen.sepmode = 1;
    screen.screenwrite(std::string(80, 'a'));
    screen.screenwrite("");
    EXPECT_EQ(screen.cursor().getcol(), 80);
    EXPECT_EQ(screen.cursor().getrow(), 0);
    screen.screenwrite("b");
    EXPECT_EQ(screen.cursor().getrow(), 1);
    EXPECT_EQ(screen.line(1).front(), 'b');
}

TEST(Screen, ANewLineOnTheLastRowScrollsOneLine)
{
    Screen screen;
    screen.sepmode = 0;
    for (int i = 0; i < Screen::kRows; ++i)
        screen.screenwrite("line " + std::to_string(i));
    EXPECT_EQ(screen.cursor().getrow(), 23);
    EXPECT_EQ(screen.cursor().getcol(), 0);
    EXPECT_EQ(screen.line(0).substr(0, 6), "line 1");
    EXPECT_EQ(screen.line(22).substr(0, 7), "line 23");
    EXPECT_EQ(screen.line(23), "");
}

TEST(Screen, AnEmptyItemTurnsAnUntouchedLineIntoBlanks)
{
    Screen screen;
    screen.sepmode = 0;
    screen.screenwrite("");
    EXPECT_EQ(screen.line(0), std::string(80, ' '));
    EXPECT_EQ(screen.cursor().getrow(), 1);
}

} // namespace
} // namespace tavena
