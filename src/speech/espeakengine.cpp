#include "speech/espeakengine.h"

#include "locale/codepage.h"
#include "speech/speecherror.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <tuple>

namespace tavena {
namespace {

std::uint32_t clampTo(std::uint32_t value, std::uint32_t low, std::uint32_t high)
{
    return std::clamp(value, low, high);
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

EspeakCentral::EspeakCentral(EspeakLibrary& library, std::string voiceIdentifier, const AlContext& audio)
    : m_library(library)
    , m_voice(std::move(voiceIdentifier))
    , m_stream(audio, library.sampleRate())
{
    m_thread = std::thread([this] { run(); });
}

EspeakCentral::~EspeakCentral()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_queue.clear();
        ++m_generation;
    }
    m_stream.stop(m_generation);
    m_wake.notify_all();
    m_thread.join();
}

// control: "\" name "=" decimal "\", name one of Pit, Spd, Vol (any letter case).
void EspeakCentral::Inject(const std::string& control)
{
    const auto bad = [&control] { return SpeechError("unknown control text: " + control); };
    if (control.size() < 7 || control.front() != '\\' || control.back() != '\\' || control[4] != '=')
        throw bad();
    const std::string name = lowered(control.substr(1, 3));
    std::uint32_t value = 0;
    const char* first = control.data() + 5;
    const char* last = control.data() + control.size() - 1;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        throw bad();
    if (name == "pit")
        set(TtsAttribute::pitch, value);
    else if (name == "spd")
        set(TtsAttribute::speed, value);
    else if (name == "vol")
        set(TtsAttribute::volume, value);
    else
        throw bad();
}

void EspeakCentral::TextData(const std::string& text)
{
    const EspeakParameters parameters{static_cast<int>(m_speed), static_cast<int>(m_pitch),
                                      static_cast<int>(m_volume * 100 / EspeakRanges::volumeMax)};
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back({m_generation, ++m_lastNumber, cp1250ToUtf8(text), parameters});
    }
    m_busy = true;
    m_wake.notify_all();
}

void EspeakCentral::AudioReset()
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
        ++m_generation;
    }
    m_stream.stop(m_generation);
    m_wake.notify_all();
    if (!m_busy)
        return;
    m_busy = false;
    m_audible = false;
    if (m_sink)
        m_sink->AudioStop();
}

std::optional<std::uint32_t> EspeakCentral::get(TtsAttribute attribute) const
{
    switch (attribute) {
    case TtsAttribute::pitch: return m_pitch;
    case TtsAttribute::speed: return m_speed;
    case TtsAttribute::volume: return m_volume;
    }
    return std::nullopt;
}

bool EspeakCentral::set(TtsAttribute attribute, std::uint32_t value)
{
    switch (attribute) {
    case TtsAttribute::pitch:
        m_pitch = clampTo(value & 0xFFFF, EspeakRanges::pitchMin, EspeakRanges::pitchMax);
        return true;
    case TtsAttribute::speed:
        m_speed = clampTo(value, EspeakRanges::speedMin, EspeakRanges::speedMax);
        return true;
    case TtsAttribute::volume:
        m_volume = clampTo(value, EspeakRanges::volumeMin, EspeakRanges::volumeMax);
        return true;
    }
    return false;
}

bool EspeakCentral::hasWork()
{
    std::lock_guard lock(m_mutex);
    return m_quit || !m_queue.empty();
}

void EspeakCentral::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || !m_queue.empty(); });
            if (m_quit)
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        if (job.generation != m_generation)
            continue;
        play(job);
        if (hasWork())
            continue;
        if (m_stream.drain(job.generation, [this] { return hasWork(); })) {
            QMetaObject::invokeMethod(
                &m_receiver, [this, job] { drained(job.generation, job.number); }, Qt::QueuedConnection);
        }
    }
}

void EspeakCentral::play(const Job& job)
{
    if (!m_stream.available())
        return;
    try {
        m_library.synthesize(job.utf8, m_voice, job.parameters,
                             [this, &job](const std::int16_t* samples, std::size_t count) {
                                 if (job.generation != m_generation)
                                     return false;
                                 const auto queued = m_stream.queue(samples, count, job.generation);
                                 if (queued == SpeechStream::Queued::started) {
                                     const std::uint64_t generation = job.generation;
                                     QMetaObject::invokeMethod(
                                         &m_receiver, [this, generation] { started(generation); },
                                         Qt::QueuedConnection);
                                 }
                                 return queued != SpeechStream::Queued::dropped;
                             });
    } catch (const std::exception& e) {
        // This thread has no caller to tell; the text is skipped and the queue goes on.
        std::fprintf(stderr, "tavena: %s\n", e.what());
    }
}

void EspeakCentral::started(std::uint64_t generation)
{
    if (generation != m_generation || !m_busy || m_audible)
        return;
    m_audible = true;
    if (m_sink)
        m_sink->AudioStart();
}

void EspeakCentral::drained(std::uint64_t generation, std::uint64_t number)
{
    if (generation != m_generation || !m_busy || number != m_lastNumber)
        return;
    m_busy = false;
    m_audible = false;
    if (m_sink)
        m_sink->AudioStop();
}

EspeakEnum::EspeakEnum(EspeakLibrary& library, const AlContext& audio) : m_library(library), m_audio(audio)
{
    struct Entry {
        int rank;
        std::string name;
        std::string identifier;
        std::string key; // the name without letter case, made once for the sort
    };
    std::vector<Entry> entries;
    std::map<std::string, int> uses;
    for (const EspeakVoice& voice : library.voices()) {
        std::string name = utf8ToCp1250(voice.name);
        name.erase(name.find_last_not_of(' ') + 1);
        ++uses[lowered(name)];
        entries.push_back({voice.language == "sk" ? 0 : voice.language == "cs" ? 1 : 2, name, voice.identifier, {}});
    }
    for (Entry& entry : entries) {
        // Names are stored in the settings and matched without letter case, so they must differ.
        if (uses[lowered(entry.name)] > 1)
            entry.name += " (" + entry.identifier + ")";
        entry.key = lowered(entry.name);
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.rank, a.key, a.identifier) < std::tie(b.rank, b.key, b.identifier);
    });
    for (const Entry& entry : entries)
        m_modes.push_back({entry.name, entry.identifier});
}

std::unique_ptr<TtsCentral> EspeakEnum::Select(const VoiceMode& mode)
{
    return std::make_unique<EspeakCentral>(m_library, mode.id, m_audio);
}

std::unique_ptr<TtsEnum> createEspeakEnum(const AlContext& audio)
{
    auto engines = std::make_unique<EspeakEnum>(EspeakLibrary::instance(), audio);
    if (engines->modes().empty())
        throw SpeechError("eSpeak NG has no voices");
    return engines;
}

} // namespace tavena
