#pragma once
// Cuts the statements of one line into tokens.

#include "basic/keywords.h"

#include <string>
#include <string_view>

namespace tavena::basic {

struct Token {
    Tok kind = Tok::End;
    std::string text;   // a name in lower case, or a string literal's contents
    double number = 0;
};

class Lexer {
public:
    // body: the line after its number; line: its number, for messages.
    Lexer(std::string_view body, int line);

    const Token& peek() const { return m_current; }
    // Where the token peek() gives starts in the line's text (its length at the end).
    size_t tokenStart() const { return m_tokenStart; }
    Token next();
    // Takes the next token when it is of this kind.
    bool accept(Tok kind);
    // Takes the next token, which must be of this kind.
    void expect(Tok kind);

private:
    void scan();
    void scanNumber();
    void scanWord();

    std::string_view m_body;
    size_t m_pos = 0;
    size_t m_tokenStart = 0;
    int m_line;
    Token m_current;
};

} // namespace tavena::basic
