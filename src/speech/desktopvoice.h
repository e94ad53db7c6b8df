#pragma once
// The desktop's own voice, used instead of the selectable-voice engine when the user asks
// for it: the platform's default engine and voice, at the desktop's rate and volume until the
// user changes them. Speak queues without waiting; StartStream and EndStream mark when it
// starts and stops speaking.

#include <functional>
#include <string>

namespace tavena {

class DesktopVoice {
public:
    // Flags of Speak, combinable.
    static constexpr int kAsync = 1;
    static constexpr int kPurge = 2;  // drop what is queued or speaking first
    static constexpr int kMarkup = 8; // the text may carry markup

    // The units of rate and volume, the ones the settings file keeps: the rate in hundredths
    // of the way from the desktop's normal (0) to its slowest or fastest; the volume as the
    // selectable voice's volume bar counts it, from silent to the loudest.
    static constexpr int kSlowest = -100;
    static constexpr int kFastest = 100;
    static constexpr int kLoudest = 255;

    virtual ~DesktopVoice() = default;
    // Windows-1250 text; an empty text with kPurge only stops.
    virtual void Speak(const std::string& text, int flags) = 0;
    // False when the desktop has no speech service that answers: texts then count as spoken
    // at once, and start-up tells the user.
    virtual bool working() const { return true; }

    // Both clamp into their range and apply to the texts spoken from now on. Set before the
    // service has answered, they wait for it; until set, the desktop's own values hold.
    virtual void setRate(int rate) = 0;
    virtual void setVolume(int volume) = 0;
    virtual int rate() const = 0;
    virtual int volume() const = 0;

    // Called on the user-interface thread.
    std::function<void()> StartStream;
    std::function<void()> EndStream;
    // Once, when the service turns out absent or has not answered in time: working() is false
    // from then on.
    std::function<void()> Silent;
};

} // namespace tavena
