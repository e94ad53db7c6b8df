#pragma once
// The speech service as the windows see it: besides PRINT's waiting speech, speech that
// does not wait, single characters by name, and stopping.

#include "runtime/speechoutput.h"

namespace tavena {

class Speaker : public SpeechOutput {
public:
    // Queues Windows-1250 text and returns at once.
    virtual void speaknowait(const std::string& text) = 0;
    // Speaks one character by its name from the key-echo table (a cue marks capitals).
    virtual void speakchar(unsigned char character) = 0;
    // Stops at once and drops what is queued; a waiting speak() returns.
    virtual void stopspeech() = 0;
};

} // namespace tavena
