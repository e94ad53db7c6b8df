#pragma once
// A transcript of a run: everything PRINT wrote and every entry the user accepted, as lines of
// UTF-8 text. Each line is handed to the system as soon as it ends, so a killed program loses
// at most the line it was writing.

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

namespace tavena {

class Transcript {
public:
    virtual ~Transcript() = default;
    // An item PRINT wrote (Windows-1250) and how it ended: 0 a new line, 2 the next print zone,
    // anything else on the same line.
    virtual void printed(const std::string& text, std::uint8_t mode) = 0;
    // An entry accepted in the data-entry dialog (Windows-1250); it gets a line of its own.
    virtual void entered(const std::string& entry) = 0;
};

class TranscriptFile final : public Transcript {
public:
    // Creates a new file in folder named for the moment given, "tavena-2026-12-24-183005.txt",
    // with "-2", "-3"... added when that name is taken. path() is empty when it could not be made.
    TranscriptFile(const std::string& folder, const std::tm& localTime);
    // Writes the line begun, if any.
    ~TranscriptFile() override;
    TranscriptFile(const TranscriptFile&) = delete;
    TranscriptFile& operator=(const TranscriptFile&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    const std::string& path() const { return m_path; }

    void printed(const std::string& text, std::uint8_t mode) override;
    void entered(const std::string& entry) override;

    // Called once, with the file's path, when a line cannot be written; writing stops then.
    std::function<void(const std::string& path)> failed;

private:
    void endLine();

    std::string m_path;
    std::FILE* m_file = nullptr;
    std::string m_line; // Windows-1250, not yet written
};

} // namespace tavena
