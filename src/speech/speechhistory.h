#pragma once
// What the machine has said in this run of the program, newest last, to be heard again and read
// back. Only the program's own words are kept (what PRINT spoke): key echoes and the windows'
// announcements answer the user and are not part of it.

#include "runtime/speechoutput.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace tavena {

class SpeechHistory {
public:
    virtual ~SpeechHistory() = default;
    // Windows-1250 text as it was handed to the voice.
    virtual void record(const std::string& utterance) = 0;
    // Oldest first.
    virtual std::vector<std::string> utterances() const = 0;
    // The newest utterance; empty when nothing has been said yet.
    virtual std::string last() const = 0;
};

// The last kCapacity utterances; older ones are forgotten one by one.
class RecentUtterances final : public SpeechHistory {
public:
    static constexpr std::size_t kCapacity = 500;

    explicit RecentUtterances(std::size_t capacity = kCapacity) : m_capacity(capacity) {}

    // A text without a visible character is not an utterance and is not kept.
    void record(const std::string& utterance) override;
    std::vector<std::string> utterances() const override;
    std::string last() const override;

private:
    std::size_t m_capacity;
    std::deque<std::string> m_items;
};

// The machine's speech output that also records what it is given to say.
class RecordedSpeech final : public SpeechOutput {
public:
    RecordedSpeech(SpeechOutput& speech, SpeechHistory& history) : m_speech(speech), m_history(history) {}

    void speak(const std::string& text) override;
    bool ready() const override { return m_speech.ready(); }
    void applyPitch(long long pitch) override { m_speech.applyPitch(pitch); }

private:
    SpeechOutput& m_speech;
    SpeechHistory& m_history;
};

} // namespace tavena
