#pragma once
// An error that ends a run with a plain message, such as a wave missing from the bank.

#include <stdexcept>
#include <string>

namespace tavena {

class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavena
