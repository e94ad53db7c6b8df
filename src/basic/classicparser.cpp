// The classic dialect's side of the parser: reading a line with or without keywords run into
// names, arrays, function calls with optional arguments, and what is resolved at the end.

#include "basic/classicexpr.h"
#include "basic/errors.h"
#include "basic/parser.h"

#include <algorithm>
#include <exception>

namespace tavena::basic {
namespace {

// A function's body is evaluated once for each call the function makes of itself.
constexpr int kTallestFunctionBody = 100;

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

Parser::Mark Parser::mark() const
{
    return {m_program.statements.size(), m_lineStarts.size(), m_trailingGosubs.size(), m_program.data.size(),
            m_functionUses.size()};
}

void Parser::rollback(const Mark& m)
{
    auto cut = [](auto& v, size_t n) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(n), v.end()); };
    cut(m_program.statements, m.statements);
    cut(m_lineStarts, m.lineStarts);
    cut(m_trailingGosubs, m.trailingGosubs);
    cut(m_program.data, m.data);
    cut(m_functionUses, m.functionUses);
}

// A line is read the preferred way, and when that fails the other way; when both fail, the
// error of the preferred way is the one reported.
void Parser::classicLine(const ListingLine& line)
{
    m_dataStarts.emplace_back(line.number, m_program.data.size());
    const Mark start = mark();
    std::exception_ptr first;
    try {
        lineWith(line, m_preferCrunched);
        return;
    } catch (const RuntimeError&) {
        first = std::current_exception();
    }
    rollback(start);
    try {
        lineWith(line, !m_preferCrunched);
        ++m_fallbacks;
        return;
    } catch (const RuntimeError&) {
        rollback(start);
    }
    std::rethrow_exception(first);
}

// assignment: [LET] name ["(" subscripts ")"] "=" expr | mid-assignment
void Parser::classicAssignment(const std::string& name)
{
    if (name == "mid$" && m_lexer->peek().kind == Tok::LParen)
        return midAssignment();
    if (screenSetting(name))
        return;
    if (m_lexer->peek().kind != Tok::LParen && !name.ends_with('%')) {
        if (findBuiltin(name, m_dialect))
            syntaxError(SyntaxId::BuiltinFunction, name);
        return assignment(name);
    }
    InputTarget cell = target(name);
    m_lexer->expect(Tok::Eq);
    Expr value = expression();
    if (value.type() != cell.type)
        fail(m_line, ErrorId::TypeMismatch);
    if (cell.whole)
        value = wholeNumber(std::move(value));
    const bool plain = cell.indices.empty();
    Statement& s = emit(cell.type == Type::String ? Op::LetStringElement
                        : plain                   ? Op::LetNumber
                                                  : Op::LetNumberElement);
    s.slot = cell.slot;
    s.arguments = std::move(cell.indices);
    s.number = std::move(value.number);
    s.text = std::move(value.text);
}

// An integer variable keeps its value rounded, as CINT gives it.
Parser::Expr Parser::wholeNumber(Expr value)
{
    CallExprs args;
    args.numbers.push_back(std::move(value.number));
    return Expr{numberCall(*findOverload("cint", "n", Dialect::Classic), std::move(args)), nullptr,
                heightOver(value.height)};
}

// target: name ["(" subscripts ")"], a variable that a statement fills
InputTarget Parser::target(const std::string& name, int* tallest)
{
    if (findBuiltin(name, m_dialect))
        syntaxError(SyntaxId::BuiltinFunction, name);
    const Type type = name.back() == '$' ? Type::String : Type::Number;
    const bool whole = name.back() == '%';
    if (m_lexer->peek().kind != Tok::LParen)
        return {type, variable(name), {}, whole};
    const int slot = arraySlot(name);
    return {type, slot, subscripts(tallest), whole};
}

