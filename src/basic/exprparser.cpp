#include "basic/errors.h"
#include "basic/parser.h"

#include <algorithm>

namespace tavena::basic {
namespace {

constexpr int kDeepestNesting = 100;
// Longer chains of operators than this are no program anyone writes, and running one would
// recurse as deep as it is long.
constexpr int kTallestExpression = 1000;

bool isComparison(Tok t)
{
    return t == Tok::Eq || t == Tok::Ne || t == Tok::Lt || t == Tok::Gt || t == Tok::Le || t == Tok::Ge;
}

} // namespace

Parser::Nesting::Nesting(int& depth, int line, ErrorId tooDeep)
    : m_depth(depth)
{
    if (++m_depth > kDeepestNesting) {
        --m_depth;
        fail(line, tooDeep);
    }
}

int Parser::heightOver(int a, int b) const
{
    const int height = std::max(a, b) + 1;
    if (height > kTallestExpression)
        fail(m_line, ErrorId::TooLong);
    return height;
}

NumPtr Parser::asNumber(Expr e) const
{
    if (e.type() != Type::Number)
        fail(m_line, ErrorId::TypeMismatch);
    return std::move(e.number);
}

NumPtr Parser::numberExpr()
{
    return asNumber(expression());
}

StrPtr Parser::stringExpr()
{
    Expr e = expression();
    if (e.type() != Type::String)
        fail(m_line, ErrorId::TypeMismatch);
    return std::move(e.text);
}

int Parser::variable(const std::string& name)
{
    const bool isString = name.back() == '$';
    auto& slots = isString ? m_stringSlots : m_numberSlots;
    auto& names = isString ? m_program.stringNames : m_program.numberNames;
    const auto [it, added] = slots.try_emplace(name, static_cast<int>(names.size()));
    if (added)
        names.push_back(name);
    return it->second;
}

// expr: and-expr {OR and-expr}
Parser::Expr Parser::expression()
{
    Nesting nesting(m_depth, m_line, ErrorId::TooComplex);
    return orExpr();
}

Parser::Expr Parser::orExpr()
{
    Expr left = andExpr();
    while (m_lexer->accept(Tok::Or)) {
        const int h = left.height;
        NumPtr l = asNumber(std::move(left));
        Expr right = andExpr();
        const int height = heightOver(h, right.height);
        left = Expr{numberOperation(Tok::Or, std::move(l), asNumber(std::move(right))), nullptr, height};
    }
    return left;
}

// and-expr: not-expr {AND not-expr}
Parser::Expr Parser::andExpr()
{
    Expr left = notExpr();
    while (m_lexer->accept(Tok::And)) {
        const int h = left.height;
        NumPtr l = asNumber(std::move(left));
        Expr right = notExpr();
        const int height = heightOver(h, right.height);
        left = Expr{numberOperation(Tok::And, std::move(l), asNumber(std::move(right))), nullptr, height};
    }
    return left;
}

// not-expr: NOT not-expr | comparison
Parser::Expr Parser::notExpr()
{
    if (m_lexer->accept(Tok::Not)) {
        Nesting nesting(m_depth, m_line, ErrorId::TooComplex);
        Expr operand = notExpr();
        const int height = heightOver(operand.height);
        return Expr{bitwiseNot(asNumber(std::move(operand))), nullptr, height};
    }
    return comparison();
}

// comparison: sum {("=" | "<>" | "<" | ">" | "<=" | ">=") sum}
Parser::Expr Parser::comparison()
{
    Expr left = sum();
    while (isComparison(m_lexer->peek().kind)) {
        const Tok op = m_lexer->next().kind;
        Expr right = sum();
        if (left.type() != right.type())
            fail(m_line, ErrorId::TypeMismatch);
        const int height = heightOver(left.height, right.height);
        left = Expr{left.type() == Type::Number
                        ? numberOperation(op, std::move(left.number), std::move(right.number))
                        : stringComparison(op, std::move(left.text), std::move(right.text)),
                    nullptr, height};
    }
    return left;
}

// sum: product {("+" | "-") product}; "+" also joins two strings
Parser::Expr Parser::sum()
{
    Expr left = product();
    while (m_lexer->peek().kind == Tok::Plus || m_lexer->peek().kind == Tok::Minus) {
        const Tok op = m_lexer->next().kind;
        Expr right = product();
        if (left.type() != right.type() || (left.type() == Type::String && op == Tok::Minus))
            fail(m_line, ErrorId::TypeMismatch);
        left.height = heightOver(left.height, right.height);
        if (left.type() == Type::String)
            left.text = concatenation(std::move(left.text), std::move(right.text), m_program.scratchCount++);
        else
            left.number = numberOperation(op, std::move(left.number), std::move(right.number));
    }
    return left;
}

// product: unary {("*" | "/" | MOD) unary}
Parser::Expr Parser::product()
{
    if (classic())
        return classicProduct();
    Expr left = unary();
    for (Tok op = m_lexer->peek().kind; op == Tok::Star || op == Tok::Slash || op == Tok::Mod;
         op = m_lexer->peek().kind) {
        m_lexer->next();
        const int h = left.height;
        NumPtr l = asNumber(std::move(left));
        Expr right = unary();
        const int height = heightOver(h, right.height);
        left = Expr{numberOperation(op, std::move(l), asNumber(std::move(right))), nullptr, height};
    }
    return left;
}

// The classic order: MOD binds looser than "\\", which binds looser than "*" and "/".
// classic-product: int-quotient {MOD int-quotient}
Parser::Expr Parser::classicProduct()
{
    Expr left = intQuotient();
    while (m_lexer->accept(Tok::Mod)) {
        NumPtr l = asNumber(std::move(left));
        left = Expr{numberOperation(Tok::Mod, std::move(l), asNumber(intQuotient())), nullptr};
    }
    return left;
}

// int-quotient: factors {"\\" factors}
Parser::Expr Parser::intQuotient()
{
    Expr left = factors();
    while (m_lexer->accept(Tok::Backslash)) {
        NumPtr l = asNumber(std::move(left));
        left = Expr{numberOperation(Tok::Backslash, std::move(l), asNumber(factors())), nullptr};
    }
    return left;
}

// factors: unary {("*" | "/") unary}
Parser::Expr Parser::factors()
{
    Expr left = unary();
    for (Tok op = m_lexer->peek().kind; op == Tok::Star || op == Tok::Slash; op = m_lexer->peek().kind) {
        m_lexer->next();
        NumPtr l = asNumber(std::move(left));
        left = Expr{numberOperation(op, std::move(l), asNumber(unary())), nullptr};
    }
    return left;
}

// unary: ("-" | "+") unary | power
Parser::Expr Parser::unary()
{
    const Tok op = m_lexer->peek().kind;
    if (op != Tok::Minus && op != Tok::Plus)
        return power();
    m_lexer->next();
    Nesting nesting(m_depth, m_line, ErrorId::TooComplex);
    Expr e = unary();
    const int height = heightOver(e.height);
    NumPtr operand = asNumber(std::move(e));
    return Expr{op == Tok::Minus ? negation(std::move(operand)) : std::move(operand), nullptr, height};
}

// power: primary {"^" ["-" | "+"] primary}
Parser::Expr Parser::power()
{
    Expr left = primary();
    while (m_lexer->accept(Tok::Caret)) {
        const int h = left.height;
        NumPtr l = asNumber(std::move(left));
        const bool negative = m_lexer->accept(Tok::Minus);
        if (!negative)
            m_lexer->accept(Tok::Plus);
        Expr right = primary();
        const int height = heightOver(h, right.height + (negative ? 1 : 0));
        NumPtr r = asNumber(std::move(right));
        if (negative)
            r = negation(std::move(r));
        left = Expr{numberOperation(Tok::Caret, std::move(l), std::move(r)), nullptr, height};
    }
    return left;
}

// primary: number | string | name | function | "(" expr ")"
Parser::Expr Parser::primary()
{
    Token t = m_lexer->next();
    switch (t.kind) {
    case Tok::Number: return Expr{numberConstant(t.number), nullptr};
    case Tok::String: return Expr{nullptr, stringConstant(std::move(t.text))};
    case Tok::Fn:
        if (classic())
            return userCall();
        break;
    case Tok::Name:
        if (classic()) {
            if (findBuiltin(t.text, m_dialect))
                return classicCall(t.text);
            if (m_lexer->peek().kind == Tok::LParen)
                return element(t.text);
        }
        if (const Builtin* f = findBuiltin(t.text))
            return call(*f);
        if (t.text.back() == '$')
            return Expr{nullptr, stringVariable(variable(t.text))};
        return Expr{numberVariable(variable(t.text)), nullptr};
    case Tok::LParen: {
        Expr inner = expression();
        m_lexer->expect(Tok::RParen);
        return inner;
    }
    default:
        break;
    }
    syntaxError(SyntaxId::ExpectedFound, Noun::Expression, t.kind);
}

// function: name ["(" expr {"," expr} ")"], parentheses only when it takes arguments
Parser::Expr Parser::call(const Builtin& function)
{
    CallExprs args;
    int tallest = 0;
    if (!function.params.empty()) {
        m_lexer->expect(Tok::LParen);
        for (size_t i = 0; i < function.params.size(); ++i) {
            if (i > 0)
                m_lexer->expect(Tok::Comma);
            Expr arg = expression();
            tallest = std::max(tallest, arg.height);
            if (function.params[i] == 'n')
                args.numbers.push_back(asNumber(std::move(arg)));
            else if (arg.type() == Type::String)
                args.strings.push_back(std::move(arg.text));
            else
                fail(m_line, ErrorId::TypeMismatch);
        }
        m_lexer->expect(Tok::RParen);
    }
    const int height = heightOver(tallest);
    if (function.result() == Type::Number)
        return Expr{numberCall(function, std::move(args)), nullptr, height};
    return Expr{nullptr, stringCall(function, std::move(args), m_program.scratchCount++), height};
}

} // namespace tavena::basic
