#pragma once
// The built-in functions: name, parameters, result and implementation, in one table.

#include "basic/dialect.h"
#include "basic/values.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tavena::basic {

// Arguments in order of their kind: the numbers in n, the strings in s.
struct CallArgs {
    std::array<double, 2> n{};
    std::array<const std::string*, 2> s{};
};

using NumberImpl = double (*)(RunContext&, const CallArgs&);
using StringImpl = void (*)(RunContext&, const CallArgs&, std::string& out);

struct Builtin {
    std::string_view name;   // lower case, "$" for a string result
    std::string_view params; // one letter per parameter: 'n' number, 's' string
    NumberImpl number;       // set for a number result
    StringImpl string;       // set for a string result

    Type result() const { return number ? Type::Number : Type::String; }
};

// The first function of this lower-case name in the dialect, or null. The classic dialect
// has functions of one name with different parameters.
const Builtin* findBuiltin(std::string_view name, Dialect dialect = Dialect::Tavena);

// The function of this name whose parameters are argTypes ('n' and 's' letters), or null.
const Builtin* findOverload(std::string_view name, std::string_view argTypes, Dialect dialect);

// The length of the longest classic function name that text starts with (any case), or 0.
size_t classicBuiltinAt(std::string_view text);

// The classic dialect's table (classicfunctions.cpp).
std::span<const Builtin> classicBuiltins();

} // namespace tavena::basic
