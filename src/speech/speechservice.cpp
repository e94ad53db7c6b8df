#include "speech/speechservice.h"

#include "runtime/tavcommands.h"
#include "speech/lettercase.h"

#include <algorithm>
#include <cstdio>

namespace tavena {
namespace {

constexpr int kForever = -1;

} // namespace

SpeechService::SpeechService(Host& host, const bool& voiceallowed, const bool& usesapi5, EnumFactory createEnum,
                             DesktopFactory createDesktopVoice)
    : m_host(host)
    , m_voiceallowed(voiceallowed)
    , m_usesapi5(usesapi5)
    , m_createEnum(std::move(createEnum))
    , m_createDesktopVoice(std::move(createDesktopVoice))
{
}

SpeechService::~SpeechService()
{
    releaseEngine();
}

void SpeechService::initspeech()
{
    releaseEngine();
    ttsenum.reset();
    selectedmode.reset();
    enginefailure.clear();
    try {
        ttsenum = m_createEnum ? m_createEnum() : nullptr;
    } catch (const std::exception& e) {
        // No engine is a state the program knows: the voice stays off, and start-up says why.
        enginefailure = e.what();
        ttsenum.reset();
    }
}

void SpeechService::connectDesktopVoice()
{
    if (m_desktopVoiceTried)
        return;
    m_desktopVoiceTried = true;
    try {
        voice5 = m_createDesktopVoice ? m_createDesktopVoice() : nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavena: %s\n", e.what());
        voice5.reset();
    }
    if (!voice5)
        return;
    voice5->StartStream = [this] { sapi5speaking = true; };
    voice5->EndStream = [this] { sapi5speaking = false; };
    voice5->Silent = [this] {
        if (desktopVoiceSilent)
            desktopVoiceSilent();
    };
}

DesktopVoice* SpeechService::desktopVoice()
{
    connectDesktopVoice();
    return voice5.get();
}

void SpeechService::releaseEngine()
{
    if (ttscentral)
        ttscentral->Register(nullptr);
    ttscentral.reset();
    // The released engine sends no more notifications.
    sapi4speaking = false;
}

void SpeechService::textDataAndWait(const std::string& text)
{
    if (!ttscentral)
        return;
    // Set before queueing: the engine's AudioStop always follows, even for text that makes no
    // sound, so the wait ends when this text (and all before it) has been heard.
    sapi4speaking = true;
    ttscentral->TextData(text);
    m_host.waitUntil([this] { return !sapi4speaking; }, kForever);
}

void SpeechService::speak(const std::string& text)
{
    if (m_usesapi5) {
        DesktopVoice* voice = text.empty() ? nullptr : desktopVoice();
        if (!voice)
            return;
        sapi5speaking = true;
        voice->Speak(text, DesktopVoice::kAsync);
        m_host.waitUntil([this] { return !sapi5speaking; }, kForever);
        return;
    }
    if (m_voiceallowed && !text.empty())
        textDataAndWait(text);
}

void SpeechService::speaknowait(const std::string& text)
{
    if (m_usesapi5) {
        if (DesktopVoice* voice = desktopVoice())
            voice->Speak(text, DesktopVoice::kAsync);
        return;
    }
    if (m_voiceallowed && !text.empty() && ttscentral)
        ttscentral->TextData(text);
}

bool SpeechService::speakWithEngine(const std::string& text)
{
    if (!m_voiceallowed)
        return false;
    if (!ttscentral) {
        fillvoicelist();
        selectengine();
    }
    if (!ttscentral)
        return false;
    ttscentral->TextData(text);
    return true;
}

void SpeechService::speakchar(unsigned char character)
{
    if (!speechready || character == 0)
        return;
    if (isupperletter(character, kWindows1250) && m_machine)
        m_machine->sound({2000}, 20, 1);
    const std::string name = echokeyname ? echokeyname(character) : std::string();
    if (name.empty())
        return;
    if (m_usesapi5) {
        if (DesktopVoice* voice = desktopVoice())
            voice->Speak(name, DesktopVoice::kAsync | DesktopVoice::kMarkup);
        return;
    }
    textDataAndWait(name);
}

void SpeechService::stopspeech()
{
    if (m_usesapi5) {
        if (DesktopVoice* voice = desktopVoice())
            voice->Speak("", DesktopVoice::kPurge);
        return;
    }
    // Also when no audio has started yet: text queued without waiting must not play on.
    if (speechready)
        audioReset();
}

void SpeechService::audioReset()
{
    if (ttscentral)
        ttscentral->AudioReset();
}

void SpeechService::applyPitch(long long pitch)
{
    if (!speechready || m_usesapi5 || !ttscentral)
        return;
    ttscentral->AudioReset();
    ttscentral->Inject("\\Pit=" + std::to_string(std::clamp<long long>(pitch, 0, 0xFFFF)) + "\\");
}

} // namespace tavena
