#include "audio/speechstream.h"

#include "audio/alcontext.h"

#include <AL/al.h>

#include <chrono>
#include <cstdio>

namespace tavena {
namespace {

constexpr int kBuffers = 12;
constexpr auto kPoll = std::chrono::milliseconds(10);

// The one place that looks at OpenAL's error state; a failure is logged once and the caller
// plays nothing more, since speech must never stop the program.
bool alOk(const char* what)
{
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR)
        return true;
    std::fprintf(stderr, "tavena: OpenAL %s failed: %s\n", what, alGetString(error));
    return false;
}

} // namespace

SpeechStream::SpeechStream(const AlContext& context, int sampleRate)
    : m_output(context)
    , m_sampleRate(sampleRate)
{
    if (!context.available())
        return;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (!alOk("source"))
        return;
    m_buffers.resize(kBuffers);
    alGenBuffers(kBuffers, m_buffers.data());
    if (!alOk("buffers")) {
        alDeleteSources(1, &source);
        m_buffers.clear();
        return;
    }
    m_free = m_buffers;
    m_source = source;
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alOk("source setup");
}

SpeechStream::~SpeechStream()
{
    if (!m_source)
        return;
    m_output.forget(m_source);
    alSourceStop(m_source);
    alSourcei(m_source, AL_BUFFER, 0);
    alDeleteSources(1, &m_source);
    alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
    alOk("release");
}

void SpeechStream::recycle()
{
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        m_free.push_back(buffer);
    }
}

bool SpeechStream::playing() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

SpeechStream::Queued SpeechStream::queue(const std::int16_t* samples, std::size_t count, std::uint64_t ticket)
{
    if (!m_source)
        return Queued::dropped;
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (ticket != m_ticket)
            return Queued::dropped;
        recycle();
        if (!m_free.empty())
            break;
        m_changed.wait_for(lock, kPoll);
    }
    const ALuint buffer = m_free.back();
    alBufferData(buffer, AL_FORMAT_MONO16, samples, static_cast<ALsizei>(count * sizeof(std::int16_t)), m_sampleRate);
    alSourceQueueBuffers(m_source, 1, &buffer);
    if (!alOk("queue"))
        return Queued::dropped;
    m_free.pop_back();
    if (playing())
        return Queued::queued;
    // Not playing: either the first chunk, or the source ran dry and restarts.
    ALint queued = 0;
    alGetSourcei(m_source, AL_BUFFERS_QUEUED, &queued);
    m_output.wake(m_source);
    alSourcePlay(m_source);
    if (!alOk("play"))
        return Queued::dropped;
    return queued == 1 ? Queued::started : Queued::queued;
}

bool SpeechStream::drain(std::uint64_t ticket, const std::function<bool()>& interrupt)
{
    if (!m_source)
        return true;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            if (ticket != m_ticket)
                return false;
            recycle();
            if (!playing() && m_free.size() == m_buffers.size())
                return true;
            if (!playing()) {
                // Ran dry between chunks; what is left must still play.
                m_output.wake(m_source);
                alSourcePlay(m_source);
                alOk("play");
            }
            m_changed.wait_for(lock, kPoll);
        }
        if (interrupt())
            return false;
    }
}

void SpeechStream::stop(std::uint64_t ticket)
{
    std::lock_guard lock(m_mutex);
    m_ticket = ticket;
    if (m_source) {
        alSourceStop(m_source);
        recycle();
        alOk("stop");
    }
    m_changed.notify_all();
}

} // namespace tavena
