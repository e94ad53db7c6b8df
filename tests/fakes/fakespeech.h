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

    void speak(const std::string& text) override { spoken.push_back(text); }
    bool ready() const override { return isReady; }
    void applyPitch(long long pitch) override { pitches.push_back(pitch); }
};

} // namespace tavena::test
