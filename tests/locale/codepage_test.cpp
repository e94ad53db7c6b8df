#include "locale/codepage.h"

#include <gtest/gtest.h>

namespace tavena {
namespace {

TEST(Codepage, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1250(cp1250ToUtf8(all)), all);
}

TEST(Codepage, SlovakLettersMapToTheirBytes)
{
    EXPECT_EQ(utf8ToCp1250("ďeň ľô ŕ š ž"), "\xEF" "e\xF2 \xBE\xF4 \xE0 \x9A \x9E");
    EXPECT_EQ(cp1250ToUtf8("\xEF" "e\xF2"), "ďeň");
}

TEST(Codepage, WhatTheCodePageCannotHoldBecomesAQuestionMark)
{
    EXPECT_EQ(utf8ToCp1250("a€b"), "a\x80" "b");
    EXPECT_EQ(utf8ToCp1250("日本"), "??");
    EXPECT_EQ(utf8ToCp1250("a\xC3"), "a?") << "a truncated sequence";
    EXPECT_EQ(utf8ToCp1250("\xFF\xFEx"), "??x");
}

} // namespace
} // namespace tavena
