#pragma once
// The desktop's own voice, used instead of the selectable-voice engine when the user asks
// for it: the platform's default engine, voice, rate and volume. Speak queues without
// waiting; StartStream and EndStream mark when it starts and stops speaking.

#include <functional>
#include <string>

namespace tavena {

class DesktopVoice {
public:
    // Flags of Speak, combinable.
    static constexpr int kAsync = 1;
    static constexpr int kPurge = 2;  // drop what is queued or speaking first
    static constexpr int kMarkup = 8; // the text may carry markup

    virtual ~DesktopVoice() = default;
    // Windows-1250 text; an empty text with kPurge only stops.
    virtual void Speak(const std::string& text, int flags) = 0;
    // False when the desktop has no speech service that answers: texts then count as spoken
    // at once, and start-up tells the user.
    virtual bool working() const { return true; }

    // Called on the user-interface thread.
    std::function<void()> StartStream;
    std::function<void()> EndStream;
    // Once, when the service turns out absent or has not answered in time: working() is false
    // from then on.
    std::function<void()> Silent;
};

} // namespace tavena
