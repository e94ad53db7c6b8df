#pragma once
// The selectable-voice engine as the speech service uses it: an enumerator of voices that
// selects one engine per voice, and the engine's queue, control texts, attributes and audio
// notifications. eSpeak NG implements it; tests use a mock.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavena {

struct VoiceMode {
    std::string name; // shown to the user and stored in the settings (Windows-1250)
    std::string id;   // the engine's own key for the voice
};

// Receives the moments the audio really starts and ends, on the user-interface thread.
class TtsNotifySink {
public:
    virtual ~TtsNotifySink() = default;
    virtual void AudioStart() = 0;
    virtual void AudioStop() = 0;
};

enum class TtsAttribute { pitch, speed, volume };

class TtsCentral {
public:
    virtual ~TtsCentral() = default;

    // A control text "\Pit=n\", "\Spd=n\" or "\Vol=n\": applies to text queued afterwards.
    virtual void Inject(const std::string& control) = 0;
    // Queues Windows-1250 text and returns at once.
    virtual void TextData(const std::string& text) = 0;
    // Stops at once and drops the queue; a sink hears AudioStop when audio was pending.
    virtual void AudioReset() = 0;
    // nullptr unregisters.
    virtual void Register(TtsNotifySink* sink) = 0;

    // In the engine's own units; pitch is 16-bit, speed and volume 32-bit. Values outside the
    // engine's range are clamped, so setting 0 and all ones finds the range. nullopt / false
    // when the engine does not support the attribute.
    virtual std::optional<std::uint32_t> get(TtsAttribute attribute) const = 0;
    virtual bool set(TtsAttribute attribute, std::uint32_t value) = 0;
};

class TtsEnum {
public:
    virtual ~TtsEnum() = default;
    // Every voice, in the order the user sees them.
    virtual std::vector<VoiceMode> modes() const = 0;
    virtual std::unique_ptr<TtsCentral> Select(const VoiceMode& mode) = 0;
};

} // namespace tavena
