#include "speech/repeatlast.h"

namespace tavena {

RepeatLast::Says RepeatLast::press(Clock::time_point now)
{
    if (m_againAt && now - *m_againAt <= kSpellWithin) {
        m_againAt.reset();
        return Says::spelled;
    }
    m_againAt = now;
    return Says::again;
}

std::string spelled(const std::string& text, const std::function<std::string(unsigned char)>& name)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;

    std::string out;
    for (size_t i = begin; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::string word = name ? name(c) : std::string();
        if (word.empty())
            word = std::string(1, static_cast<char>(c));
        if (!out.empty())
            out += ", ";
        out += word;
    }
    return out;
}

} // namespace tavena
