#pragma once
// The words the language reserves, and the tokens the lexer makes.

#include <optional>
#include <string_view>

namespace tavena::basic {

enum class Tok {
    End,        // end of the line
    Number,
    String,
    Name,       // a variable or function name; "$" at its end makes it a string
    Colon, Comma, Semicolon, LParen, RParen,
    Eq, Ne, Lt, Gt, Le, Ge, Plus, Minus, Star, Slash, Caret,
    // keywords
    And, Beep, Clear, Click, Else, EndKw, For, Gosub, Goto, If, Input, Let, Mod, Next, Not,
    On, Or, Pause, Pitch, Print, Randomize, Rem, Return, Sound, Step, Then, To,
};

// The keyword a lower-case word stands for, if any.
std::optional<Tok> keyword(std::string_view lowerWord);

// How a token is named in a message ("THEN", "end of line", "\"=\"").
std::string_view describe(Tok tok);

} // namespace tavena::basic