// subscripts: "(" expr {"," expr} ")"
std::vector<NumPtr> Parser::subscripts(int* tallest)
{
    m_lexer->expect(Tok::LParen);
    std::vector<NumPtr> indices;
    do {
        Expr index = expression();
        if (tallest)
            *tallest = std::max(*tallest, index.height);
        indices.push_back(asNumber(std::move(index)));
    } while (m_lexer->accept(Tok::Comma));
    m_lexer->expect(Tok::RParen);
    if (indices.size() > kMostSubscripts)
        syntaxError(SyntaxId::TooManySubscripts, std::to_string(kMostSubscripts));
    return indices;
}

int Parser::arraySlot(const std::string& name)
{
    const bool isString = name.back() == '$';
    auto& slots = isString ? m_stringArraySlots : m_numberArraySlots;
    auto& names = isString ? m_program.stringArrayNames : m_program.numberArrayNames;
    const auto [it, added] = slots.try_emplace(name, static_cast<int>(names.size()));
    if (added)
        names.push_back(name);
    return it->second;
}

Parser::Expr Parser::element(const std::string& name)
{
    int tallest = 0;
    InputTarget cell = target(name, &tallest);
    const int height = heightOver(tallest);
    if (cell.type == Type::Number)
        return Expr{numberElement(cell.slot, std::move(cell.indices)), nullptr, height};
    return Expr{nullptr, stringElement(cell.slot, std::move(cell.indices)), height};
}

// arguments: ["(" expr {"," expr} ")"]; returns their kinds, 'n' and 's' in order.
std::string Parser::arguments(CallExprs& args, int& tallest)
{
    std::string types;
    if (!m_lexer->accept(Tok::LParen))
        return types;
    do {
        Expr e = expression();
        tallest = std::max(tallest, e.height);
        types += e.type() == Type::Number ? 'n' : 's';
        if (e.number)
            args.numbers.push_back(std::move(e.number));
        else
            args.strings.push_back(std::move(e.text));
    } while (m_lexer->accept(Tok::Comma));
    m_lexer->expect(Tok::RParen);
    return types;
}

// classic-call: name ["(" expr {"," expr} ")"]; the arguments choose among the functions of
// that name (MID$ with two or three, RND with none or one).
Parser::Expr Parser::classicCall(const std::string& name)
{
    CallExprs args;
    int tallest = 0;
    const std::string types = arguments(args, tallest);
    const int height = heightOver(tallest);
    const Builtin* function = findOverload(name, types, m_dialect);
    if (!function) {
        for (const Builtin& b : classicBuiltins())
            if (b.name == name && b.params.size() == types.size())
                fail(m_line, ErrorId::TypeMismatch);
        if (types.empty())
            syntaxError(SyntaxId::ExpectedAfter, Tok::LParen, upper(name));
        syntaxError(SyntaxId::WrongArgumentCount, upper(name));
    }
    if (function->result() == Type::Number)
        return Expr{numberCall(*function, std::move(args)), nullptr, height};
    return Expr{nullptr, stringCall(*function, std::move(args), m_program.scratchCount++), height};
}

UserFunction& Parser::userFunction(const std::string& name)
{
    for (const auto& f : m_program.functions)
        if (f->name == name)
            return *f;
    auto& added = m_program.functions.emplace_back(std::make_unique<UserFunction>());
    added->name = name;
    return *added;
}

// user-call: FN name ["(" expr {"," expr} ")"]
Parser::Expr Parser::userCall()
{
    const Token& t = m_lexer->peek();
    if (t.kind != Tok::Name)
        syntaxError(SyntaxId::ExpectedAfter, Noun::FunctionName, Tok::Fn);
    UserFunction& function = userFunction("fn" + m_lexer->next().text);
    CallExprs args;
    int tallest = 0;
    const std::string types = arguments(args, tallest);
    const int height = heightOver(tallest);
    m_functionUses.push_back({&function, m_line, types});
    if (function.name.back() != '$')
        return Expr{userNumberCall(function, std::move(args)), nullptr, height};
    return Expr{nullptr, userStringCall(function, std::move(args), m_program.scratchCount++), height};
}

