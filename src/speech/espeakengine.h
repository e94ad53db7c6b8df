#pragma once
// The selectable-voice engine on eSpeak NG. Each selected voice gets a synthesis thread that
// takes queued texts in order, synthesises them in small chunks and plays them on a speech
// stream; the notifications come back to the user-interface thread through Qt's event queue.

#include "audio/speechstream.h"
#include "speech/espeaklibrary.h"
#include "speech/ttsengine.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tavena {

class AlContext;

// Our units: pitch 0..100 (eSpeak's), speed 80..450 words per minute, volume 0..65535.
struct EspeakRanges {
    static constexpr std::uint32_t pitchMin = 0, pitchMax = 100, pitchDefault = 50;
    static constexpr std::uint32_t speedMin = 80, speedMax = 450, speedDefault = 175;
    static constexpr std::uint32_t volumeMin = 0, volumeMax = 65535, volumeDefault = 65535;
};

class EspeakCentral : public TtsCentral {
public:
    // Must be made on the user-interface thread, which then receives the notifications.
    EspeakCentral(EspeakLibrary& library, std::string voiceIdentifier, const AlContext& audio);
    ~EspeakCentral() override;

    void Inject(const std::string& control) override;
    void TextData(const std::string& text) override;
    void AudioReset() override;
    void Register(TtsNotifySink* sink) override { m_sink = sink; }
    std::optional<std::uint32_t> get(TtsAttribute attribute) const override;
    bool set(TtsAttribute attribute, std::uint32_t value) override;

private:
    struct Job {
        std::uint64_t generation;
        std::uint64_t number;
        std::string utf8;
        EspeakParameters parameters;
    };

    void run();
    void play(const Job& job);
    bool hasWork();
    void started(std::uint64_t generation);
    void drained(std::uint64_t generation, std::uint64_t number);

    EspeakLibrary& m_library;
    std::string m_voice;
    SpeechStream m_stream;
    std::uint32_t m_pitch = EspeakRanges::pitchDefault;
    std::uint32_t m_speed = EspeakRanges::speedDefault;
    std::uint32_t m_volume = EspeakRanges::volumeDefault;

    // User-interface side.
    QObject m_receiver;
    TtsNotifySink* m_sink = nullptr;
    std::uint64_t m_lastNumber = 0;
    bool m_busy = false;
    bool m_audible = false;

    // Shared with the synthesis thread.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    std::atomic<std::uint64_t> m_generation{0};
    bool m_quit = false;
    std::thread m_thread;
};

// The voices of eSpeak NG: Slovak first, then Czech, then the rest by name.
class EspeakEnum : public TtsEnum {
public:
    EspeakEnum(EspeakLibrary& library, const AlContext& audio);
    std::vector<VoiceMode> modes() const override { return m_modes; }
    std::unique_ptr<TtsCentral> Select(const VoiceMode& mode) override;

private:
    EspeakLibrary& m_library;
    const AlContext& m_audio;
    std::vector<VoiceMode> m_modes;
};

// Throws SpeechError, saying why, when eSpeak NG cannot start (its data missing) or offers no voice.
std::unique_ptr<TtsEnum> createEspeakEnum(const AlContext& audio);

} // namespace tavena
