#pragma once
// The machine's voice and sounds as the command line asks for them: silent or eSpeak NG
// through the window's speech service; sounds silent, shown as text, played from the bank
// through OpenAL, or shown and played.

#include "runtime/sounddevice.h"
#include "speech/silentspeaker.h"

#include <memory>
#include <stdexcept>

namespace tavena {
class AlContext;
class Host;
class SpeechService;
class WaveList;
} // namespace tavena

namespace tavena::console {

class ConsoleOutput;
class TextSounds;
class TeeSounds;
struct Options;

// A voice or sound bank that cannot be used; the message is for the user.
class AudioSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConsoleAudio {
public:
    // The host is the one the speech service waits in. Throws AudioSetupError.
    ConsoleAudio(const Options& options, Host& host, ConsoleOutput& out);
    ~ConsoleAudio();
    ConsoleAudio(const ConsoleAudio&) = delete;
    ConsoleAudio& operator=(const ConsoleAudio&) = delete;

    Speaker& speech();
    SoundDevice& sounds();
    // Shows the sounds begun and not shown yet, when they are shown.
    void flush();

private:
    void startSpeech(const Options& options, Host& host);
    void loadBank(const Options& options);

    // The speech service and the waves must go before the device they play on.
    std::unique_ptr<AlContext> m_device;
    bool m_voiceallowed = true;
    bool m_usesapi5 = false;
    std::unique_ptr<SpeechService> m_service;
    SilentSpeaker m_silentSpeech;
    std::unique_ptr<WaveList> m_waves;
    std::unique_ptr<TextSounds> m_text;
    std::unique_ptr<TeeSounds> m_both;
    SilentSoundDevice m_silentSounds;
};

} // namespace tavena::console