// def-stmt: DEF FN name ["(" name {"," name} ")"] "=" expr
void Parser::defStatement()
{
    m_lexer->expect(Tok::Fn);
    const Token& t = m_lexer->peek();
    if (t.kind != Tok::Name)
        syntaxError(SyntaxId::ExpectedAfter, Noun::FunctionName, Tok::Fn);
    UserFunction& function = userFunction("fn" + m_lexer->next().text);
    if (function.definedAt != 0 && function.definedAt != m_line)
        fail(m_line, ErrorId::FunctionDefinedTwice, upper(function.name));
    std::vector<InputTarget> params;
    if (m_lexer->accept(Tok::LParen)) {
        do {
            if (m_lexer->peek().kind != Tok::Name)
                syntaxError(SyntaxId::Expected, Noun::ParameterName);
            const std::string name = m_lexer->next().text;
            if (findBuiltin(name, m_dialect))
                syntaxError(SyntaxId::BuiltinFunction, name);
            params.push_back({name.back() == '$' ? Type::String : Type::Number, variable(name), {}});
        } while (m_lexer->accept(Tok::Comma));
        m_lexer->expect(Tok::RParen);
    }
    m_lexer->expect(Tok::Eq);
    Expr body = expression();
    // A function may call itself, a few hundred times deep: its body must stay short.
    if (body.height > kTallestFunctionBody)
        fail(m_line, ErrorId::TooLong);
    if ((body.type() == Type::String) != (function.name.back() == '$'))
        fail(m_line, ErrorId::TypeMismatch);
    function.params = std::move(params);
    function.number = std::move(body.number);
    function.text = std::move(body.text);
    function.definedAt = m_line;
}

// Each WEND goes back to the WHILE it closes; a WHILE whose condition fails goes on after it.
void Parser::matchWhiles()
{
    std::vector<size_t> open;
    std::vector<Statement>& code = m_program.statements;
    for (size_t pc = 0; pc < code.size(); ++pc) {
        if (code[pc].op == Op::While) {
            open.push_back(pc);
        } else if (code[pc].op == Op::Wend) {
            if (open.empty())
                fail(code[pc].line, ErrorId::WendWithoutWhile);
            code[pc].target = static_cast<std::uint32_t>(open.back());
            code[open.back()].target = static_cast<std::uint32_t>(pc + 1);
            open.pop_back();
        }
    }
    if (!open.empty())
        fail(code[open.back()].line, ErrorId::WhileWithoutWend);
}

// RESTORE n goes back to the first DATA item of line n or after it.
void Parser::resolveData()
{
    for (Statement& s : m_program.statements) {
        if (s.op != Op::Restore || s.targetLines.empty())
            continue;
        const int line = s.targetLines.front();
        startOf(line, s.line);
        const auto it = std::lower_bound(m_dataStarts.begin(), m_dataStarts.end(), line,
                                         [](const auto& start, int n) { return start.first < n; });
        s.code = static_cast<std::int32_t>(it == m_dataStarts.end() ? m_program.data.size() : it->second);
    }
}

void Parser::checkFunctions()
{
    for (const FunctionUse& use : m_functionUses) {
        const UserFunction& f = *use.function;
        if (f.definedAt == 0)
            fail(use.line, ErrorId::UndefinedFunction, upper(f.name));
        if (use.argTypes.size() != f.params.size())
            failSyntax(use.line, {SyntaxId::WrongArgumentCount, upper(f.name), {}});
        for (size_t i = 0; i < f.params.size(); ++i)
            if ((use.argTypes[i] == 's') != (f.params[i].type == Type::String))
                fail(use.line, ErrorId::TypeMismatch);
    }
}

} // namespace tavena::basic
