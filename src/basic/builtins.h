#pragma once
// The built-in functions: name, parameters, result and implementation, in one table.

#include "basic/values.h"

#include <array>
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

// The function of this lower-case name, or null.
const Builtin* findBuiltin(std::string_view name);

} // namespace tavena::basic
