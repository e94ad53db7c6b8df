#include "basic/parser.h"

#include "basic/errors.h"

#include <algorithm>

namespace tavena::basic {
namespace {

constexpr int kNoteLimit = 4;

} // namespace

bool endsStatement(Tok t) { return t == Tok::End || t == Tok::Colon || t == Tok::Else; }

Program parseProgram(std::vector<ListingLine> lines, Dialect dialect)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ListingLine& a, const ListingLine& b) { return a.number < b.number; });
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].number == lines[i - 1].number)
            fail(lines[i].number, ErrorId::DuplicateLine,
                 lines[i].source == lines[i - 1].source ? lines[i].source
                                                        : lines[i - 1].source + " and " + lines[i].source);
    auto parse = [&lines, dialect](bool preferCrunched, int& fallbacks) {
        Program program;
        program.dialect = dialect;
        Parser parser(program, dialect, preferCrunched);
        for (const ListingLine& line : lines)
            parser.line(line);
        parser.finish();
        fallbacks = parser.fallbacks();
        return program;
    };
    int fallbacks = 0;
    Program program = parse(false, fallbacks);
    // A classic listing with a line that only reads crunched is a crunched listing: its other
    // lines are read so too where they can be ("IFA=BTHEN20" is no assignment there).
    if (fallbacks > 0)
        program = parse(true, fallbacks);
    return program;
}

Program parseListing(std::string_view text, std::string_view source, Dialect dialect)
{
    return parseProgram(splitListing(text, source), dialect);
}

Parser::Parser(Program& program, Dialect dialect, bool preferCrunched)
    : m_program(program)
    , m_dialect(dialect)
    , m_preferCrunched(preferCrunched)
{
}

Statement& Parser::emit(Op op)
{
    Statement& s = m_program.statements.emplace_back();
    s.op = op;
    s.line = m_line;
    return s;
}

void Parser::syntaxError(SyntaxId id, SyntaxWord first, SyntaxWord second) const
{
    failSyntax(m_line, {id, std::move(first), std::move(second)});
}

// line: statements
void Parser::line(const ListingLine& line)
{
    if (classic())
        classicLine(line);
    else
        lineWith(line, false);
}

void Parser::lineWith(const ListingLine& line, bool crunched)
{
    m_line = line.number;
    m_ordinal = 0;
    m_lineExits.clear();
    m_lineStarts.emplace_back(line.number, static_cast<std::uint32_t>(m_program.statements.size()));
    m_program.lineTexts[line.number] = line.body;
    m_lexer.emplace(line.body, line.number, m_dialect, crunched);
    try {
        statements();
        if (m_lexer->peek().kind == Tok::Else)
            syntaxError(SyntaxId::WithoutIf, Tok::Else);
    } catch (ListingError& e) {
        e.statement = m_program.lineText(line.number);
        throw;
    }
    const auto end = static_cast<std::uint32_t>(m_program.statements.size());
    for (size_t pc : m_lineExits)
        m_program.statements[pc].target = end;
}

// statements: [statement] {":" [statement]}
// A branch of IF ends at its ELSE; an IF takes the rest of the line.
void Parser::statements()
{
    // A GOSUB whose return finds nothing more of its line to run: its code names the next line.
    std::optional<size_t> trailingGosub;
    for (;;) {
        const Tok t = m_lexer->peek().kind;
        if (t == Tok::End || t == Tok::Else)
            break;
        if (t == Tok::Colon || t == Tok::Rem) {
            m_lexer->next();
            continue;
        }
        const size_t first = m_program.statements.size();
        const size_t from = m_lexer->tokenStart();
        if (t == Tok::If) {
            ifStatement();
            markText(first, from);
            trailingGosub.reset();
            break;
        }
        trailingGosub = statement();
        markText(first, from);
        if (!endsStatement(m_lexer->peek().kind))
            syntaxError(SyntaxId::Expected, Noun::ColonOrEndOfLine);
    }
    if (trailingGosub)
        m_trailingGosubs.push_back(*trailingGosub);
}

// Statements emitted since first that have no text yet come from the text from..here; the
// statements of an IF's branches have theirs already, so they keep their own.
void Parser::markText(size_t first, size_t from)
{
    const auto to = static_cast<std::uint32_t>(m_lexer->tokenStart());
    for (size_t i = first; i < m_program.statements.size(); ++i) {
        Statement& s = m_program.statements[i];
        if (s.textTo == 0) {
            s.textFrom = static_cast<std::uint32_t>(from);
            s.textTo = to;
        }
    }
}

