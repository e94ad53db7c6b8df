#include "audio/alcontext.h"

#include "audio/mixperiod.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <condition_variable>
#include <optional>

namespace tavena {
namespace {

struct OpenedDevice {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string failure;
};

OpenedDevice openDefaultDevice()
{
    OpenedDevice out;
    {
        const MixPeriodRequest shortPeriod;
        out.device = alcOpenDevice(nullptr);
    }
    if (!out.device) {
        out.failure = "no audio output device could be opened";
        return out;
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
    }
    return out;
}

// The process's first device, opened ahead (AlContext::openAhead) for the first AlContext.
class AheadDevice {
public:
    void open()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_state != State::none)
                return;
            m_state = State::opening;
        }
        OpenedDevice opened = openDefaultDevice();
        std::lock_guard lock(m_mutex);
        m_device = std::move(opened);
        m_state = State::ready;
        m_done.notify_all();
    }

    // The device opened ahead, once; nothing when none was (and none will be now).
    std::optional<OpenedDevice> take()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_state != State::opening; });
        const bool ready = m_state == State::ready;
        m_state = State::taken;
        if (!ready)
            return std::nullopt;
        return std::move(m_device);
    }

    ~AheadDevice()
    {
        if (m_state != State::ready || !m_device.device)
            return;
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_device.context);
        alcCloseDevice(m_device.device);
    }

private:
    enum class State { none, opening, ready, taken };
    std::mutex m_mutex;
    std::condition_variable m_done;
    State m_state = State::none;
    OpenedDevice m_device;
};

AheadDevice& aheadDevice()
{
    static AheadDevice ahead;
    return ahead;
}

} // namespace

AlContext::AlContext(std::chrono::milliseconds linger) : m_linger(linger)
{
}

const AlContext::Device& AlContext::opened() const
{
    std::call_once(m_opening, [this] { open(m_device, m_linger); });
    return m_device;
}

void AlContext::openAhead()
{
    aheadDevice().open();
}

void AlContext::open(Device& out, std::chrono::milliseconds linger)
{
    std::optional<OpenedDevice> ahead = aheadDevice().take();
    OpenedDevice opened = ahead ? std::move(*ahead) : openDefaultDevice();
    out.device = opened.device;
    out.context = opened.context;
    out.failure = std::move(opened.failure);
    if (out.context)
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
