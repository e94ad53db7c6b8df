#include "runtime/tavcommands.h"

namespace tavena {
namespace {

bool isPausingMark(char c) { return c == '.' || c == ',' || c == ';' || c == '?'; }

} // namespace

void TavCommands::speakPrinted(const std::string& text)
{
    size_t start = 0;
    while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32)
        ++start;
    if (start == text.size() || !isPausingMark(text[start])) {
        m_speech.speak(text);
        return;
    }
    // Marks at the very front are heard as pauses, not read out.
    while (start < text.size() && isPausingMark(text[start])) {
        m_host.sleep(300);
        ++start;
    }
    if (start < text.size())
        m_speech.speak(text.substr(start));
}

void TavCommands::print(const std::string& text, std::uint8_t mode)
{
    screen.sepmode = mode;
    screen.screenwrite(text);
    if (transcript)
        transcript->printed(text, mode);
    if (!text.empty())
        speakPrinted(text);
}

void TavCommands::printnum(std::uint8_t mode, double value)
{
    printplain(numtostr(value), mode);
}

void TavCommands::printplain(const std::string& text, std::uint8_t mode)
{
    screen.sepmode = mode;
    screen.screenwrite(text);
    if (transcript)
        transcript->printed(text, mode);
    if (!text.empty())
        m_speech.speak(text);
}

} // namespace tavena
