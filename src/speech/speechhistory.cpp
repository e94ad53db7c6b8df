#include "speech/speechhistory.h"

#include <algorithm>

namespace tavena {
namespace {

bool hasVisibleCharacter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 32; });
}

} // namespace

void RecentUtterances::record(const std::string& utterance)
{
    if (m_capacity == 0 || !hasVisibleCharacter(utterance))
        return;
    if (m_items.size() == m_capacity)
        m_items.pop_front();
    m_items.push_back(utterance);
}

std::vector<std::string> RecentUtterances::utterances() const
{
    return {m_items.begin(), m_items.end()};
}

std::string RecentUtterances::last() const
{
    return m_items.empty() ? std::string() : m_items.back();
}

void RecordedSpeech::speak(const std::string& text)
{
    // Kept before it is spoken: a key that stops the voice must find it already there.
    m_history.record(text);
    m_speech.speak(text);
}

} // namespace tavena