// statement: assignment | PRINT ... | INPUT ... | GOTO n | GOSUB n | ON ... | RETURN | FOR ...
//          | NEXT [name] | END | CLEAR | RANDOMIZE | SOUND ... | BEEP | CLICK expr | PAUSE expr
//          | PITCH expr
// Returns the index of a GOSUB or ON ... GOSUB statement.
std::optional<size_t> Parser::statement()
{
    Token token = m_lexer->next();
    if (token.kind == Tok::Let) {
        token = m_lexer->next();
        if (token.kind != Tok::Name)
            syntaxError(SyntaxId::ExpectedAfter, Noun::Name, Tok::Let);
    }
    switch (token.kind) {
    case Tok::Name: classic() ? classicAssignment(token.text) : assignment(token.text); break;
    case Tok::Print: classic() ? classicPrint() : printStatement(); break;
    case Tok::Input: classic() ? classicInput() : inputStatement(); break;
    case Tok::Line: lineInput(); break;
    case Tok::Dim: dimStatement(); break;
    case Tok::Read: readStatement(); break;
    case Tok::Data: dataStatement(token.text); break;
    case Tok::Restore: restoreStatement(); break;
    case Tok::Def: defStatement(); break;
    case Tok::While: emit(Op::While).number = numberExpr(); break;
    case Tok::Wend: emit(Op::Wend); break;
    case Tok::Stop: emit(Op::Stop); break;
    case Tok::Cls: emit(Op::Cls); break;
    case Tok::Swap: swapStatement(); break;
    case Tok::Erase: eraseStatement(); break;
    case Tok::Option: optionBase(); break;
    case Tok::Goto: {
        const int target = lineNumber();
        emit(Op::Goto).targetLines = {target};
        break;
    }
    case Tok::Gosub: return gosub(Op::Gosub);
    case Tok::On: {
        const size_t before = m_program.statements.size();
        onStatement();
        if (m_program.statements[before].op == Op::OnGosub)
            return before;
        break;
    }
    case Tok::Return: emit(Op::Return); break;
    case Tok::For: forStatement(); break;
    case Tok::Next: nextStatement(); break;
    case Tok::EndKw: emit(Op::End); break;
    case Tok::Clear:
        emit(Op::Clear);
        if (classic())
            memorySizes();
        break;
    case Tok::Randomize: {
        Statement& s = emit(Op::Randomize);
        if (classic() && !endsStatement(m_lexer->peek().kind))
            s.number = numberExpr(); // the seed
        break;
    }
    case Tok::Sound: soundStatement(); break;
    case Tok::Beep: emit(Op::Beep); break;
    case Tok::Click: emit(Op::Click).number = numberExpr(); break;
    case Tok::Pause: emit(Op::Pause).number = numberExpr(); break;
    case Tok::Pitch: emit(Op::Pitch).number = numberExpr(); break;
    case Tok::Then: syntaxError(SyntaxId::WithoutIf, Tok::Then);
    default: syntaxError(SyntaxId::ExpectedFound, Noun::Statement, token.kind);
    }
    return std::nullopt;
}

// assignment: [LET] name "=" expr
void Parser::assignment(const std::string& name)
{
    if (findBuiltin(name))
        syntaxError(SyntaxId::BuiltinFunction, name);
    m_lexer->expect(Tok::Eq);
    const int slot = variable(name);
    Expr value = expression();
    const Type type = name.back() == '$' ? Type::String : Type::Number;
    if (value.type() != type)
        fail(m_line, ErrorId::TypeMismatch);
    Statement& s = emit(type == Type::Number ? Op::LetNumber : Op::LetString);
    s.slot = slot;
    s.number = std::move(value.number);
    s.text = std::move(value.text);
}

// line-number: digits, 1 to 99999
int Parser::lineNumber()
{
    const Token& t = m_lexer->peek();
    if (t.kind != Tok::Number || t.number < 1 || t.number > 99999 || t.number != static_cast<int>(t.number))
        syntaxError(SyntaxId::Expected, Noun::LineNumber);
    return static_cast<int>(m_lexer->next().number);
}

// if-stmt: IF expr THEN branch [ELSE branch]
void Parser::ifStatement()
{
    Nesting nesting(m_ifDepth, m_line, ErrorId::IfTooDeep);
    m_lexer->next();
    NumPtr condition = numberExpr();
    // Classic: IF cond GOTO n, as IF cond THEN n.
    const bool jump = classic() && m_lexer->peek().kind == Tok::Goto;
    if (!jump)
        m_lexer->expect(Tok::Then);
    const size_t test = m_program.statements.size();
    emit(Op::JumpUnless).number = std::move(condition);
    if (jump) {
        m_lexer->next();
        if (m_lexer->peek().kind != Tok::Number)
            syntaxError(SyntaxId::Expected, Noun::LineNumber);
    }
    branch();
    if (m_lexer->accept(Tok::Else)) {
        m_lineExits.push_back(m_program.statements.size());
        emit(Op::Goto);
        m_program.statements[test].target = static_cast<std::uint32_t>(m_program.statements.size());
        branch();
    } else {
        m_program.statements[test].target = static_cast<std::uint32_t>(m_program.statements.size());
    }
}

// branch: line-number | statements
void Parser::branch()
{
    if (m_lexer->peek().kind == Tok::Number) {
        const int target = lineNumber();
        emit(Op::Goto).targetLines = {target};
        const Tok t = m_lexer->peek().kind;
        if (t != Tok::End && t != Tok::Else)
            syntaxError(SyntaxId::Expected, Noun::ElseOrEndOfLine);
        return;
    }
    statements();
}

// print-stmt: PRINT [expr {(";" | ",") expr} [";" | ","]]
void Parser::printStatement()
{
    std::vector<PrintItem> items;
    while (!endsStatement(m_lexer->peek().kind)) {
        Expr e = expression();
        PrintItem item{std::move(e.number), std::move(e.text), 0};
        if (m_lexer->accept(Tok::Semicolon))
            item.mode = 1;
        else if (m_lexer->accept(Tok::Comma))
            item.mode = 2;
        const bool more = item.mode != 0;
        items.push_back(std::move(item));
        if (!more)
            break;
    }
    if (items.empty())
        items.push_back({nullptr, stringConstant({}), 0});
    emit(Op::Print).items = std::move(items);
}

// input-stmt: INPUT [";" | ","] name {"," name}
void Parser::inputStatement()
{
    std::uint8_t mode = 0;
    if (m_lexer->accept(Tok::Semicolon))
        mode = 1;
    else if (m_lexer->accept(Tok::Comma))
        mode = 2;
    std::vector<InputTarget> targets;
    do {
        const Token& t = m_lexer->peek();
        if (t.kind != Tok::Name)
            syntaxError(SyntaxId::Expected, Noun::Variable);
        const std::string name = m_lexer->next().text;
        if (findBuiltin(name))
            syntaxError(SyntaxId::BuiltinFunction, name);
        targets.push_back({name.back() == '$' ? Type::String : Type::Number, variable(name), {}});
    } while (m_lexer->accept(Tok::Comma));
    Statement& s = emit(Op::Input);
    s.mode = mode;
    s.inputs = std::move(targets);
}

// gosub-stmt: GOSUB line-number
size_t Parser::gosub(Op op)
{
    const int target = lineNumber();
    Statement& s = emit(op);
    s.targetLines = {target};
    s.code = ++m_ordinal;
    return m_program.statements.size() - 1;
}

// on-stmt: ON expr (GOTO | GOSUB) line-number {"," line-number}
void Parser::onStatement()
{
    NumPtr selector = numberExpr();
    Op op;
    if (m_lexer->accept(Tok::Goto))
        op = Op::OnGoto;
    else if (m_lexer->accept(Tok::Gosub))
        op = Op::OnGosub;
    else
        syntaxError(SyntaxId::Expected, Noun::GotoOrGosub);
    std::vector<int> lines;
    do
        lines.push_back(lineNumber());
    while (m_lexer->accept(Tok::Comma));
    Statement& s = emit(op);
    s.number = std::move(selector);
    s.targetLines = std::move(lines);
    if (op == Op::OnGosub)
        s.code = ++m_ordinal;
}

// for-stmt: FOR name "=" expr TO expr [STEP expr]
void Parser::forStatement()
{
    const Token& t = m_lexer->peek();
    if (t.kind != Tok::Name)
        syntaxError(SyntaxId::ExpectedAfter, Noun::Variable, Tok::For);
    const std::string name = m_lexer->next().text;
    if (name.back() == '$')
        fail(m_line, ErrorId::TypeMismatch);
    if (findBuiltin(name, m_dialect))
        syntaxError(SyntaxId::BuiltinFunction, name);
    const int slot = variable(name);
    m_lexer->expect(Tok::Eq);
    NumPtr start = numberExpr();
    m_lexer->expect(Tok::To);
    NumPtr limit = numberExpr();
    NumPtr step = m_lexer->accept(Tok::Step) ? numberExpr() : nullptr;
    if (name.back() == '%') {
        // An integer counter counts in whole steps to a whole limit.
        auto whole = [this](NumPtr& n) { n = wholeNumber(Expr{std::move(n), nullptr, 1}).number; };
        whole(start);
        whole(limit);
        if (step)
            whole(step);
    }
    Statement& s = emit(Op::For);
    s.slot = slot;
    s.number = std::move(start);
    s.limit = std::move(limit);
    s.step = std::move(step);
}

// next-stmt: NEXT [name]
void Parser::nextStatement()
{
    // Classic: NEXT j, i closes j's loop, then i's.
    do {
        int slot = -1;
        if (m_lexer->peek().kind == Tok::Name) {
            const std::string name = m_lexer->next().text;
            if (name.back() == '$')
                fail(m_line, ErrorId::TypeMismatch);
            slot = variable(name);
        }
        emit(Op::Next).slot = slot;
    } while (classic() && m_lexer->accept(Tok::Comma));
}

// sound-stmt: SOUND expr ["," expr ["," expr ["," expr]]] "," expr "," expr
void Parser::soundStatement()
{
    std::vector<NumPtr> args;
    do
        args.push_back(numberExpr());
    while (m_lexer->accept(Tok::Comma));
    if (args.size() < 3 || args.size() > kNoteLimit + 2)
        syntaxError(SyntaxId::SoundArguments);
    emit(Op::Sound).arguments = std::move(args);
}

} // namespace tavena::basic
