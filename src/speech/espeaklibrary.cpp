#include "speech/espeaklibrary.h"

#include "speech/speecherror.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>


namespace tavena {
namespace {

constexpr int kChunkMs = 60; // small chunks, so playback starts while the rest is synthesised

// The one place that turns an eSpeak status into an exception.
void check(espeak_ng_STATUS status, const char* what)
{
    if (status == ENS_OK)
        return;
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    throw SpeechError(std::string("eSpeak NG ") + what + ": " + text);
}

struct SynthesisCall {
    const EspeakLibrary::ChunkSink* sink;
    bool stopped = false;
};

// Called by eSpeak on the synthesising thread; nothing may propagate into the library.
int onSynth(short* wav, int count, espeak_EVENT* events)
{
    auto* call = events ? static_cast<SynthesisCall*>(events->user_data) : nullptr;
    if (!call)
        return 0;
    if (call->stopped)
        return 1;
    if (!wav || count <= 0)
        return 0;
    try {
        call->stopped = !(*call->sink)(wav, static_cast<std::size_t>(count));
    } catch (...) {
        call->stopped = true;
    }
    return call->stopped ? 1 : 0;
}

} // namespace

EspeakLibrary& EspeakLibrary::instance()
{
    static EspeakLibrary library;
    return library;
}

EspeakLibrary::EspeakLibrary()
{
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    if (context)
        espeak_ng_ClearErrorContext(&context);
    check(status, "initialisation");
    check(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kChunkMs, nullptr), "output");
    espeak_SetSynthCallback(onSynth);
    m_sampleRate = espeak_ng_GetSampleRate();
}

EspeakLibrary::~EspeakLibrary()
{
    espeak_ng_Terminate();
}

std::vector<EspeakVoice> EspeakLibrary::voices()
{
    std::lock_guard lock(m_mutex);
    std::vector<EspeakVoice> result;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (int i = 0; list && list[i]; ++i) {
        const espeak_VOICE* voice = list[i];
        // languages holds a priority byte before each language name.
        const char* language = voice->languages && voice->languages[0] ? voice->languages + 1 : "";
        result.push_back({voice->name ? voice->name : "", voice->identifier ? voice->identifier : "", language});
    }
    return result;
}

void EspeakLibrary::synthesize(const std::string& utf8, const std::string& voiceIdentifier,
                               const EspeakParameters& parameters, const ChunkSink& sink)
{
    std::lock_guard lock(m_mutex);
    check(espeak_ng_SetVoiceByName(voiceIdentifier.c_str()), "voice");
    check(espeak_ng_SetParameter(espeakRATE, parameters.rate, 0), "rate");
    check(espeak_ng_SetParameter(espeakPITCH, parameters.pitch, 0), "pitch");
    check(espeak_ng_SetParameter(espeakVOLUME, parameters.volume, 0), "volume");
    SynthesisCall call{&sink};
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &call);
    if (!(call.stopped && status == ENS_SPEECH_STOPPED))
        check(status, "synthesis");
}

} // namespace tavena
