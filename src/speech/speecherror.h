#pragma once
// A speech engine call that failed, with the engine's own text.

#include <stdexcept>
#include <string>

namespace tavena {

class SpeechError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavena
