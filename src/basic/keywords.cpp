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

constexpr std::array kKeywords = {
    Spelling{Tok::And, "AND"},       Spelling{Tok::Beep, "BEEP"},     Spelling{Tok::Clear, "CLEAR"},
    Spelling{Tok::Click, "CLICK"},   Spelling{Tok::Else, "ELSE"},     Spelling{Tok::EndKw, "END"},
    Spelling{Tok::For, "FOR"},       Spelling{Tok::Gosub, "GOSUB"},   Spelling{Tok::Goto, "GOTO"},
    Spelling{Tok::If, "IF"},         Spelling{Tok::Input, "INPUT"},   Spelling{Tok::Let, "LET"},
    Spelling{Tok::Mod, "MOD"},       Spelling{Tok::Next, "NEXT"},     Spelling{Tok::Not, "NOT"},
    Spelling{Tok::On, "ON"},         Spelling{Tok::Or, "OR"},         Spelling{Tok::Pause, "PAUSE"},
    Spelling{Tok::Pitch, "PITCH"},   Spelling{Tok::Print, "PRINT"},   Spelling{Tok::Randomize, "RANDOMIZE"},
    Spelling{Tok::Rem, "REM"},       Spelling{Tok::Return, "RETURN"}, Spelling{Tok::Sound, "SOUND"},
    Spelling{Tok::Step, "STEP"},     Spelling{Tok::Then, "THEN"},     Spelling{Tok::To, "TO"},
};

constexpr std::array kSymbols = {
    Spelling{Tok::End, "end of line"}, Spelling{Tok::Number, "number"}, Spelling{Tok::String, "string"},
    Spelling{Tok::Name, "name"},       Spelling{Tok::Colon, "\":\""},   Spelling{Tok::Comma, "\",\""},
    Spelling{Tok::Semicolon, "\";\""}, Spelling{Tok::LParen, "\"(\""},  Spelling{Tok::RParen, "\")\""},
    Spelling{Tok::Eq, "\"=\""},        Spelling{Tok::Ne, "\"<>\""},     Spelling{Tok::Lt, "\"<\""},
    Spelling{Tok::Gt, "\">\""},        Spelling{Tok::Le, "\"<=\""},     Spelling{Tok::Ge, "\">=\""},
    Spelling{Tok::Plus, "\"+\""},      Spelling{Tok::Minus, "\"-\""},   Spelling{Tok::Star, "\"*\""},
    Spelling{Tok::Slash, "\"/\""},     Spelling{Tok::Caret, "\"^\""},
};

} // namespace

std::optional<Tok> keyword(std::string_view lowerWord)
{
    for (const Spelling& k : kKeywords)
        if (k.text.size() == lowerWord.size()
            && std::equal(k.text.begin(), k.text.end(), lowerWord.begin(),
                          [](char upper, char lower) { return upper - 'A' + 'a' == lower; }))
            return k.tok;
    return std::nullopt;
}

std::string_view describe(Tok tok)
{
    for (const Spelling& s : kSymbols)
        if (s.tok == tok)
            return s.text;
    for (const Spelling& k : kKeywords)
        if (k.tok == tok)
            return k.text;
    return "token";
}

} // namespace tavena::basic
