#include "runtime/transcript.h"

#include "locale/codepage.h"

#include <cerrno>

namespace tavena {
namespace {

constexpr int kZoneWidth = 8;
constexpr const char* kEntryMark = "> ";

std::string fileName(const std::tm& t, int attempt)
{
    char name[64];
    std::strftime(name, sizeof name, "tavena-%Y-%m-%d-%H%M%S", &t);
    std::string result = name;
    if (attempt > 1)
        result += "-" + std::to_string(attempt);
    return result + ".txt";
}

} // namespace

TranscriptFile::TranscriptFile(const std::string& folder, const std::tm& localTime)
{
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::string path = folder + "/" + fileName(localTime, attempt);
        // "x": never write over a transcript of an earlier run.
        m_file = std::fopen(path.c_str(), "wx");
        if (m_file) {
            m_path = path;
            return;
        }
        if (errno != EEXIST)
            return;
    }
}

TranscriptFile::~TranscriptFile()
{
    if (!m_line.empty())
        endLine();
    if (m_file)
        std::fclose(m_file);
}

void TranscriptFile::printed(const std::string& text, std::uint8_t mode)
{
    m_line += text;
    if (mode == 0)
        endLine();
    else if (mode == 2)
        m_line.append(kZoneWidth - m_line.size() % kZoneWidth, ' ');
}

void TranscriptFile::entered(const std::string& entry)
{
    if (!m_line.empty())
        endLine();
    m_line = kEntryMark + entry;
    endLine();
}

void TranscriptFile::endLine()
{
    const std::string line = cp1250ToUtf8(m_line) + "\n";
    m_line.clear();
    if (!m_file)
        return;
    if (std::fwrite(line.data(), 1, line.size(), m_file) == line.size() && std::fflush(m_file) == 0)
        return;
    std::fclose(m_file);
    m_file = nullptr;
    if (failed)
        failed(m_path);
}

} // namespace tavena
