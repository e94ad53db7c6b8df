#include "console/consoleaudio.h"

#include "audio/alcontext.h"
#include "audio/soundbank.h"
#include "audio/wavelist.h"
#include "console/options.h"
#include "console/teesounds.h"
#include "console/textsounds.h"
#include "locale/codepage.h"
#include "speech/espeakengine.h"
#include "speech/lettercase.h"
#include "speech/speechservice.h"

#include <algorithm>
#include <cstdio>

namespace tavena::console {
namespace {

// The service's list entry named utf8Name becomes the chosen voice.
void chooseVoice(SpeechService& speech, const std::string& utf8Name)
{
    const std::string name = utf8ToCp1250(utf8Name);
    const auto found = std::find_if(speech.voicelist.begin(), speech.voicelist.end(),
                                    [&name](const std::string& voice) { return sameIgnoringCase(voice, name); });
    if (found == speech.voicelist.end()) {
        std::string known;
        for (const std::string& voice : speech.voicelist)
            known += (known.empty() ? "" : ", ") + cp1250ToUtf8(voice);
        throw AudioSetupError("there is no voice \"" + utf8Name + "\"; the voices are: " + known);
    }
    speech.voicelistIndex = static_cast<int>(found - speech.voicelist.begin());
    speech.voicelistClick();
}

} // namespace

ConsoleAudio::ConsoleAudio(const Options& options, Host& host, ConsoleOutput& out)
{
    if (options.speech || options.sounds) {
        m_device = std::make_unique<AlContext>();
        if (!m_device->available())
            std::fprintf(stderr, "tavena-console: speech and sounds are silent: %s\n", m_device->failure().c_str());
    }
    if (options.speech)
        startSpeech(options, host);
    if (options.sounds)
        loadBank(options);
    if (options.soundsAsText)
        m_text = std::make_unique<TextSounds>(out);
    if (m_text && m_waves)
        m_both = std::make_unique<TeeSounds>(*m_text, *m_waves);
}

ConsoleAudio::~ConsoleAudio() = default;

// As the window does it: the engine's voices, the default one or the one asked for, its engine.
void ConsoleAudio::startSpeech(const Options& options, Host& host)
{
    m_service = std::make_unique<SpeechService>(
        host, m_voiceallowed, m_usesapi5, [this] { return createEspeakEnum(*m_device); }, nullptr);
    m_service->initspeech();
    if (!m_service->ttsenum)
        throw AudioSetupError("eSpeak NG cannot speak here: " + m_service->enginefailure);
    m_service->fillvoicelist();
    if (!options.voice.empty())
        chooseVoice(*m_service, options.voice);
    m_service->selectengine();
}

void ConsoleAudio::loadBank(const Options& options)
{
    m_waves = std::make_unique<WaveList>(m_device.get());
    try {
        m_waves->load(options.bank);
    } catch (const SoundBankError& e) {
        throw AudioSetupError(e.what());
    }
}

Speaker& ConsoleAudio::speech()
{
    return m_service ? static_cast<Speaker&>(*m_service) : m_silentSpeech;
}

SoundDevice& ConsoleAudio::sounds()
{
    if (m_both)
        return *m_both;
    if (m_waves)
        return *m_waves;
    if (m_text)
        return *m_text;
    return m_silentSounds;
}

void ConsoleAudio::flush()
{
    if (m_text)
        m_text->flush();
}

} // namespace tavena::console
