#pragma once
// The system clipboard, where the review windows copy what the user wants to keep.

#include <string>

namespace tavena {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Windows-1250 text; lines end with "\n".
    virtual void copy(const std::string& text) = 0;
};

// The desktop's clipboard through Qt.
class SystemClipboard final : public Clipboard {
public:
    void copy(const std::string& text) override;
};

} // namespace tavena
