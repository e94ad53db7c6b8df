// The tables shipped in data/: they load, every character has a reachable chord or a name.

#include "braille/braillekeyboard.h"
#include "braille/echokeys.h"
#include "locale/codepage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tavena {
namespace {

const std::string dataDir = TAVENA_DATA_DIR;

BrailleKeyboard shippedKeyboard()
{
    BrailleKeyboard braille;
    EXPECT_EQ(loadbrailletable(dataDir + "/czech.ebt", braille.table), "");
    return braille;
}

TEST(ShippedBrailleTable, EveryEntryIsReachable)
{
    const BrailleKeyboard braille = shippedKeyboard();
    std::set<std::string> prefixDots;
    for (const brlpreftype& prefix : braille.table.brailleprefixes)
        prefixDots.insert(prefix.dots);
    std::map<std::pair<std::string, std::string>, std::string> seen;
    for (const brlchartype& entry : braille.table.braillechars) {
        SCOPED_TRACE(cp1250ToUtf8(entry.section + " " + entry.text + "=" + entry.dots));
        EXPECT_EQ(prefixDots.count(entry.dots), 0u) << "hidden behind a prefix";
        EXPECT_TRUE(seen.emplace(std::pair(entry.section, entry.dots), entry.text).second) << "pattern used twice";
        std::string sorted = entry.dots;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(entry.dots, sorted);
        EXPECT_EQ(entry.dots.find_first_not_of("123456"), std::string::npos);
    }
}

// Chords typed one after another, each the text of its dots; "" marks a prefix chord.
std::string type(BrailleKeyboard& braille, std::initializer_list<const char*> chords)
{
    std::string typed;
    for (const char* dots : chords)
        typed += braille.translatechord(dots);
    return typed;
}

TEST(ShippedBrailleTable, TypesCzechAndSlovakText)
{
    BrailleKeyboard braille = shippedKeyboard();
    EXPECT_EQ(type(braille, {"1", "2", "3"}), "a,'"); // the fights' answers
    EXPECT_EQ(type(braille, {"6", "1", "1"}), "Aa");
    EXPECT_EQ(type(braille, {"3456", "1", "245", " ", "1"}), "10 a");
    EXPECT_EQ(cp1250ToUtf8(type(braille, {"2456", "1256", "23456"})), "řťů");
    EXPECT_EQ(cp1250ToUtf8(type(braille, {"5", "134", "23456", "2346", "15", "134", " ", "23456"})), "môžem ů");
    EXPECT_EQ(cp1250ToUtf8(type(braille, {"6", "146"})), "Č");
    // Punctuation as Czech Braille writes it; the period follows the number sign, as dots 3
    // alone stay the apostrophe.
    EXPECT_EQ(type(braille, {"236", "1", "356", "2356", "256", "12456", "26", "235", "36"}), "(a)\"+/?!-");
    EXPECT_EQ(type(braille, {"3456", "3", " "}), ". ");
    EXPECT_EQ(type(braille, {"5", "236", "1", "356"}), "(a)") << "under the Slovak prefix too";

    // Every Czech and Slovak letter can be typed; the capitals of the Czech ones too.
    std::set<std::string> typeable;
    for (const brlchartype& entry : braille.table.braillechars)
        typeable.insert(cp1250ToUtf8(entry.text));
    const char* const letters[] = {"a", "á", "ä", "b", "c", "č", "d", "ď", "e", "é", "ě", "f", "g", "h", "i", "í",
                                   "j", "k", "l", "ĺ", "ľ", "m", "n", "ň", "o", "ó", "ô", "p", "q", "r", "ŕ", "ř",
                                   "s", "š", "t", "ť", "u", "ú", "ů", "v", "w", "x", "y", "ý", "z", "ž", "A", "Á",
                                   "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž", "W"};
    for (const char* letter : letters)
        EXPECT_TRUE(typeable.count(letter)) << letter;
}

// Every printable Windows-1250 character has a name in each language's echo file.
TEST(ShippedEchoTables, NameEveryPrintableCharacter)
{
    for (const char* language : {"czech", "english", "slovak"}) {
        SCOPED_TRACE(language);
        EchoKeys table;
        EXPECT_EQ(loadechokeys(dataDir + "/" + language + ".eky", table), "");
        for (int c = 32; c < 256; ++c) {
            if (c == 127 || (c >= 128 && cp1250ToUnicode(static_cast<unsigned char>(c)) < 0xA0))
                continue; // delete and the bytes the code page leaves undefined
            EXPECT_FALSE(table.name(static_cast<unsigned char>(c)).empty()) << c;
        }
    }
}

// Accented letters are named as speakers of each language name them.
TEST(ShippedEchoTables, NameAccentedLetters)
{
    struct Case {
        const char* language;
        const char* letter;
        const char* name;
    };
    const Case cases[] = {
        {"czech", "ů", "ů s kroužkem"}, {"czech", "Ů", "ů s kroužkem"}, {"czech", "ú", "ú s čárkou"},
        {"czech", "Ú", "ú s čárkou"},   {"czech", "ě", "ije"},          {"czech", "ř", "eř"},
        {"czech", "á", "dlouhé á"},     {"slovak", "ô", "o s vokáňom"}, {"slovak", "ä", "široké e"},
        {"slovak", "ú", "dlhé ú"},      {"slovak", "ľ", "mäkké el"},     {"english", "ů", "u ring"},
        {"english", "ú", "u acute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.letter);
        EchoKeys table;
        ASSERT_EQ(loadechokeys(dataDir + "/" + c.language + ".eky", table), "");
        const std::string letter = utf8ToCp1250(c.letter);
        ASSERT_EQ(letter.size(), 1u);
        EXPECT_EQ(cp1250ToUtf8(table.name(static_cast<unsigned char>(letter[0]))), c.name);
    }
}

} // namespace
} // namespace tavena
