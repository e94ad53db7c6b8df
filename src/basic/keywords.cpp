#include "basic/keywords.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tavena::basic {
namespace {

struct Spelling {
    Tok tok;
    std::string_view text;
};

// The machine's own statements are no words of the classic dialect, whose listings use them
// as names; the classic statements are no words of the machine's dialect.
enum Where : unsigned { kTavena = 1, kClassic = 2, kBoth = 3 };

struct Reserved {
    Spelling spelling;
    unsigned where;
};

constexpr std::array kKeywords = {
    Reserved{{Tok::And, "AND"}, kBoth},         Reserved{{Tok::Beep, "BEEP"}, kBoth},
    Reserved{{Tok::Clear, "CLEAR"}, kBoth},     Reserved{{Tok::Click, "CLICK"}, kTavena},
    Reserved{{Tok::Else, "ELSE"}, kBoth},       Reserved{{Tok::EndKw, "END"}, kBoth},
    Reserved{{Tok::For, "FOR"}, kBoth},         Reserved{{Tok::Gosub, "GOSUB"}, kBoth},
    Reserved{{Tok::Goto, "GOTO"}, kBoth},       Reserved{{Tok::If, "IF"}, kBoth},
    Reserved{{Tok::Input, "INPUT"}, kBoth},     Reserved{{Tok::Let, "LET"}, kBoth},
    Reserved{{Tok::Mod, "MOD"}, kBoth},         Reserved{{Tok::Next, "NEXT"}, kBoth},
    Reserved{{Tok::Not, "NOT"}, kBoth},         Reserved{{Tok::On, "ON"}, kBoth},
    Reserved{{Tok::Or, "OR"}, kBoth},           Reserved{{Tok::Pause, "PAUSE"}, kTavena},
    Reserved{{Tok::Pitch, "PITCH"}, kTavena},   Reserved{{Tok::Print, "PRINT"}, kBoth},
    Reserved{{Tok::Randomize, "RANDOMIZE"}, kBoth}, Reserved{{Tok::Rem, "REM"}, kBoth},
    Reserved{{Tok::Return, "RETURN"}, kBoth},   Reserved{{Tok::Sound, "SOUND"}, kTavena},
    Reserved{{Tok::Step, "STEP"}, kBoth},       Reserved{{Tok::Then, "THEN"}, kBoth},
    Reserved{{Tok::To, "TO"}, kBoth},
    Reserved{{Tok::Cls, "CLS"}, kClassic},      Reserved{{Tok::Data, "DATA"}, kClassic},
    Reserved{{Tok::Def, "DEF"}, kClassic},      Reserved{{Tok::Dim, "DIM"}, kClassic},
    Reserved{{Tok::Fn, "FN"}, kClassic},        Reserved{{Tok::Line, "LINE"}, kClassic},
    Reserved{{Tok::Read, "READ"}, kClassic},    Reserved{{Tok::Restore, "RESTORE"}, kClassic},
    Reserved{{Tok::Spc, "SPC"}, kClassic},      Reserved{{Tok::Stop, "STOP"}, kClassic},
    Reserved{{Tok::Tab, "TAB"}, kClassic},      Reserved{{Tok::Using, "USING"}, kClassic},
    Reserved{{Tok::Wend, "WEND"}, kClassic},    Reserved{{Tok::While, "WHILE"}, kClassic},
    Reserved{{Tok::Erase, "ERASE"}, kClassic},  Reserved{{Tok::Option, "OPTION"}, kClassic},
    Reserved{{Tok::Swap, "SWAP"}, kClassic},
};

constexpr std::array kSymbols = {
    Spelling{Tok::Colon, "\":\""},     Spelling{Tok::Comma, "\",\""},
    Spelling{Tok::Semicolon, "\";\""}, Spelling{Tok::LParen, "\"(\""},  Spelling{Tok::RParen, "\")\""},
    Spelling{Tok::Eq, "\"=\""},        Spelling{Tok::Ne, "\"<>\""},     Spelling{Tok::Lt, "\"<\""},
    Spelling{Tok::Gt, "\">\""},        Spelling{Tok::Le, "\"<=\""},     Spelling{Tok::Ge, "\">=\""},
    Spelling{Tok::Plus, "\"+\""},      Spelling{Tok::Minus, "\"-\""},   Spelling{Tok::Star, "\"*\""},
    Spelling{Tok::Slash, "\"/\""},     Spelling{Tok::Caret, "\"^\""},   Spelling{Tok::Backslash, "\"\\\""},
};

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWith(std::string_view text, std::string_view upper)
{
    return text.size() >= upper.size()
           && std::equal(upper.begin(), upper.end(), text.begin(),
                         [](char u, char c) { return u - 'A' + 'a' == lower(c); });
}

} // namespace

std::optional<Tok> keyword(std::string_view lowerWord, Dialect dialect)
{
    const unsigned where = dialect == Dialect::Classic ? kClassic : kTavena;
    for (const Reserved& k : kKeywords)
        if ((k.where & where) && k.spelling.text.size() == lowerWord.size() && startsWith(lowerWord, k.spelling.text))
            return k.spelling.tok;
    return std::nullopt;
}

std::optional<std::pair<Tok, std::size_t>> classicKeywordAt(std::string_view text)
{
    std::optional<std::pair<Tok, std::size_t>> found;
    for (const Reserved& k : kKeywords)
        if ((k.where & kClassic) && startsWith(text, k.spelling.text)
            && (!found || k.spelling.text.size() > found->second))
            found = std::pair(k.spelling.tok, k.spelling.text.size());
    return found;
}

std::string_view describe(Tok tok)
{
    for (const Spelling& s : kSymbols)
        if (s.tok == tok)
            return s.text;
    for (const Reserved& k : kKeywords)
        if (k.spelling.tok == tok)
            return k.spelling.text;
    return {};
}

} // namespace tavena::basic
