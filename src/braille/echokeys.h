#pragma once
// The key-echo table: the words spoken for single characters, from "<language>.eky".

#include <array>
#include <functional>
#include <string>

namespace tavena {

struct echokeytype {
    unsigned char key = 0;
    std::string name;
};

class EchoKeys {
public:
    static constexpr size_t capacity = 256;

    // The name of the first entry for this character; empty when none names it.
    std::string name(unsigned char character) const;
    // name() as a function, for the speech service; the table must outlive it.
    std::function<std::string(unsigned char)> lookup() const;

    std::array<echokeytype, capacity> echokeys;
    size_t count = 0;
};

// Reads "code=name" lines into the table, in file order. Lines beyond the capacity are ignored;
// the returned text, empty when none were, says so once. Throws TableFileError when the file
// cannot be read, and "'x' is not a valid integer value" at a bad code, keeping the entries
// read before it.
std::string loadechokeys(const std::string& path, EchoKeys& table);

} // namespace tavena
