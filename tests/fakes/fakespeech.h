#pragma once
// Speech for tests: remembers what was spoken and which pitches were set.

#include "runtime/speechoutput.h"

#include <string>
#include <vector>

namespace tavena::test {

class FakeSpeech : public SpeechOutput {
public:
    std::vector<std::string> spoken;
    std::vector<long long> pitches;
    bool isReady = true;
    // When set, also written here: "say <text>", "pitch <n>".
    std::vector<std::string>* journal = nullptr;

    void speak(const std::string& text) override
    {
        spoken.push_back(text);
        if (journal)
            journal->push_back("say " + text);
    }
    bool ready() const override { return isReady; }
    void applyPitch(long long pitch) override
    {
        pitches.push_back(pitch);
        if (journal)
            journal->push_back("pitch " + std::to_string(pitch));
    }
};

} // namespace tavena::test
