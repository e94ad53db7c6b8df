#pragma once
// The speech service as the machine sees it.

#include <string>

namespace tavena {

class SpeechOutput {
public:
    virtual ~SpeechOutput() = default;

    // Speaks Windows-1250 text and returns when it has been spoken or speech was stopped.
    // Events are handled while it waits.
    virtual void speak(const std::string& text) = 0;
    // Whether an engine is ready to take a pitch.
    virtual bool ready() const = 0;
    // Stops what is being spoken and sets the pitch of what is spoken afterwards (engine units
    // already computed by the machine's pitch statement).
    virtual void applyPitch(long long pitch) = 0;
};

} // namespace tavena
