#pragma once
// The speech service: every word the program says goes through it. It hides which engine is
// in use (the selectable-voice engine or the desktop voice), keeps the voice list and the
// three voice track bars that the voice dialog shows, and speaks with or without waiting.

#include "runtime/host.h"
#include "speech/desktopvoice.h"
#include "speech/speaker.h"
#include "speech/ttsengine.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tavena {

class TavCommands;

enum class VoiceBar { pitch, speed, volume };

struct TrackBar {
    int minimum = 0;
    int maximum = 10;
    int position = 0;
    int frequency = 1;
    bool enabled = false;
};

class SpeechService : public Speaker, private TtsNotifySink {
public:
    using EnumFactory = std::function<std::unique_ptr<TtsEnum>()>;
    using DesktopFactory = std::function<std::unique_ptr<DesktopVoice>()>;

    // voiceallowed and usesapi5 belong to the main window; the service reads them when it speaks.
    SpeechService(Host& host, const bool& voiceallowed, const bool& usesapi5, EnumFactory createEnum,
                  DesktopFactory createDesktopVoice);
    ~SpeechService() override;

    // The machine whose sound statement plays the capital-letter cue.
    void setMachine(TavCommands* machine) { m_machine = machine; }
    // The spoken name of a character from the key-echo table; empty when it has none.
    std::function<std::string(unsigned char)> echokeyname;
    // The voice dialog: whether it is the active window, and a call after the list or bars changed.
    std::function<bool()> dialogActive;
    std::function<void()> controlsChanged;
    // Once, when the desktop voice turns out to have no speech service that answers.
    std::function<void()> desktopVoiceSilent;

    // Speaker
    void speak(const std::string& text) override;
    bool ready() const override { return speechready; }
    void applyPitch(long long pitch) override;
    void speaknowait(const std::string& text) override;
    void speakchar(unsigned char character) override;
    void stopspeech() override;
    // Speaks through the selectable-voice engine without waiting, also while the desktop voice
    // is chosen: with the selected voice, else the default one. False when it cannot speak.
    bool speakWithEngine(const std::string& text);

    // Creates the selectable-voice engine's enumerator when the system has one.
    void initspeech();
    // Creates the desktop voice once, when it is first wanted: switched on, or used to speak.
    // Without a desktop speech service it stays absent.
    void connectDesktopVoice();
    void fillvoicelist();
    // The entry at voicelistIndex becomes the chosen voice; no engine changes yet.
    void voicelistClick();
    void selectengine();
    // Stops the selectable-voice engine and drops its queue, when one is selected.
    void audioReset();

    const TrackBar& bar(VoiceBar which) const;
    // Both clamp the position into the range; a changed position runs the bar's change handler.
    void setBarRange(VoiceBar which, int minimum, int maximum);
    void setBarPosition(VoiceBar which, int position);

    bool speechready = false;
    bool sapi4speaking = false;
    bool sapi5speaking = false;
    std::unique_ptr<TtsEnum> ttsenum;
    // Why initspeech made no enumerator (UTF-8); empty when it made one or had no factory.
    std::string enginefailure;
    std::unique_ptr<TtsCentral> ttscentral;
    std::optional<VoiceMode> selectedmode;
    std::unique_ptr<DesktopVoice> voice5;

    std::vector<std::string> voicelist;
    int voicelistIndex = -1;
    std::set<unsigned char> worddelimiters;

private:
    void AudioStart() override { sapi4speaking = true; }
    void AudioStop() override { sapi4speaking = false; }

    TrackBar& barState(VoiceBar which);
    void barChange(VoiceBar which);
    void probe(TtsAttribute attribute, std::uint32_t allOnes, VoiceBar which, bool highByte);
    void releaseEngine();
    void changed();
    bool active() const { return dialogActive && dialogActive(); }
    void textDataAndWait(const std::string& text);
    DesktopVoice* desktopVoice();

    Host& m_host;
    const bool& m_voiceallowed;
    const bool& m_usesapi5;
    EnumFactory m_createEnum;
    DesktopFactory m_createDesktopVoice;
    bool m_desktopVoiceTried = false;
    TavCommands* m_machine = nullptr;
    TrackBar m_pitchtb, m_speedtb, m_volumetb;
};

} // namespace tavena
