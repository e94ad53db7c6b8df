#pragma once
// eSpeak NG, loaded when first used: one initialisation for the process (the library keeps
// global state), its voice list, and synthesis into 16-bit PCM chunks. Every call is
// serialised, so the synthesis thread and the user-interface thread may both use it.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tavena {

struct EspeakVoice {
    std::string name;       // UTF-8, as eSpeak names it
    std::string identifier; // e.g. "zlw/sk"
    std::string language;   // e.g. "sk"
};

struct EspeakParameters {
    int rate = 175;   // words per minute
    int pitch = 50;   // 0..100
    int volume = 100; // 0..200, 100 is normal
};

class EspeakLibrary {
public:
    // The process's one instance; throws SpeechError when eSpeak cannot start (no data).
    static EspeakLibrary& instance();
    // Only loads the library (with the libraries it depends on), without starting it: starting
    // sets the character type of the C locale. Throws SpeechError when it cannot be loaded.
    static void load();

    EspeakLibrary(const EspeakLibrary&) = delete;
    EspeakLibrary& operator=(const EspeakLibrary&) = delete;

    int sampleRate() const { return m_sampleRate; }
    std::vector<EspeakVoice> voices();

    // Receives one chunk of samples; returns false to stop the synthesis.
    using ChunkSink = std::function<bool(const std::int16_t* samples, std::size_t count)>;
    // Synthesises UTF-8 text with a voice and parameters; returns when done or stopped.
    // Throws SpeechError when eSpeak refuses.
    void synthesize(const std::string& utf8, const std::string& voiceIdentifier, const EspeakParameters& parameters,
                    const ChunkSink& sink);

private:
    EspeakLibrary();
    ~EspeakLibrary();

    std::mutex m_mutex;
    int m_sampleRate = 0;
    std::optional<std::vector<EspeakVoice>> m_voices;
};

} // namespace tavena
