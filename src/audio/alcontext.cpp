#include "audio/alcontext.h"

#include "audio/mixperiod.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace tavena {

AlContext::AlContext(std::chrono::milliseconds linger)
{
    {
        const MixPeriodRequest shortPeriod;
        m_device = alcOpenDevice(nullptr);
    }
    if (!m_device) {
        m_failure = "no audio output device could be opened";
        return;
    }
    ALCint frequency = 0;
    alcGetIntegerv(m_device, ALC_FREQUENCY, 1, &frequency);
    // Taken by OpenAL Soft versions that honour it; 1.19 has the period from MixPeriodRequest.
    const ALCint attributes[] = {ALC_REFRESH, frequency > 0 ? frequency / kMixPeriodFrames : 0, 0};
    m_context = alcCreateContext(m_device, frequency > 0 ? attributes : nullptr);
    if (!m_context || alcMakeContextCurrent(m_context) != ALC_TRUE) {
        m_failure = "the audio output device refused a context";
        if (m_context)
            alcDestroyContext(m_context);
        m_context = nullptr;
        alcCloseDevice(m_device);
        m_device = nullptr;
        return;
    }
    m_idle = std::make_unique<DeviceIdle>(m_device, linger);
}

void AlContext::wake(unsigned source) const
{
    if (m_idle)
        m_idle->wake(source);
}

void AlContext::forget(unsigned source) const
{
    if (m_idle)
        m_idle->forget(source);
}

AlContext::~AlContext()
{
    m_idle.reset();
    if (m_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
    }
    if (m_device)
        alcCloseDevice(m_device);
}

} // namespace tavena
