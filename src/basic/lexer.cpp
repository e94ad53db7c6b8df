#include "basic/lexer.h"

#include "basic/errors.h"

#include <charconv>
#include <utility>

namespace tavena::basic {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

Lexer::Lexer(std::string_view body, int line)
    : m_body(body)
    , m_line(line)
{
    scan();
}

Token Lexer::next()
{
    Token token = std::move(m_current);
    scan();
    return token;
}

bool Lexer::accept(Tok kind)
{
    if (m_current.kind != kind)
        return false;
    next();
    return true;
}

void Lexer::expect(Tok kind)
{
    if (!accept(kind))
        fail(m_line, ErrorId::Syntax, std::string(describe(kind)) + " expected");
}

void Lexer::scan()
{
    m_current = Token{};
    while (m_pos < m_body.size() && (m_body[m_pos] == ' ' || m_body[m_pos] == '\t' || m_body[m_pos] == '\r'))
        ++m_pos;
    m_tokenStart = m_pos;
    if (m_pos >= m_body.size())
        return;

    const char c = m_body[m_pos];
    if (isDigit(c) || (c == '.' && m_pos + 1 < m_body.size() && isDigit(m_body[m_pos + 1])))
        return scanNumber();
    if (isLetter(c))
        return scanWord();
    if (c == '"') {
        const size_t close = m_body.find('"', m_pos + 1);
        if (close == std::string_view::npos)
            fail(m_line, ErrorId::Syntax, "closing quote missing");
        m_current.kind = Tok::String;
        m_current.text = std::string(m_body.substr(m_pos + 1, close - m_pos - 1));
        m_pos = close + 1;
        return;
    }
    if (c == '\'') {
        // A comment: the rest of the line is not read.
        m_current.kind = Tok::Rem;
        m_pos = m_body.size();
        return;
    }

    const char after = m_pos + 1 < m_body.size() ? m_body[m_pos + 1] : '\0';
    size_t length = 1;
    switch (c) {
    case ':': m_current.kind = Tok::Colon; break;
    case ',': m_current.kind = Tok::Comma; break;
    case ';': m_current.kind = Tok::Semicolon; break;
    case '(': m_current.kind = Tok::LParen; break;
    case ')': m_current.kind = Tok::RParen; break;
    case '=': m_current.kind = Tok::Eq; break;
    case '+': m_current.kind = Tok::Plus; break;
    case '-': m_current.kind = Tok::Minus; break;
    case '*': m_current.kind = Tok::Star; break;
    case '/': m_current.kind = Tok::Slash; break;
    case '^': m_current.kind = Tok::Caret; break;
    case '<':
        if (after == '>' || after == '=') {
            m_current.kind = after == '>' ? Tok::Ne : Tok::Le;
            length = 2;
        } else {
            m_current.kind = Tok::Lt;
        }
        break;
    case '>':
        if (after == '=') {
            m_current.kind = Tok::Ge;
            length = 2;
        } else {
            m_current.kind = Tok::Gt;
        }
        break;
    default: {
        const auto byte = static_cast<unsigned char>(c);
        const std::string shown = byte >= 32 && byte < 127 ? std::string(1, c) : "code " + std::to_string(byte);
        fail(m_line, ErrorId::Syntax, "unexpected character " + shown);
    }
    }
    m_pos += length;
}

// number: digits ["." digits] [("E"|"e") ["+"|"-"] digits]
void Lexer::scanNumber()
{
    const size_t start = m_pos;
    while (m_pos < m_body.size() && isDigit(m_body[m_pos]))
        ++m_pos;
    if (m_pos < m_body.size() && m_body[m_pos] == '.') {
        ++m_pos;
        while (m_pos < m_body.size() && isDigit(m_body[m_pos]))
            ++m_pos;
    }
    if (m_pos < m_body.size() && (m_body[m_pos] == 'e' || m_body[m_pos] == 'E')) {
        size_t p = m_pos + 1;
        if (p < m_body.size() && (m_body[p] == '+' || m_body[p] == '-'))
            ++p;
        if (p < m_body.size() && isDigit(m_body[p])) {
            while (p < m_body.size() && isDigit(m_body[p]))
                ++p;
            m_pos = p;
        }
    }
    m_current.kind = Tok::Number;
    m_current.text = std::string(m_body.substr(start, m_pos - start));
    // from_chars ignores the process locale, which Qt sets from the environment.
    const char* first = m_current.text.data();
    if (std::from_chars(first, first + m_current.text.size(), m_current.number).ec != std::errc())
        fail(m_line, ErrorId::Syntax, "number " + m_current.text + " out of range");
}

// word: letter {letter | digit | "_"} ["$"]
void Lexer::scanWord()
{
    std::string word;
    while (m_pos < m_body.size() && (isLetter(m_body[m_pos]) || isDigit(m_body[m_pos]) || m_body[m_pos] == '_'))
        word += lower(m_body[m_pos++]);
    if (m_pos < m_body.size() && m_body[m_pos] == '$') {
        word += '$';
        ++m_pos;
    }
    if (const std::optional<Tok> kw = keyword(word)) {
        m_current.kind = *kw;
        if (*kw == Tok::Rem)
            m_pos = m_body.size();
        return;
    }
    m_current.kind = Tok::Name;
    m_current.text = std::move(word);
}

} // namespace tavena::basic
