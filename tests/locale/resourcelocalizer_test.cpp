#include "locale/codepage.h"
#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"

#include <gtest/gtest.h>

namespace tavena {
namespace {

std::string utf8(int base, int id) { return cp1250ToUtf8(TResourceLocalizer::GetString(base, id)); }

TEST(ResourceLocalizer, LooksUpBasePlusId)
{
    EXPECT_EQ(utf8(2000, 1), "Tavena Basic Interpreter");
    EXPECT_EQ(utf8(3000, 24), "slovak");
    EXPECT_EQ(utf8(1000, 1), "Překladač Tavena Basicu");
    EXPECT_EQ(utf8(3000, 32), "stĺpec");
    EXPECT_EQ(utf8(3000, 10), "Nastavenie prostredia");
    EXPECT_EQ(utf8(1000, 25), "hotovo");
}

TEST(ResourceLocalizer, MissingKeysAreEmpty)
{
    for (const auto& [base, id] : std::vector<std::pair<int, int>>{{1000, sid::Count}, {4000, 0}, {1500, 1}, {5000, 25}, {2000, -1}})
        EXPECT_EQ(TResourceLocalizer::GetString(base, id), "") << base << "+" << id;
}

TEST(ResourceLocalizer, EveryStringExistsInEveryLanguageAndIsWindows1250)
{
    for (int base : {1000, 2000, 3000})
        for (int id = 0; id < sid::Count; ++id) {
            const std::string text = TResourceLocalizer::GetString(base, id);
            EXPECT_FALSE(text.empty()) << base + id;
            EXPECT_LT(text.size(), 255u) << "the resource buffer cut it short: " << base + id;
            EXPECT_EQ(text.find('?'), std::string::npos) << "no character was lost: " << base + id;
        }
    EXPECT_EQ(TResourceLocalizer::GetString(1000, 0), "\xC8" "e\x9Atina") << "Čeština in Windows-1250";
}

TEST(ResourceLocalizer, TextsBeyondTheMachinesOwnExistInEveryLanguage)
{
    for (int base : {1000, 2000, 3000}) {
        EXPECT_EQ(TResourceLocalizer::GetString(base, 199), "") << base + 199;
        for (int id = sid::SpeechMenu; id <= sid::LastAdded; ++id) {
            const std::string text = TResourceLocalizer::GetString(base, id);
            EXPECT_FALSE(text.empty()) << base + id;
            EXPECT_EQ(text.find('?'), std::string::npos) << base + id;
        }
        EXPECT_EQ(TResourceLocalizer::GetString(base, sid::LastAdded + 1), "") << base;
    }
    EXPECT_EQ(utf8(1000, 200), "Ř&eč");
    EXPECT_EQ(utf8(3000, 213), "rýchlosť");
    EXPECT_EQ(utf8(2000, sid::CloseWindowHelp), "Escape: close the window and go back") << "ids and rows agree";
}

TEST(ResourceLocalizer, LanguagesInOrderOfTheirBase)
{
    const std::vector<LanguageEntry> languages = TResourceLocalizer::GetLanguages();
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(cp1250ToUtf8(languages[0].name), "Čeština");
    EXPECT_EQ(languages[0].base, 1000);
    EXPECT_EQ(cp1250ToUtf8(languages[1].name), "English");
    EXPECT_EQ(languages[1].base, 2000);
    EXPECT_EQ(cp1250ToUtf8(languages[2].name), "Slovenčina");
    EXPECT_EQ(languages[2].base, 3000);
}

} // namespace
} // namespace tavena
