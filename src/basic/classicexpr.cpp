#include "basic/classicexpr.h"

#include "basic/errors.h"
#include "runtime/runtimeerror.h"

#include <array>
#include <cmath>

namespace tavena::basic {
namespace {

constexpr int kImplicitUpper = 10;
constexpr size_t kMostCells = 1'000'000;
// User functions calling each other deeper than this would exhaust the stack.
constexpr int kDeepestCall = 200;

[[noreturn]] void outOfRange()
{
    throw RuntimeError(message(ErrorId::SubscriptOutOfRange, {}));
}

template <class T>
T& cell(Array<T>& array, RunContext& ctx, const std::vector<NumPtr>& indices)
{
    std::array<double, kMostSubscripts> at{};
    for (size_t i = 0; i < indices.size(); ++i)
        at[i] = std::round(indices[i]->eval(ctx));
    if (array.upper.empty())
        dimension(array, std::vector<int>(indices.size(), kImplicitUpper), {});
    if (indices.size() != array.upper.size())
        outOfRange();
    size_t offset = 0;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (!(at[i] >= 0 && at[i] <= array.upper[i]))
            outOfRange();
        offset = offset * static_cast<size_t>(array.upper[i] + 1) + static_cast<size_t>(at[i]);
    }
    return array.cells[offset];
}

class NumberElement : public NumExpr {
public:
    NumberElement(int slot, std::vector<NumPtr> indices) : m_slot(slot), m_indices(std::move(indices)) {}
    double eval(RunContext& ctx) const override { return numberCell(ctx, m_slot, m_indices); }

private:
    int m_slot;
    std::vector<NumPtr> m_indices;
};

class StringElement : public StrExpr {
public:
    StringElement(int slot, std::vector<NumPtr> indices) : m_slot(slot), m_indices(std::move(indices)) {}
    const std::string& eval(RunContext& ctx) const override { return stringCell(ctx, m_slot, m_indices); }

private:
    int m_slot;
    std::vector<NumPtr> m_indices;
};

// Runs a user function: the arguments are worked out first, then the parameters take them
// while the body runs and get their own values back afterwards.
class UserCall {
public:
    UserCall(const UserFunction& f, CallExprs args) : m_function(f), m_args(std::move(args)) {}

    template <class Body>
    auto run(RunContext& ctx, const Body& body) const
    {
        if (ctx.functionDepth >= kDeepestCall)
            throw RuntimeError(message(ErrorId::TooComplex, {}));
        std::vector<double> numbers;
        std::vector<std::string> strings;
        for (const NumPtr& n : m_args.numbers)
            numbers.push_back(n->eval(ctx));
        for (const StrPtr& s : m_args.strings)
            strings.push_back(s->eval(ctx));

        Variables& vars = ctx.vars;
        std::vector<double> savedNumbers;
        std::vector<std::string> savedStrings;
        size_t n = 0, s = 0;
        for (const InputTarget& p : m_function.params) {
            const auto slot = static_cast<size_t>(p.slot);
            if (p.type == Type::Number) {
                savedNumbers.push_back(vars.numbers[slot]);
                vars.numbers[slot] = numbers[n++];
            } else {
                savedStrings.push_back(vars.strings[slot]);
                vars.strings[slot] = std::move(strings[s++]);
            }
        }
        auto restore = [&] {
            size_t rn = 0, rs = 0;
            for (const InputTarget& p : m_function.params) {
                const auto slot = static_cast<size_t>(p.slot);
                if (p.type == Type::Number)
                    vars.numbers[slot] = savedNumbers[rn++];
                else
                    vars.strings[slot] = std::move(savedStrings[rs++]);
            }
            --ctx.functionDepth;
        };
        ++ctx.functionDepth;
        try {
            auto result = body(ctx);
            restore();
            return result;
        } catch (...) {
            restore();
            throw;
        }
    }

    const UserFunction& function() const { return m_function; }

private:
    const UserFunction& m_function;
    CallExprs m_args;
};

class UserNumberCall : public NumExpr {
public:
    explicit UserNumberCall(UserCall call) : m_call(std::move(call)) {}
    double eval(RunContext& ctx) const override
    {
        return m_call.run(ctx, [this](RunContext& c) { return m_call.function().number->eval(c); });
    }

private:
    UserCall m_call;
};

class UserStringCall : public StrExpr {
public:
    UserStringCall(UserCall call, int scratch) : m_call(std::move(call)), m_scratch(static_cast<size_t>(scratch)) {}
    const std::string& eval(RunContext& ctx) const override
    {
        // Copied before the parameters get their values back: the body may be one of them.
        std::string value = m_call.run(ctx, [this](RunContext& c) { return m_call.function().text->eval(c); });
        std::string& out = ctx.scratch[m_scratch];
        out = std::move(value);
        return out;
    }

private:
    UserCall m_call;
    size_t m_scratch;
};

} // namespace

template <class T>
void dimension(Array<T>& array, const std::vector<int>& upper, const std::string& name)
{
    if (!array.upper.empty())
        throw RuntimeError(message(ErrorId::ArrayDimensionedTwice, name));
    size_t cells = 1;
    for (int u : upper) {
        if (u < 0)
            throw RuntimeError(message(ErrorId::IllegalFunctionCall, {}));
        cells *= static_cast<size_t>(u) + 1;
        if (cells > kMostCells)
            throw RuntimeError(message(ErrorId::ArrayTooLarge, {}));
    }
    array.upper = upper;
    array.cells.assign(cells, T());
}

template void dimension(Array<double>&, const std::vector<int>&, const std::string&);
template void dimension(Array<std::string>&, const std::vector<int>&, const std::string&);

double& numberCell(RunContext& ctx, int slot, const std::vector<NumPtr>& indices)
{
    return cell(ctx.vars.numberArrays[static_cast<size_t>(slot)], ctx, indices);
}

std::string& stringCell(RunContext& ctx, int slot, const std::vector<NumPtr>& indices)
{
    return cell(ctx.vars.stringArrays[static_cast<size_t>(slot)], ctx, indices);
}

NumPtr numberElement(int slot, std::vector<NumPtr> indices)
{
    return std::make_unique<NumberElement>(slot, std::move(indices));
}

StrPtr stringElement(int slot, std::vector<NumPtr> indices)
{
    return std::make_unique<StringElement>(slot, std::move(indices));
}

NumPtr userNumberCall(const UserFunction& function, CallExprs args)
{
    return std::make_unique<UserNumberCall>(UserCall(function, std::move(args)));
}

StrPtr userStringCall(const UserFunction& function, CallExprs args, int scratch)
{
    return std::make_unique<UserStringCall>(UserCall(function, std::move(args)), scratch);
}

} // namespace tavena::basic
