#include "machinefixture.h"

#include <gtest/gtest.h>

namespace tavena::test {
namespace {

// One entry read by successive INPUT calls: the first with firstMode, the rest with mode 1.
struct Fields {
    const char* name;
    std::string entry;
    std::uint8_t firstMode;
    std::vector<std::string> fields;
    friend void PrintTo(const Fields& c, std::ostream* os) { *os << c.name; }
};

class InputFields : public testing::TestWithParam<Fields> {};

TEST_P(InputFields, HandsOutOneFieldPerCall)
{
    const Fields& c = GetParam();
    MachineFixture f;
    f.host.entries = {c.entry};
    std::vector<std::string> got;
    for (size_t i = 0; i < c.fields.size(); ++i) {
        std::string variable = "old";
        f.machine.input(variable, i == 0 ? c.firstMode : 1);
        got.push_back(variable);
    }
    EXPECT_EQ(got, c.fields);
    EXPECT_EQ(f.machine.pendinginput, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputFields,
    testing::Values(Fields{"CommaFields", "a, b ,c", 0, {"a", "b ", "c"}},
                    Fields{"QuotedFieldKeepsCommas", "\"x, y\", z", 0, {"x, y", "z"}},
                    Fields{"LeadingCommaGivesEmptyField", ",x", 0, {"", "x"}},
                    Fields{"DoubleCommaIsOneSeparator", "a,,b", 0, {"a", "b"}},
                    Fields{"UnclosedQuoteTakesTheRest", "\"a, b", 0, {"a, b"}},
                    Fields{"EntryIsTrimmed", "  zober ceruzku \t", 0, {"zober ceruzku"}}),
    [](const testing::TestParamInfo<Fields>& param) { return param.param.name; });

TEST(Input, ABlankOrCancelledEntryKeepsTheVariable)
{
    MachineFixture f;
    f.host.entries = {"   ", std::nullopt};
    std::string variable = "x";
    f.machine.input(variable, 0);
    EXPECT_EQ(variable, "x");
    f.machine.input(variable, 0);
    EXPECT_EQ(variable, "x");
}

TEST(Input, ModeOneOpensTheDialogAgainWhenTheEntryIsUsedUp)
{
    MachineFixture f;
    f.host.entries = {"a,,b", "c"};
    std::string v;
    f.machine.input(v, 0);
    f.machine.input(v, 1);
    EXPECT_EQ(v, "b");
    f.machine.input(v, 1);
    EXPECT_EQ(v, "c");
    EXPECT_EQ(f.speech.spoken, std::vector<std::string>{"Enter data"}) << "mode 1 prompts for a new entry";
}

TEST(Input, ModesZeroAndTwoDropTheLeftoverAndOnlyTwoPrompts)
{
    MachineFixture f;
    f.host.entries = {"fresh", "again"};
    std::string v;
    f.machine.pendinginput = "left";
    f.machine.input(v, 0);
    EXPECT_EQ(v, "fresh");
    EXPECT_TRUE(f.speech.spoken.empty());
    f.machine.pendinginput = "left";
    f.machine.input(v, 2);
    EXPECT_EQ(v, "again");
    EXPECT_EQ(f.speech.spoken, std::vector<std::string>{"Enter data"});
    EXPECT_EQ(f.line(0).substr(0, 10), "Enter data");
}

TEST(Inkey, ReturnsTheBufferedKeyOnceAfterOnePassOfEvents)
{
    MachineFixture f;
    EXPECT_EQ(f.machine.inkey(), "");
    f.host.keys = {"a"};
    f.host.onKey = [&](const std::string& key) { f.machine.keybuffer = key; };
    EXPECT_EQ(f.machine.inkey(), "a");
    EXPECT_EQ(f.machine.inkey(), "");
    EXPECT_EQ(f.host.processEventsCalls, 3);
}

} // namespace
} // namespace tavena::test
