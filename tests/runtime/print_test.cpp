#include "machinefixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavena::test {
namespace {

struct Spoken {
    const char* name;
    std::string text;
    std::vector<std::string> spoken;
    size_t pauses;
    friend void PrintTo(const Spoken& c, std::ostream* os) { *os << c.name; }
};

class PrintSpeech : public testing::TestWithParam<Spoken> {};

TEST_P(PrintSpeech, LeadingMarksArePausesAndTheRestIsSpokenOnce)
{
    const Spoken& c = GetParam();
    MachineFixture f;
    f.machine.print(c.text, 0);
    EXPECT_EQ(f.speech.spoken, c.spoken);
    EXPECT_EQ(f.host.sleeps, std::vector<int>(c.pauses, 300));
    EXPECT_EQ(f.line(0).substr(0, c.text.size()), c.text) << "the screen shows the text unchanged";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintSpeech,
    testing::Values(Spoken{"PlainText", "dobrý ďeň", {"dobrý ďeň"}, 0},
                    Spoken{"ThreeStops", "...slovo", {"slovo"}, 3},
                    Spoken{"BlanksThenQuestionMark", "  ?", {}, 1},
                    Spoken{"BlankEndsTheMarks", ", ,x", {" ,x"}, 1},
                    Spoken{"StopBetweenLetters", "a.b", {"a.b"}, 0},
                    Spoken{"LeadingBlanksKept", "  slovo", {"  slovo"}, 0},
                    Spoken{"EmptyTextSaysNothing", "", {}, 0}),
    [](const testing::TestParamInfo<Spoken>& param) { return param.param.name; });

TEST(Printnum, ShowsAndSpeaksTheNumber)
{
    MachineFixture f;
    f.machine.decimalSeparator = ',';
    f.machine.printnum(1, -2.5);
    f.machine.printnum(0, 1e20);
    EXPECT_EQ(f.line(0).substr(0, 8), "-2,51E20");
    EXPECT_EQ(f.speech.spoken, (std::vector<std::string>{"-2,5", "1E20"}));
}

TEST(Resetscreen, KeepsTheScreenAndRowButStartsAtColumn0)
{
    MachineFixture f;
    f.machine.print("ready", 1);
    f.machine.pendinginput = "left";
    f.machine.lastwaveset = 5;
    f.machine.lastduration = 900;
    f.machine.resetscreen();
    EXPECT_EQ(f.col(), 0);
    EXPECT_EQ(f.row(), 0);
    EXPECT_EQ(f.line(0).substr(0, 5), "ready");
    EXPECT_EQ(f.machine.pendinginput, "");
    EXPECT_EQ(f.machine.lastwaveset, 1);
    EXPECT_EQ(f.machine.lastduration, 1);
}

TEST(Setpitch, SendsOneHundredLessTheValue)
{
    // Beyond the engine's range the value is clamped before any arithmetic can overflow.
    const std::vector<std::pair<double, long long>> cases = {
        {120, 0}, {58, 42}, {-10, 110}, {55.9, 45}, {-65435, 65535}, {-1e300, 65535}, {-9.3e18, 65535},
        {std::nan(""), 100}};
    for (const auto& [x, pitch] : cases) {
        MachineFixture f;
        f.machine.setpitch(x);
        EXPECT_EQ(f.speech.pitches, std::vector<long long>{pitch}) << x;
    }
    MachineFixture notReady;
    notReady.speech.isReady = false;
    notReady.machine.setpitch(58);
    EXPECT_TRUE(notReady.speech.pitches.empty());
}

} // namespace
} // namespace tavena::test
