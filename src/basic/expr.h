#pragma once
// Expressions, typed when they are parsed: a number expression yields a double, a string
// expression a reference to bytes that stay valid until the same node runs again.

#include "basic/builtins.h"
#include "basic/keywords.h"
#include "basic/values.h"

#include <memory>
#include <string>
#include <vector>

namespace tavena::basic {

class NumExpr {
public:
    virtual ~NumExpr() = default;
    virtual double eval(RunContext& ctx) const = 0;
};

class StrExpr {
public:
    virtual ~StrExpr() = default;
    virtual const std::string& eval(RunContext& ctx) const = 0;
};

using NumPtr = std::unique_ptr<NumExpr>;
using StrPtr = std::unique_ptr<StrExpr>;

struct CallExprs {
    std::vector<NumPtr> numbers;
    std::vector<StrPtr> strings;
};

NumPtr numberConstant(double value);
NumPtr numberVariable(int slot);
NumPtr negation(NumPtr operand);
NumPtr bitwiseNot(NumPtr operand);
// + - * / MOD ^ AND OR and the six comparisons, on two numbers.
NumPtr numberOperation(Tok op, NumPtr left, NumPtr right);
// The six comparisons on two strings, byte by byte.
NumPtr stringComparison(Tok op, StrPtr left, StrPtr right);
NumPtr numberCall(const Builtin& function, CallExprs args);

StrPtr stringConstant(std::string value);
StrPtr stringVariable(int slot);
// scratch: the buffer of RunContext::scratch that this node fills.
StrPtr concatenation(StrPtr left, StrPtr right, int scratch);
StrPtr stringCall(const Builtin& function, CallExprs args, int scratch);

} // namespace tavena::basic
