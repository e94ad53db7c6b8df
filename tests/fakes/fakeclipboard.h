#pragma once
// A clipboard for tests: keeps every text copied into it.

#include "dialogs/clipboard.h"

#include <string>
#include <vector>

namespace tavena::test {

class FakeClipboard : public Clipboard {
public:
    std::vector<std::string> copied;
    void copy(const std::string& text) override { copied.push_back(text); }
};

} // namespace tavena::test
