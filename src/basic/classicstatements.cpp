// The statements of the classic dialect as the parser reads them.

#include "basic/errors.h"
#include "basic/parser.h"

namespace tavena::basic {
namespace {

std::string trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

// print-stmt: PRINT [USING ...] {item | ";" | ","}, item: expr | TAB(expr) | SPC(expr).
// Items need no separator between them ("A"X"B"); a "," alone moves to the next zone.
void Parser::classicPrint()
{
    if (m_lexer->accept(Tok::Using))
        return printUsing();
    std::vector<PrintItem> items;
    printItems(items);
    emit(Op::ClassicPrint).items = std::move(items);
}

void Parser::printItems(std::vector<PrintItem>& items)
{
    bool separated = true; // the last item has its separator, or there is none yet
    while (!endsStatement(m_lexer->peek().kind)) {
        const Tok t = m_lexer->peek().kind;
        if (t == Tok::Semicolon || t == Tok::Comma) {
            m_lexer->next();
            const std::uint8_t mode = t == Tok::Semicolon ? 1 : 2;
            if (separated)
                items.push_back({nullptr, nullptr, mode, PrintKind::Nothing});
            else
                items.back().mode = mode;
            separated = true;
            continue;
        }
        PrintItem item;
        if (t == Tok::Tab || t == Tok::Spc) {
            m_lexer->next();
            item.kind = t == Tok::Tab ? PrintKind::Tab : PrintKind::Spc;
            m_lexer->expect(Tok::LParen);
            item.number = numberExpr();
            m_lexer->expect(Tok::RParen);
        } else {
            Expr e = expression();
            item.number = std::move(e.number);
            item.text = std::move(e.text);
        }
        items.push_back(std::move(item));
        separated = false;
    }
}

// print-using: PRINT USING expr ";" expr {(";" | ",") expr} [";" | ","]
void Parser::printUsing()
{
    StrPtr format = stringExpr();
    if (!m_lexer->accept(Tok::Semicolon))
        m_lexer->expect(Tok::Comma);
    std::vector<PrintItem> items;
    printItems(items);
    for (const PrintItem& item : items)
        if (item.kind != PrintKind::Value && item.kind != PrintKind::Nothing)
            syntaxError(SyntaxId::UsingWithTabOrSpc);
    Statement& s = emit(Op::PrintUsing);
    s.text = std::move(format);
    s.items = std::move(items);
}

// input-stmt: INPUT [";"] [string (";" | ",")] target {"," target}
void Parser::classicInput()
{
    std::uint8_t shape = InputShape::kQuestionMark;
    if (m_lexer->accept(Tok::Semicolon))
        shape |= InputShape::kStayOnLine;
    StrPtr prompt;
    if (m_lexer->peek().kind == Tok::String) {
        prompt = stringConstant(m_lexer->next().text);
        if (m_lexer->accept(Tok::Comma))
            shape &= static_cast<std::uint8_t>(~InputShape::kQuestionMark);
        else
            m_lexer->expect(Tok::Semicolon);
    }
    std::vector<InputTarget> targets;
    do {
        if (m_lexer->peek().kind != Tok::Name)
            syntaxError(SyntaxId::Expected, Noun::Variable);
        targets.push_back(target(m_lexer->next().text));
    } while (m_lexer->accept(Tok::Comma));
    Statement& s = emit(Op::ClassicInput);
    s.mode = shape;
    s.text = std::move(prompt);
    s.inputs = std::move(targets);
}

// line-input: LINE INPUT [";"] [string (";" | ",")] string-target
void Parser::lineInput()
{
    m_lexer->expect(Tok::Input);
    std::uint8_t shape = 0;
    if (m_lexer->accept(Tok::Semicolon))
        shape |= InputShape::kStayOnLine;
    StrPtr prompt;
    if (m_lexer->peek().kind == Tok::String) {
        prompt = stringConstant(m_lexer->next().text);
        if (!m_lexer->accept(Tok::Comma))
            m_lexer->expect(Tok::Semicolon);
    }
    if (m_lexer->peek().kind != Tok::Name)
        syntaxError(SyntaxId::Expected, Noun::Variable);
    InputTarget into = target(m_lexer->next().text);
    if (into.type != Type::String)
        fail(m_line, ErrorId::TypeMismatch);
    Statement& s = emit(Op::LineInput);
    s.mode = shape;
    s.text = std::move(prompt);
    s.inputs.push_back(std::move(into));
}

// dim-stmt: DIM name subscripts {"," name subscripts}
void Parser::dimStatement()
{
    std::vector<DimItem> dims;
    do {
        if (m_lexer->peek().kind != Tok::Name)
            syntaxError(SyntaxId::Expected, Noun::ArrayName);
        const std::string name = m_lexer->next().text;
        if (findBuiltin(name, m_dialect))
            syntaxError(SyntaxId::BuiltinFunction, name);
        const int slot = arraySlot(name);
        dims.push_back({name.back() == '$' ? Type::String : Type::Number, slot, subscripts()});
    } while (m_lexer->accept(Tok::Comma));
    emit(Op::Dim).dims = std::move(dims);
}

// read-stmt: READ target {"," target}
void Parser::readStatement()
{
    std::vector<InputTarget> targets;
    do {
        if (m_lexer->peek().kind != Tok::Name)
            syntaxError(SyntaxId::Expected, Noun::Variable);
        targets.push_back(target(m_lexer->next().text));
    } while (m_lexer->accept(Tok::Comma));
    emit(Op::Read).inputs = std::move(targets);
}

// data-stmt: DATA item {"," item}; an item is a quoted string or the text up to the next
// comma, blanks around it dropped. DATA runs nothing: READ takes its items in line order.
void Parser::dataStatement(const std::string& items)
{
    size_t pos = 0;
    for (;;) {
        while (pos < items.size() && items[pos] == ' ')
            ++pos;
        if (pos < items.size() && items[pos] == '"') {
            const size_t close = items.find('"', pos + 1);
            const size_t end = close == std::string::npos ? items.size() : close;
            m_program.data.push_back({items.substr(pos + 1, end - pos - 1), true, m_line});
            pos = items.find(',', end);
        } else {
            const size_t comma = items.find(',', pos);
            const size_t end = comma == std::string::npos ? items.size() : comma;
            m_program.data.push_back({trimmed(std::string_view(items).substr(pos, end - pos)), false, m_line});
            pos = comma;
        }
        if (pos == std::string::npos)
            break;
        ++pos;
    }
}

// restore-stmt: RESTORE [line-number]
void Parser::restoreStatement()
{
    Statement& s = emit(Op::Restore);
    if (m_lexer->peek().kind == Tok::Number)
        s.targetLines = {lineNumber()};
}

// mid-assignment: MID$ "(" string-target "," expr ["," expr] ")" "=" expr
void Parser::midAssignment()
{
    m_lexer->expect(Tok::LParen);
    if (m_lexer->peek().kind != Tok::Name)
        syntaxError(SyntaxId::Expected, Noun::Variable);
    InputTarget into = target(m_lexer->next().text);
    if (into.type != Type::String)
        fail(m_line, ErrorId::TypeMismatch);
    std::vector<NumPtr> place;
    do {
        m_lexer->expect(Tok::Comma);
        place.push_back(numberExpr());
    } while (place.size() < 2 && m_lexer->peek().kind == Tok::Comma);
    m_lexer->expect(Tok::RParen);
    m_lexer->expect(Tok::Eq);
    Statement& s = emit(Op::MidAssign);
    s.inputs.push_back(std::move(into));
    s.arguments = std::move(place);
    s.text = stringExpr();
}

// swap-stmt: SWAP target "," target, both numbers or both strings
void Parser::swapStatement()
{
    std::vector<InputTarget> pair;
    for (int i = 0; i < 2; ++i) {
        if (i == 1)
            m_lexer->expect(Tok::Comma);
        if (m_lexer->peek().kind != Tok::Name)
            syntaxError(SyntaxId::Expected, Noun::Variable);
        pair.push_back(target(m_lexer->next().text));
    }
    if (pair[0].type != pair[1].type || pair[0].whole != pair[1].whole)
        fail(m_line, ErrorId::TypeMismatch);
    emit(Op::Swap).inputs = std::move(pair);
}

// erase-stmt: ERASE name {"," name}
void Parser::eraseStatement()
{
    std::vector<DimItem> arrays;
    do {
        if (m_lexer->peek().kind != Tok::Name)
            syntaxError(SyntaxId::Expected, Noun::ArrayName);
        const std::string name = m_lexer->next().text;
        arrays.push_back({name.back() == '$' ? Type::String : Type::Number, arraySlot(name), {}});
    } while (m_lexer->accept(Tok::Comma));
    emit(Op::Erase).dims = std::move(arrays);
}

// option-base: OPTION BASE ("0" | "1"). Arrays keep their element 0 either way, so a listing
// that counts from 1 runs as written; nothing is left to do when it runs.
void Parser::optionBase()
{
    const Token& word = m_lexer->peek();
    // Crunched, "OPTIONBASE1" reads the digit into the name.
    if (word.kind == Tok::Name && (word.text == "base0" || word.text == "base1")) {
        m_lexer->next();
        return;
    }
    if (word.kind != Tok::Name || word.text != "base")
        syntaxError(SyntaxId::ExpectedAfter, "BASE", Tok::Option);
    m_lexer->next();
    const Token& base = m_lexer->peek();
    if (base.kind != Tok::Number || (base.number != 0 && base.number != 1))
        syntaxError(SyntaxId::OptionBaseValue);
    m_lexer->next();
}

// clear-sizes: [expr] ["," [expr] ["," expr]] after CLEAR: the string space and stack sizes
// of the old machines, which have all they need here.
void Parser::memorySizes()
{
    for (int i = 0; i < 3 && !endsStatement(m_lexer->peek().kind); ++i) {
        if (m_lexer->peek().kind != Tok::Comma)
            numberExpr();
        if (!m_lexer->accept(Tok::Comma))
            break;
    }
}

// KEY OFF, KEY ON (the function key line) and WIDTH n, which listings of the PC era put at
// their start: the machine has no key line and a screen of 80 columns, so they do nothing.
// The words are no keywords, so KEY and WIDTH stay names elsewhere.
bool Parser::screenSetting(const std::string& name)
{
    const Token& next = m_lexer->peek();
    if (name == "key" && (next.kind == Tok::On || (next.kind == Tok::Name && next.text == "off"))) {
        m_lexer->next();
        return true;
    }
    if (name == "width" && next.kind == Tok::Number) {
        numberExpr();
        return true;
    }
    return false;
}

} // namespace tavena::basic
