#include "basic/expr.h"

#include "basic/errors.h"
#include "runtime/functions.h"

#include <cmath>
#include <type_traits>

namespace tavena::basic {
namespace {

constexpr size_t kLongestString = 65535;

double truth(bool b) { return b ? -1.0 : 0.0; }

class NumberConstant : public NumExpr {
public:
    explicit NumberConstant(double v) : m_value(v) {}
    double eval(RunContext&) const override { return m_value; }

private:
    double m_value;
};

class NumberVariable : public NumExpr {
public:
    explicit NumberVariable(int slot) : m_slot(static_cast<size_t>(slot)) {}
    double eval(RunContext& ctx) const override { return ctx.vars.numbers[m_slot]; }

private:
    size_t m_slot;
};

class Negation : public NumExpr {
public:
    explicit Negation(NumPtr operand) : m_operand(std::move(operand)) {}
    double eval(RunContext& ctx) const override { return -m_operand->eval(ctx); }

private:
    NumPtr m_operand;
};

class BitwiseNot : public NumExpr {
public:
    explicit BitwiseNot(NumPtr operand) : m_operand(std::move(operand)) {}
    double eval(RunContext& ctx) const override { return static_cast<double>(~truncate(m_operand->eval(ctx))); }

private:
    NumPtr m_operand;
};

// One class per operator, so that the operator is chosen when the listing is parsed.
template <class Op>
class NumberBinary : public NumExpr {
public:
    NumberBinary(NumPtr l, NumPtr r) : m_left(std::move(l)), m_right(std::move(r)) {}
    double eval(RunContext& ctx) const override
    {
        const double l = m_left->eval(ctx);
        return Op::apply(l, m_right->eval(ctx));
    }

private:
    NumPtr m_left, m_right;
};

template <class Op>
class StringBinary : public NumExpr {
public:
    StringBinary(StrPtr l, StrPtr r) : m_left(std::move(l)), m_right(std::move(r)) {}
    double eval(RunContext& ctx) const override
    {
        const std::string& l = m_left->eval(ctx);
        return Op::apply(l.compare(m_right->eval(ctx)), 0);
    }

private:
    StrPtr m_left, m_right;
};

struct Add { static double apply(double a, double b) { return a + b; } };
struct Sub { static double apply(double a, double b) { return a - b; } };
struct Mul { static double apply(double a, double b) { return a * b; } };
struct Div {
    static double apply(double a, double b)
    {
        if (b == 0)
            failHere(ErrorId::DivisionByZero);
        return a / b;
    }
};
struct Mod {
    static double apply(double a, double b)
    {
        const std::int64_t d = truncate(b);
        if (d == 0)
            failHere(ErrorId::DivisionByZero);
        return d == -1 ? 0.0 : static_cast<double>(truncate(a) % d);
    }
};
// Classic "\\": the quotient of the rounded operands, truncated toward zero.
struct IntDiv {
    static double apply(double a, double b)
    {
        const std::int64_t d = truncate(std::round(b));
        if (d == 0)
            failHere(ErrorId::DivisionByZero);
        return d == -1 ? -static_cast<double>(truncate(std::round(a)))
                       : static_cast<double>(truncate(std::round(a)) / d);
    }
};
struct Pow { static double apply(double a, double b) { return std::pow(a, b); } };
struct And { static double apply(double a, double b) { return static_cast<double>(truncate(a) & truncate(b)); } };
struct Or { static double apply(double a, double b) { return static_cast<double>(truncate(a) | truncate(b)); } };
struct Eq { template <class T> static double apply(T a, T b) { return truth(a == b); } };
struct Ne { template <class T> static double apply(T a, T b) { return truth(a != b); } };
struct Lt { template <class T> static double apply(T a, T b) { return truth(a < b); } };
struct Gt { template <class T> static double apply(T a, T b) { return truth(a > b); } };
struct Le { template <class T> static double apply(T a, T b) { return truth(a <= b); } };
struct Ge { template <class T> static double apply(T a, T b) { return truth(a >= b); } };

template <template <class> class Node, class Ptr>
NumPtr byOperator(Tok op, Ptr l, Ptr r)
{
    switch (op) {
    case Tok::Eq: return std::make_unique<Node<Eq>>(std::move(l), std::move(r));
    case Tok::Ne: return std::make_unique<Node<Ne>>(std::move(l), std::move(r));
    case Tok::Lt: return std::make_unique<Node<Lt>>(std::move(l), std::move(r));
    case Tok::Gt: return std::make_unique<Node<Gt>>(std::move(l), std::move(r));
    case Tok::Le: return std::make_unique<Node<Le>>(std::move(l), std::move(r));
    case Tok::Ge: return std::make_unique<Node<Ge>>(std::move(l), std::move(r));
    default: break;
    }
    if constexpr (std::is_same_v<Ptr, NumPtr>) {
        switch (op) {
        case Tok::Plus: return std::make_unique<Node<Add>>(std::move(l), std::move(r));
        case Tok::Minus: return std::make_unique<Node<Sub>>(std::move(l), std::move(r));
        case Tok::Star: return std::make_unique<Node<Mul>>(std::move(l), std::move(r));
        case Tok::Slash: return std::make_unique<Node<Div>>(std::move(l), std::move(r));
        case Tok::Mod: return std::make_unique<Node<Mod>>(std::move(l), std::move(r));
        case Tok::Backslash: return std::make_unique<Node<IntDiv>>(std::move(l), std::move(r));
        case Tok::Caret: return std::make_unique<Node<Pow>>(std::move(l), std::move(r));
        case Tok::And: return std::make_unique<Node<And>>(std::move(l), std::move(r));
        case Tok::Or: return std::make_unique<Node<Or>>(std::move(l), std::move(r));
        default: break;
        }
    }
    return nullptr;
}

// Evaluates the arguments into a CallArgs, numbers and strings each in their own order.
CallArgs evalArgs(RunContext& ctx, const CallExprs& args)
{
    CallArgs values;
    for (size_t i = 0; i < args.numbers.size(); ++i)
        values.n[i] = args.numbers[i]->eval(ctx);
    for (size_t i = 0; i < args.strings.size(); ++i)
        values.s[i] = &args.strings[i]->eval(ctx);
    return values;
}

class NumberCall : public NumExpr {
public:
    NumberCall(const Builtin& f, CallExprs args) : m_impl(f.number), m_args(std::move(args)) {}
    double eval(RunContext& ctx) const override { return m_impl(ctx, evalArgs(ctx, m_args)); }

private:
    NumberImpl m_impl;
    CallExprs m_args;
};

class StringConstant : public StrExpr {
public:
    explicit StringConstant(std::string v) : m_value(std::move(v)) {}
    const std::string& eval(RunContext&) const override { return m_value; }

private:
    std::string m_value;
};

class StringVariable : public StrExpr {
public:
    explicit StringVariable(int slot) : m_slot(static_cast<size_t>(slot)) {}
    const std::string& eval(RunContext& ctx) const override { return ctx.vars.strings[m_slot]; }

private:
    size_t m_slot;
};

class Concatenation : public StrExpr {
public:
    Concatenation(StrPtr l, StrPtr r, int scratch)
        : m_left(std::move(l)), m_right(std::move(r)), m_scratch(static_cast<size_t>(scratch)) {}
    const std::string& eval(RunContext& ctx) const override
    {
        std::string& out = ctx.scratch[m_scratch];
        out = m_left->eval(ctx);
        const std::string& right = m_right->eval(ctx);
        // A string doubled in a loop would take all memory before anything else went wrong.
        if (out.size() + right.size() > kLongestString)
            failHere(ErrorId::StringTooLong);
        out += right;
        return out;
    }

private:
    StrPtr m_left, m_right;
    size_t m_scratch;
};

class StringCall : public StrExpr {
public:
    StringCall(const Builtin& f, CallExprs args, int scratch)
        : m_impl(f.string), m_args(std::move(args)), m_scratch(static_cast<size_t>(scratch)) {}
    const std::string& eval(RunContext& ctx) const override
    {
        std::string& out = ctx.scratch[m_scratch];
        m_impl(ctx, evalArgs(ctx, m_args), out);
        return out;
    }

private:
    StringImpl m_impl;
    CallExprs m_args;
    size_t m_scratch;
};

} // namespace

NumPtr numberConstant(double value) { return std::make_unique<NumberConstant>(value); }
NumPtr numberVariable(int slot) { return std::make_unique<NumberVariable>(slot); }
NumPtr negation(NumPtr operand) { return std::make_unique<Negation>(std::move(operand)); }
NumPtr bitwiseNot(NumPtr operand) { return std::make_unique<BitwiseNot>(std::move(operand)); }
NumPtr numberOperation(Tok op, NumPtr l, NumPtr r) { return byOperator<NumberBinary>(op, std::move(l), std::move(r)); }
NumPtr stringComparison(Tok op, StrPtr l, StrPtr r) { return byOperator<StringBinary>(op, std::move(l), std::move(r)); }
NumPtr numberCall(const Builtin& function, CallExprs args)
{
    return std::make_unique<NumberCall>(function, std::move(args));
}

StrPtr stringConstant(std::string value) { return std::make_unique<StringConstant>(std::move(value)); }
StrPtr stringVariable(int slot) { return std::make_unique<StringVariable>(slot); }
StrPtr concatenation(StrPtr l, StrPtr r, int scratch)
{
    return std::make_unique<Concatenation>(std::move(l), std::move(r), scratch);
}
StrPtr stringCall(const Builtin& function, CallExprs args, int scratch)
{
    return std::make_unique<StringCall>(function, std::move(args), scratch);
}

} // namespace tavena::basic
