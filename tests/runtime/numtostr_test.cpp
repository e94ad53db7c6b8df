#include "runtime/numtostr.h"

#include <gtest/gtest.h>

namespace tavena {
namespace {

TEST(Numtostr, GeneralDecimalForm)
{
    const std::vector<std::tuple<double, char, std::string>> cases = {
        {0, '.', "0"},
        {3, '.', "3"},
        {-2.5, ',', "-2,5"},
        {200, '.', "200"},
        {0.0001, '.', "0.0001"},
        {0.5, ',', "0,5"},
        {0.000015, ',', "1,5E-5"},
        {1e20, '.', "1E20"},
        {1e15, '.', "1E15"},
        {999999999999999, '.', "999999999999999"},
        {123456.789, '.', "123456.789"},
        {1.0 / 3, '.', "0.333333333333333"},
        {2.0 / 3, '.', "0.666666666666667"},
        {-1e-7, '.', "-1E-7"},
        {123456789012345678.0, '.', "1.23456789012346E17"},
    };
    for (const auto& [value, separator, text] : cases)
        EXPECT_EQ(numtostr(value, separator), text) << value;
}

} // namespace
} // namespace tavena
