#pragma once
// The speech service when no engine is ready: nothing is said, and every wait ends at once.

#include "speech/speaker.h"

namespace tavena {

class SilentSpeaker : public Speaker {
public:
    void speak(const std::string&) override {}
    bool ready() const override { return false; }
    void applyPitch(long long) override {}
    void speaknowait(const std::string&) override {}
    void speakchar(unsigned char) override {}
    void stopspeech() override {}
};

} // namespace tavena
