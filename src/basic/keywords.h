#pragma once
// The words the language reserves, and the tokens the lexer makes.

#include "basic/dialect.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace tavena::basic {

enum class Tok {
    End,        // end of the line
    Number,
    String,
    Name,       // a variable or function name; "$" at its end makes it a string
    Colon, Comma, Semicolon, LParen, RParen,
    Eq, Ne, Lt, Gt, Le, Ge, Plus, Minus, Star, Slash, Caret, Backslash,
    // keywords
    And, Beep, Clear, Click, Else, EndKw, For, Gosub, Goto, If, Input, Let, Mod, Next, Not,
    On, Or, Pause, Pitch, Print, Randomize, Rem, Return, Sound, Step, Then, To,
    // keywords of the classic dialect only
    Cls, Data, Def, Dim, Erase, Fn, Line, Option, Read, Restore, Spc, Stop, Swap, Tab, Using, Wend, While,
};

// The keyword a lower-case word stands for in this dialect, if any.
std::optional<Tok> keyword(std::string_view lowerWord, Dialect dialect = Dialect::Tavena);

// The longest classic keyword that text starts with (any letter case), and its length.
std::optional<std::pair<Tok, std::size_t>> classicKeywordAt(std::string_view text);

// How a token is written in a message ("THEN", "\"=\""); empty for those with no spelling of
// their own: the end of the line, numbers, strings and names.
std::string_view describe(Tok tok);

} // namespace tavena::basic
