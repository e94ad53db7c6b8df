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
    // body: the line after its number; line: its number, for messages. crunched (classic
    // only): keywords are found inside words too, as in "FORI=1TO8".
    Lexer(std::string_view body, int line, Dialect dialect = Dialect::Tavena, bool crunched = false);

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
    void scanCrunched();
    // Classic: "GO TO" and "GO SUB" written apart; the end of the words, or 0.
    size_t goApartAt(size_t pos, Tok& kind) const;
    // Classic: "&H1F" (hex), "&O17" or "&17" (octal), 16 bits with a sign as the old machines kept them.
    void scanRadix();
    // After DATA: its items as written, up to a ":" outside quotes, go into the token's text.
    void takeData();
    // The length of the keyword or classic function name that starts at pos, or 0.
    size_t reservedAt(size_t pos, Tok& kind) const;
    bool classic() const { return m_dialect == Dialect::Classic; }

    std::string_view m_body;
    size_t m_pos = 0;
    size_t m_tokenStart = 0;
    int m_line;
    Dialect m_dialect;
    bool m_crunched;
    Token m_current;
};

} // namespace tavena::basic
