// A syntax error says what the parser expected and found in each language of the interface:
// each kind of message met in a wrong listing, and every kind and word said with no English
// left in Czech or Slovak.

#include "basic/errors.h"
#include "basic/parser.h"
#include "locale/codepage.h"
#include "locale/resourcelocalizer.h"

#include <gtest/gtest.h>

#include <set>

namespace tavena::basic {
namespace {

struct WrongListing {
    const char* listing;
    Dialect dialect;
    SyntaxId kind;
    const char* english;
    const char* czech; // UTF-8
    const char* slovak;
};

ListingError errorOf(const WrongListing& c)
{
    try {
        parseListing(utf8ToCp1250(c.listing), "listing", c.dialect);
    } catch (const ListingError& e) {
        return e;
    }
    throw std::logic_error(std::string("parsed: ") + c.listing);
}

// Listing text (THEN, "=", LEN, &H) stays as written; what is named in words is translated.
TEST(SyntaxErrors, AreSaidInTheInterfaceLanguage)
{
    constexpr Dialect tavena = Dialect::Tavena;
    constexpr Dialect classic = Dialect::Classic;
    const std::vector<WrongListing> cases = {
        {"10 IF a = 1 PRINT 2", tavena, SyntaxId::Expected, "THEN expected", "očekává se THEN", "očakáva sa THEN"},
        {"10 PRINT 1 2", tavena, SyntaxId::Expected, "\":\" or end of line expected",
         "očekává se \":\" nebo konec řádku", "očakáva sa \":\" alebo koniec riadku"},
        {"10 GOTO 1.5", tavena, SyntaxId::Expected, "line number expected", "očekává se číslo řádku",
         "očakáva sa číslo riadku"},
        {"10 PRINT (", tavena, SyntaxId::ExpectedFound, "expression expected, found end of line",
         "očekává se výraz, ale je tu konec řádku", "očakáva sa výraz, ale je tu koniec riadku"},
        {"10 20", tavena, SyntaxId::ExpectedFound, "statement expected, found number",
         "očekává se příkaz, ale je tu číslo", "očakáva sa príkaz, ale je tu číslo"},
        {"10 x = 1 + *", tavena, SyntaxId::ExpectedFound, "expression expected, found \"*\"",
         "očekává se výraz, ale je tu \"*\"", "očakáva sa výraz, ale je tu \"*\""},
        {"10 LET 5 = 1", tavena, SyntaxId::ExpectedAfter, "name expected after LET", "po LET se očekává jméno",
         "po LET sa očakáva názov"},
        {"10 A = &HZ", classic, SyntaxId::ExpectedAfter, "hex digit expected after &H",
         "po &H se očekává šestnáctková číslice", "po &H sa očakáva šestnástková číslica"},
        {"10 PRINT LEFT$", classic, SyntaxId::ExpectedAfter, "\"(\" expected after LEFT$",
         "po LEFT$ se očekává \"(\"", "po LEFT$ sa očakáva \"(\""},
        {"10 PRINT 1 ELSE PRINT 2", tavena, SyntaxId::WithoutIf, "ELSE without IF", "ELSE bez IF", "ELSE bez IF"},
        {"10 len = 2", tavena, SyntaxId::BuiltinFunction, "len is a built-in function", "len je vestavěná funkce",
         "len je vstavaná funkcia"},
        {"10 a = 1 # 2", tavena, SyntaxId::UnexpectedCharacter, "unexpected character #",
         "neočekávaný znak #", "neočakávaný znak #"},
        {"10 a = ą", tavena, SyntaxId::UnexpectedCode, "unexpected character code 185",
         "neočekávaný znak s kódem 185", "neočakávaný znak s kódom 185"},
        {"10 a = 1e999", tavena, SyntaxId::NumberOutOfRange, "number 1e999 out of range",
         "číslo 1e999 je mimo rozsah", "číslo 1e999 je mimo rozsahu"},
        {"10 PRINT \"open", tavena, SyntaxId::ClosingQuoteMissing, "closing quote missing",
         "chybí uzavírací uvozovka", "chýba uzatváracia úvodzovka"},
        {"10 SOUND 1, 2", tavena, SyntaxId::SoundArguments, "SOUND takes 1 to 4 notes, a duration and a wave set",
         "SOUND potřebuje 1 až 4 tóny, délku a sadu vln", "SOUND potrebuje 1 až 4 tóny, dĺžku a sadu vĺn"},
        {"10 PRINT USING \"##\"; TAB(3)", classic, SyntaxId::UsingWithTabOrSpc, "TAB and SPC cannot follow USING",
         "TAB a SPC nemohou následovat po USING", "TAB a SPC nemôžu nasledovať po USING"},
        {"10 OPTION BASE 2", classic, SyntaxId::OptionBaseValue, "OPTION BASE takes 0 or 1",
         "OPTION BASE připouští jen 0 nebo 1", "OPTION BASE pripúšťa len 0 alebo 1"},
        {"10 A(1,2,3,4,5,6,7,8,9)=1", classic, SyntaxId::TooManySubscripts, "more than 8 subscripts",
         "více než 8 indexů", "viac ako 8 indexov"},
        {"10 DEF FNA(X)=X\n20 PRINT FNA(1,2)", classic, SyntaxId::WrongArgumentCount,
         "wrong number of arguments to FNA", "nesprávný počet argumentů funkce FNA",
         "nesprávny počet argumentov funkcie FNA"},
    };
    for (const WrongListing& c : cases) {
        const ListingError e = errorOf(c);
        ASSERT_TRUE(e.syntax) << c.listing;
        EXPECT_EQ(e.syntax->id, c.kind) << c.listing;
        const std::string line = "ine " + std::to_string(e.line) + ": ";
        EXPECT_EQ(e.what(), "L" + line + "syntax error: " + c.english) << c.listing;
        EXPECT_EQ(e.localised(kEnglishBase), e.what()) << c.listing;
        EXPECT_EQ(cp1250ToUtf8(e.localised(kCzechBase)), "Řádek " + std::to_string(e.line) + ": syntaktická chyba: " + c.czech)
            << c.listing;
        EXPECT_EQ(cp1250ToUtf8(e.localised(kSlovakBase)), "Riadok " + std::to_string(e.line) + ": syntaktická chyba: " + c.slovak)
            << c.listing;
    }
}

// Lower-case English words of three letters or more: none of them may be left in a translation.
std::set<std::string> englishWords(const std::string& text)
{
    std::set<std::string> words;
    std::string word;
    for (const char ch : text + " ") {
        if (ch >= 'a' && ch <= 'z') {
            word += ch;
            continue;
        }
        if (word.size() >= 3)
            words.insert(word);
        word.clear();
    }
    return words;
}

// Every kind with every thing it can name: nothing missing from the string table, no hole left
// unfilled, the listing's own words kept, and no English word in Czech or Slovak.
TEST(SyntaxErrors, NoKindOrWordIsLeftUntranslated)
{
    for (int kind = 0; kind < kSyntaxIdCount; ++kind)
        for (int noun = 0; noun < kNounCount; ++noun) {
            const SyntaxDetail named{static_cast<SyntaxId>(kind), static_cast<Noun>(noun), Tok::Then};
            const SyntaxDetail written{static_cast<SyntaxId>(kind), "LEFT$", static_cast<Noun>(noun)};
            for (const SyntaxDetail& detail : {named, written}) {
                const std::string english = said(detail, kEnglishBase);
                for (const int base : {kCzechBase, kSlovakBase}) {
                    const std::string text = said(detail, base);
                    const std::string where = std::to_string(base) + ": kind " + std::to_string(kind) + ", noun "
                                              + std::to_string(noun) + ": " + cp1250ToUtf8(text);
                    ASSERT_FALSE(text.empty()) << where;
                    EXPECT_EQ(text.find('{'), std::string::npos) << where;
                    EXPECT_EQ(english.find("THEN") != std::string::npos, text.find("THEN") != std::string::npos)
                        << where;
                    EXPECT_EQ(english.find("LEFT$") != std::string::npos, text.find("LEFT$") != std::string::npos)
                        << where;
                    for (const std::string& word : englishWords(english))
                        EXPECT_TRUE(englishWords(text).count(word) == 0) << where << " holds \"" << word << "\"";
                }
            }
        }
}

} // namespace
} // namespace tavena::basic
