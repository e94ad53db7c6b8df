#include "runtime/functions.h"
#include "runtime/returnstack.h"
#include "runtime/runtimeerror.h"

#include <gtest/gtest.h>

namespace tavena {
namespace {

TEST(Rnd, ZeroGivesTheSecondDrawOfTheLastCall)
{
    RandomGenerator random;
    EXPECT_EQ(random.rnd(0), 0) << "before any draw";
    std::vector<double> draws = {0.25, 0.75, 0.5, 0.125};
    size_t next = 0;
    random.setSource([&] { return draws.at(next++); });
    EXPECT_EQ(random.rnd(1), 0.25);
    EXPECT_EQ(random.rnd(0), 0.75);
    EXPECT_EQ(random.rnd(0), 0.75);
    EXPECT_EQ(random.rnd(7), 0.5);
    EXPECT_EQ(random.rnd(0), 0.125);
}

TEST(Rnd, DrawsLieInTheUnitIntervalAndAFixedSeedRepeats)
{
    RandomGenerator a, b;
    a.fixSeed(42);
    b.fixSeed(42);
    a.seedFromClock();
    for (int i = 0; i < 1000; ++i) {
        const double r = a.rnd(1);
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ASSERT_EQ(r, b.rnd(1));
    }
}

TEST(Timestr, NineCharactersEndingInABlank)
{
    EXPECT_EQ(timestr({14, 5, 9}), "14 05 09 ");
    EXPECT_EQ(timestr({7, 5, 9}), "07 05 09 ");
}

TEST(LeftRight, CountsAreTruncated)
{
    const std::vector<std::tuple<double, std::string, std::string>> cases = {
        {2.9, "ab", "de"}, {7, "abcde", "abcde"}, {0, "", ""}, {-1, "", ""}, {-0.5, "", ""}};
    for (const auto& [count, left, right] : cases) {
        EXPECT_EQ(leftstr("abcde", count), left) << count;
        EXPECT_EQ(rightstr("abcde", count), right) << count;
    }
}

TEST(Val, DecimalWithStopAndHexadecimalWithPercent)
{
    const std::vector<std::pair<std::string, double>> cases = {
        {"42", 42}, {"3.5", 3.5}, {"3,5", 0}, {"42 ", 0}, {"", 0}, {"  -7", -7}, {"1e3", 1000},
        {"%FF", 255}, {"%10", 16}, {"%1f", 31}, {"abc", 0}, {"14", 14}, {"09", 9}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(val(text), value) << text;
}

TEST(Val, AnInvalidHexadecimalTextIsARuntimeError)
{
    for (const std::string text : {"1F%", "%", "%G", "%%"}) {
        try {
            val(text);
            ADD_FAILURE() << text;
        } catch (const RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
        }
    }
}

TEST(Truncate, TowardZeroAndSafeAtTheEdges)
{
    EXPECT_EQ(truncate(2.9), 2);
    EXPECT_EQ(truncate(-2.9), -2);
    EXPECT_EQ(truncate(std::nan("")), 0);
    EXPECT_GT(truncate(1e300), 0);
    EXPECT_LT(truncate(-1e300), 0);
}

TEST(ReturnStack, LastInFirstOut)
{
    ReturnStack stack;
    for (int v : {1, 2, 3})
        stack.push(v);
    EXPECT_EQ(stack.pop(), 3);
    EXPECT_EQ(stack.pop(), 2);
    EXPECT_EQ(stack.pop(), 1);
    EXPECT_EQ(stack.pop(), std::nullopt);
    stack.push(5);
    stack.clearstack();
    EXPECT_TRUE(stack.empty());
}

} // namespace
} // namespace tavena
