#include "basic/lexer.h"

#include "basic/builtins.h"
#include "basic/errors.h"

#include <charconv>
#include <utility>

namespace tavena::basic {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The text at pos starts with this lower-case word, in any letter case.
bool wordAt(std::string_view text, size_t pos, std::string_view word)
{
    if (text.size() - pos < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (lower(text[pos + i]) != word[i])
            return false;
    return true;
}

} // namespace

Lexer::Lexer(std::string_view body, int line, Dialect dialect, bool crunched)
    : m_body(body)
    , m_line(line)
    , m_dialect(dialect)
    , m_crunched(crunched && dialect == Dialect::Classic)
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
        failSyntax(m_line, {SyntaxId::Expected, kind, {}});
}

void Lexer::takeData()
{
    size_t end = m_pos;
    bool quoted = false;
    while (end < m_body.size() && (quoted || m_body[end] != ':')) {
        if (m_body[end] == '"')
            quoted = !quoted;
        ++end;
    }
    m_current.text = std::string(m_body.substr(m_pos, end - m_pos));
    m_pos = end;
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
    Tok go;
    if (classic()) {
        if (const size_t end = goApartAt(m_pos, go)) {
            m_current.kind = go;
            m_pos = end;
            return;
        }
        if (c == '&')
            return scanRadix();
    }
    if (isDigit(c) || (c == '.' && m_pos + 1 < m_body.size() && isDigit(m_body[m_pos + 1])))
        return scanNumber();
    if (isLetter(c))
        return scanWord();
    if (c == '"') {
        size_t close = m_body.find('"', m_pos + 1);
        if (close == std::string_view::npos) {
            // Classic listings may leave the last string of a line open.
            if (!classic())
                failSyntax(m_line, {SyntaxId::ClosingQuoteMissing, {}, {}});
            close = m_body.size();
            while (close > m_pos + 1 && m_body[close - 1] == '\r')
                --close;
            m_current.kind = Tok::String;
            m_current.text = std::string(m_body.substr(m_pos + 1, close - m_pos - 1));
            m_pos = m_body.size();
            return;
        }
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
    case '=':
        // The classic dialect also takes "=<" and "=>".
        if (classic() && (after == '<' || after == '>')) {
            m_current.kind = after == '<' ? Tok::Le : Tok::Ge;
            length = 2;
        } else {
            m_current.kind = Tok::Eq;
        }
        break;
    case '+': m_current.kind = Tok::Plus; break;
    case '-': m_current.kind = Tok::Minus; break;
    case '*': m_current.kind = Tok::Star; break;
    case '/': m_current.kind = Tok::Slash; break;
    case '^': m_current.kind = Tok::Caret; break;
    case '\\':
    case '?':
        if (!classic())
            goto unexpected;
        m_current.kind = c == '?' ? Tok::Print : Tok::Backslash;
        break;
    case '<':
        if (after == '>' || after == '=') {
            m_current.kind = after == '>' ? Tok::Ne : Tok::Le;
            length = 2;
        } else {
            m_current.kind = Tok::Lt;
        }
        break;
    case '>':
        if (after == '=' || (after == '<' && classic())) {
            m_current.kind = after == '=' ? Tok::Ge : Tok::Ne;
            length = 2;
        } else {
            m_current.kind = Tok::Gt;
        }
        break;
    default:
    unexpected: {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127)
            failSyntax(m_line, {SyntaxId::UnexpectedCharacter, std::string(1, c), {}});
        failSyntax(m_line, {SyntaxId::UnexpectedCode, std::to_string(byte), {}});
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
    const auto isExponent = [this](char e) {
        return e == 'e' || e == 'E' || (classic() && (e == 'd' || e == 'D'));
    };
    if (m_pos < m_body.size() && isExponent(m_body[m_pos])) {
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
    if (classic()) {
        // A precision mark ends a classic number; "D" writes the exponent of a double.
        if (m_pos < m_body.size() && (m_body[m_pos] == '!' || m_body[m_pos] == '#'))
            ++m_pos;
        for (char& ch : m_current.text)
            if (ch == 'd' || ch == 'D')
                ch = 'e';
    }
    // from_chars ignores the process locale, which Qt sets from the environment.
    const char* first = m_current.text.data();
    if (std::from_chars(first, first + m_current.text.size(), m_current.number).ec != std::errc())
        failSyntax(m_line, {SyntaxId::NumberOutOfRange, m_current.text, {}});
}

// go-apart: "GO" blank {blank} ("TO" | "SUB")
size_t Lexer::goApartAt(size_t pos, Tok& kind) const
{
    if (!wordAt(m_body, pos, "go"))
        return 0;
    size_t p = pos + 2;
    if (p >= m_body.size() || m_body[p] != ' ')
        return 0;
    while (p < m_body.size() && m_body[p] == ' ')
        ++p;
    size_t end;
    if (wordAt(m_body, p, "to")) {
        kind = Tok::Goto;
        end = p + 2;
    } else if (wordAt(m_body, p, "sub")) {
        kind = Tok::Gosub;
        end = p + 3;
    } else {
        return 0;
    }
    // Read word by word, "GO TOP" is a name and another.
    if (!m_crunched && end < m_body.size() && (isLetter(m_body[end]) || isDigit(m_body[end])))
        return 0;
    return end;
}

// radix-number: "&" ("H" hexdigit {hexdigit} | ["O"] octdigit {octdigit})
void Lexer::scanRadix()
{
    size_t p = m_pos + 1;
    int base = 8;
    if (p < m_body.size() && (m_body[p] == 'h' || m_body[p] == 'H')) {
        base = 16;
        ++p;
    } else if (p < m_body.size() && (m_body[p] == 'o' || m_body[p] == 'O')) {
        ++p;
    }
    const size_t first = p;
    unsigned long value = 0;
    for (; p < m_body.size(); ++p) {
        const char d = lower(m_body[p]);
        const int digit = isDigit(d) ? d - '0' : (d >= 'a' && d <= 'f') ? d - 'a' + 10 : base;
        if (digit >= base)
            break;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > 0xFFFF)
            fail(m_line, ErrorId::Overflow);
    }
    if (p == first)
        failSyntax(m_line, base == 16 ? SyntaxDetail{SyntaxId::ExpectedAfter, Noun::HexDigit, "&H"}
                                      : SyntaxDetail{SyntaxId::ExpectedAfter, Noun::OctalDigit, "&"});
    m_current.kind = Tok::Number;
    m_current.text = std::string(m_body.substr(m_pos, p - m_pos));
    m_current.number = value > 0x7FFF ? static_cast<double>(value) - 65536 : static_cast<double>(value);
    m_pos = p;
}

// word: letter {letter | digit | "_"} ["$"]; classic: letter {letter | digit | "."}
// ["$" | "%" | "!" | "#"], and "FN" starts a word that calls a user function.
void Lexer::scanWord()
{
    if (m_crunched)
        return scanCrunched();
    const size_t start = m_pos;
    std::string word;
    while (m_pos < m_body.size()
           && (isLetter(m_body[m_pos]) || isDigit(m_body[m_pos]) || m_body[m_pos] == (classic() ? '.' : '_')))
        word += lower(m_body[m_pos++]);
    if (m_pos < m_body.size()
        && (m_body[m_pos] == '$' || (classic() && (m_body[m_pos] == '%' || m_body[m_pos] == '!' || m_body[m_pos] == '#')))) {
        word += m_body[m_pos];
        ++m_pos;
    }
    if (classic() && word.size() > 2 && word.starts_with("fn") && !keyword(word, m_dialect)) {
        m_current.kind = Tok::Fn;
        m_pos = start + 2;
        return;
    }
    if (const std::optional<Tok> kw = keyword(word, m_dialect)) {
        m_current.kind = *kw;
        if (*kw == Tok::Rem)
            m_pos = m_body.size();
        else if (*kw == Tok::Data)
            takeData();
        return;
    }
    m_current.kind = Tok::Name;
    m_current.text = std::move(word);
}

size_t Lexer::reservedAt(size_t pos, Tok& kind) const
{
    const std::string_view rest = m_body.substr(pos);
    size_t length = classicBuiltinAt(rest);
    kind = Tok::Name;
    if (const auto kw = classicKeywordAt(rest); kw && kw->second >= length) {
        kind = kw->first;
        length = kw->second;
    }
    return length;
}

// As the old machines read a line: a keyword or function name wherever one starts, and a
// name made of the letters and digits up to where one does.
void Lexer::scanCrunched()
{
    Tok kind;
    if (const size_t length = reservedAt(m_pos, kind)) {
        m_current.kind = kind;
        if (kind == Tok::Name)
            for (size_t i = 0; i < length; ++i)
                m_current.text += lower(m_body[m_pos + i]);
        m_pos = kind == Tok::Rem ? m_body.size() : m_pos + length;
        if (kind == Tok::Data)
            takeData();
        return;
    }
    std::string word(1, lower(m_body[m_pos++]));
    while (m_pos < m_body.size() && (isLetter(m_body[m_pos]) || isDigit(m_body[m_pos]))
           && reservedAt(m_pos, kind) == 0)
        word += lower(m_body[m_pos++]);
    if (m_pos < m_body.size()
        && (m_body[m_pos] == '$' || m_body[m_pos] == '%' || m_body[m_pos] == '!' || m_body[m_pos] == '#'))
        word += m_body[m_pos++];
    m_current.kind = Tok::Name;
    m_current.text = std::move(word);
}

} // namespace tavena::basic
