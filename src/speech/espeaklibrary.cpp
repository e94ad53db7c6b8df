#include "speech/espeaklibrary.h"

#include "speech/speecherror.h"

#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>


namespace tavena {
namespace {

constexpr int kChunkMs = 60; // small chunks, so playback starts while the rest is synthesised

// The library is opened when first used rather than when the program loads: it pulls in a
// sound server's client and a dozen codecs, a noticeable part of start-up (see LibraryWarmup).
struct Api {
    void* handle = nullptr;
    decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
    decltype(&espeak_ng_Initialize) Initialize = nullptr;
    decltype(&espeak_ng_ClearErrorContext) ClearErrorContext = nullptr;
    decltype(&espeak_ng_InitializeOutput) InitializeOutput = nullptr;
    decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
    decltype(&espeak_ng_GetSampleRate) GetSampleRate = nullptr;
    decltype(&espeak_ng_Terminate) Terminate = nullptr;
    decltype(&espeak_ListVoices) ListVoices = nullptr;
    decltype(&espeak_ng_SetVoiceByName) SetVoiceByName = nullptr;
    decltype(&espeak_ng_SetParameter) SetParameter = nullptr;
    decltype(&espeak_ng_Synthesize) Synthesize = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) GetStatusCodeMessage = nullptr;
};

template <typename Function>
void bind(void* handle, Function& function, const char* name)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function)
        throw SpeechError(std::string("eSpeak NG lacks ") + name);
}

Api openApi()
{
    Api api;
    api.handle = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!api.handle) {
        const char* why = dlerror();
        throw SpeechError(std::string("eSpeak NG cannot be loaded: ") + (why ? why : "libespeak-ng.so.1"));
    }
    bind(api.handle, api.InitializePath, "espeak_ng_InitializePath");
    bind(api.handle, api.Initialize, "espeak_ng_Initialize");
    bind(api.handle, api.ClearErrorContext, "espeak_ng_ClearErrorContext");
    bind(api.handle, api.InitializeOutput, "espeak_ng_InitializeOutput");
    bind(api.handle, api.SetSynthCallback, "espeak_SetSynthCallback");
    bind(api.handle, api.GetSampleRate, "espeak_ng_GetSampleRate");
    bind(api.handle, api.Terminate, "espeak_ng_Terminate");
    bind(api.handle, api.ListVoices, "espeak_ListVoices");
    bind(api.handle, api.SetVoiceByName, "espeak_ng_SetVoiceByName");
    bind(api.handle, api.SetParameter, "espeak_ng_SetParameter");
    bind(api.handle, api.Synthesize, "espeak_ng_Synthesize");
    bind(api.handle, api.GetStatusCodeMessage, "espeak_ng_GetStatusCodeMessage");
    return api;
}

// Opened once; it stays loaded until the process ends.
const Api& api()
{
    static const Api opened = openApi();
    return opened;
}

// The one place that turns an eSpeak status into an exception.
void check(espeak_ng_STATUS status, const char* what)
{
    if (status == ENS_OK)
        return;
    char text[512] = {};
    api().GetStatusCodeMessage(status, text, sizeof text);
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

void EspeakLibrary::load()
{
    api();
}

EspeakLibrary& EspeakLibrary::instance()
{
    static EspeakLibrary library;
    return library;
}

EspeakLibrary::EspeakLibrary()
{
    api().InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = api().Initialize(&context);
    if (context)
        api().ClearErrorContext(&context);
    check(status, "initialisation");
    check(api().InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kChunkMs, nullptr), "output");
    api().SetSynthCallback(onSynth);
    m_sampleRate = api().GetSampleRate();
}

EspeakLibrary::~EspeakLibrary()
{
    api().Terminate();
}

std::vector<EspeakVoice> EspeakLibrary::voices()
{
    std::lock_guard lock(m_mutex);
    // Listing reads every voice file; the installed voices do not change while we run.
    if (m_voices)
        return *m_voices;
    std::vector<EspeakVoice> result;
    const espeak_VOICE** list = api().ListVoices(nullptr);
    for (int i = 0; list && list[i]; ++i) {
        const espeak_VOICE* voice = list[i];
        // languages holds a priority byte before each language name.
        const char* language = voice->languages && voice->languages[0] ? voice->languages + 1 : "";
        result.push_back({voice->name ? voice->name : "", voice->identifier ? voice->identifier : "", language});
    }
    m_voices = result;
    return result;
}

void EspeakLibrary::synthesize(const std::string& utf8, const std::string& voiceIdentifier,
                               const EspeakParameters& parameters, const ChunkSink& sink)
{
    std::lock_guard lock(m_mutex);
    check(api().SetVoiceByName(voiceIdentifier.c_str()), "voice");
    check(api().SetParameter(espeakRATE, parameters.rate, 0), "rate");
    check(api().SetParameter(espeakPITCH, parameters.pitch, 0), "pitch");
    check(api().SetParameter(espeakVOLUME, parameters.volume, 0), "volume");
    SynthesisCall call{&sink};
    const espeak_ng_STATUS status =
        api().Synthesize(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &call);
    if (!(call.stopped && status == ENS_SPEECH_STOPPED))
        check(status, "synthesis");
}

} // namespace tavena
