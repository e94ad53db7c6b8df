#include "audio/alobjects.h"

#include "audio/alcheck.h"
#include "audio/alcontext.h"

#include <AL/al.h>

#include <algorithm>
#include <cstddef>

namespace tavena {

AlBuffer::AlBuffer(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate)
{
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (!alSucceeded("create a buffer"))
        return;
    alBufferData(id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                 static_cast<ALsizei>(sampleRate));
    if (!alSucceeded("fill a buffer")) {
        alDeleteBuffers(1, &id);
        alGetError();
        return;
    }
    m_id = id;
}

AlBuffer::~AlBuffer()
{
    if (!m_id)
        return;
    const ALuint id = m_id;
    alDeleteBuffers(1, &id);
    alSucceeded("delete a buffer");
}

AlSource::AlSource(const AlBuffer& buffer, const AlContext& context)
    : m_context(context)
{
    if (!buffer.valid())
        return;
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (!alSucceeded("create a source"))
        return;
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer.id()));
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
    if (!alSucceeded("set up a source")) {
        alDeleteSources(1, &id);
        alGetError();
        return;
    }
    m_id = id;
}

AlSource::~AlSource()
{
    if (!m_id)
        return;
    const ALuint id = m_id;
    m_context.forget(id);
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, 0);
    alDeleteSources(1, &id);
    alSucceeded("delete a source");
}

void AlSource::setLooping(bool looping)
{
    if (!m_id)
        return;
    alSourcei(m_id, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    alSucceeded("set the looped flag");
}

void AlSource::setPitch(float pitch)
{
    if (!m_id)
        return;
    alSourcef(m_id, AL_PITCH, pitch);
    alSucceeded("set the frequency");
}

void AlSource::setGain(float gain)
{
    if (!m_id)
        return;
    alSourcef(m_id, AL_GAIN, gain);
    alSucceeded("set the volume");
}

bool AlSource::play()
{
    if (!m_id)
        return false;
    m_context.wake(m_id);
    alSourcePlay(m_id);
    return alSucceeded("play a wave");
}

void AlSource::stop()
{
    if (!m_id)
        return;
    alSourceStop(m_id);
    alSucceeded("stop a wave");
}

bool AlSource::playing() const
{
    if (!m_id)
        return false;
    ALint state = AL_STOPPED;
    alGetSourcei(m_id, AL_SOURCE_STATE, &state);
    return alSucceeded("ask whether a wave plays") && state == AL_PLAYING;
}

AlQueue::AlQueue()
{
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (!alSucceeded("create a source"))
        return;
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(id, AL_LOOPING, AL_FALSE);
    if (!alSucceeded("set up a source")) {
        alDeleteSources(1, &id);
        alGetError();
        return;
    }
    m_id = id;
}

AlQueue::~AlQueue()
{
    if (!m_id)
        return;
    clear();
    const ALuint id = m_id;
    alDeleteSources(1, &id);
    alSucceeded("delete a source");
}

void AlQueue::setGain(float gain)
{
    if (!m_id)
        return;
    alSourcef(m_id, AL_GAIN, gain);
    alSucceeded("set the volume");
}

void AlQueue::recycle()
{
    ALint processed = 0;
    alGetSourcei(m_id, AL_BUFFERS_PROCESSED, &processed);
    if (!alSucceeded("ask for played buffers") || processed <= 0)
        return;
    std::vector<ALuint> done(m_queued.begin(), m_queued.begin() + std::min<std::ptrdiff_t>(processed, std::ssize(m_queued)));
    alSourceUnqueueBuffers(m_id, static_cast<ALsizei>(done.size()), done.data());
    if (!alSucceeded("take back played buffers"))
        return;
    alDeleteBuffers(static_cast<ALsizei>(done.size()), done.data());
    alSucceeded("delete a buffer");
    m_queued.erase(m_queued.begin(), m_queued.begin() + static_cast<std::ptrdiff_t>(done.size()));
}

bool AlQueue::append(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate)
{
    if (!m_id || samples.empty())
        return false;
    recycle();
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (!alSucceeded("create a buffer"))
        return false;
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                 static_cast<ALsizei>(sampleRate));
    alSourceQueueBuffers(m_id, 1, &buffer);
    if (!alSucceeded("queue a buffer")) {
        alDeleteBuffers(1, &buffer);
        alGetError();
        return false;
    }
    m_queued.push_back(buffer);
    ALint state = AL_STOPPED;
    alGetSourcei(m_id, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING)
        alSourcePlay(m_id);
    return alSucceeded("play a wave");
}

void AlQueue::clear()
{
    if (!m_id)
        return;
    alSourceStop(m_id);
    alSourcei(m_id, AL_BUFFER, 0); // unqueues every buffer of a stopped source
    alSucceeded("stop a wave");
    if (!m_queued.empty()) {
        alDeleteBuffers(static_cast<ALsizei>(m_queued.size()), m_queued.data());
        alSucceeded("delete a buffer");
    }
    m_queued.clear();
}

} // namespace tavena
