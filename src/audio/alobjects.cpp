#include "audio/alobjects.h"

#include "audio/alcheck.h"
#include "audio/alcontext.h"

#include <AL/al.h>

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

} // namespace tavena
