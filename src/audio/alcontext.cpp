#include "audio/alcontext.h"

#include "audio/mixperiod.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace tavena {

AlContext::AlContext(std::chrono::milliseconds linger) : m_linger(linger)
{
}

const AlContext::Device& AlContext::opened() const
{
    std::call_once(m_opening, [this] { open(m_device, m_linger); });
    return m_device;
}

void AlContext::open(Device& out, std::chrono::milliseconds linger)
{
    {
        const MixPeriodRequest shortPeriod;
        out.device = alcOpenDevice(nullptr);
    }
    if (!out.device) {
        out.failure = "no audio output device could be opened";
        return;
    }
    ALCint frequency = 0;
    alcGetIntegerv(out.device, ALC_FREQUENCY, 1, &frequency);
    // Taken by OpenAL Soft versions that honour it; 1.19 has the period from MixPeriodRequest.
    const ALCint attributes[] = {ALC_REFRESH, frequency > 0 ? frequency / kMixPeriodFrames : 0, 0};
    out.context = alcCreateContext(out.device, frequency > 0 ? attributes : nullptr);
    if (!out.context || alcMakeContextCurrent(out.context) != ALC_TRUE) {
        out.failure = "the audio output device refused a context";
        if (out.context)
            alcDestroyContext(out.context);
        out.context = nullptr;
        alcCloseDevice(out.device);
        out.device = nullptr;
        return;
    }
    out.idle = std::make_unique<DeviceIdle>(out.device, linger);
}

bool AlContext::available() const
{
    return opened().context != nullptr;
}

const std::string& AlContext::failure() const
{
    return opened().failure;
}

void AlContext::wake(unsigned source) const
{
    if (const Device& device = opened(); device.idle)
        device.idle->wake(source);
}

void AlContext::forget(unsigned source) const
{
    if (const Device& device = opened(); device.idle)
        device.idle->forget(source);
}

bool AlContext::sleeping() const
{
    const Device& device = opened();
    return device.idle && device.idle->paused();
}

AlContext::~AlContext()
{
    // Never opened: nothing to close, and nothing is opened now.
    if (!m_device.device)
        return;
    m_device.idle.reset();
    if (m_device.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_device.context);
    }
    alcCloseDevice(m_device.device);
}

} // namespace tavena
