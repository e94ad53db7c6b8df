#include "audio/deviceidle.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <string_view>

namespace tavena {
namespace {

// How often a running device is looked at; a paused one is not looked at at all.
constexpr auto kLook = std::chrono::milliseconds(100);

// OpenAL Soft 1.19's wave writer, chosen through ALSOFT_DRIVERS by tests and benchmarks, cannot
// pause: resumed, it writes its data over its own header.
bool waveWriter()
{
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    return drivers && std::string_view(drivers).substr(0, 4) == "wave";
}

} // namespace

DeviceIdle::DeviceIdle(ALCdevice* device, std::chrono::milliseconds linger)
    : m_device(device && !waveWriter() && alcIsExtensionPresent(device, "ALC_SOFT_pause_device") ? device : nullptr)
    , m_linger(linger)
    , m_lastWake(std::chrono::steady_clock::now())
{
    if (!m_device)
        return;
    m_pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(m_device, "alcDevicePauseSOFT"));
    m_resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(m_device, "alcDeviceResumeSOFT"));
    if (!m_pause || !m_resume) {
        m_device = nullptr;
        return;
    }
    m_watcher = std::thread([this] { watch(); });
}

DeviceIdle::~DeviceIdle()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_paused)
            m_resume(m_device);
        m_paused = false;
    }
    m_changed.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
}

void DeviceIdle::wake(unsigned source)
{
    if (!m_device)
        return;
    const std::lock_guard lock(m_mutex);
    m_started.insert(source);
    m_lastWake = std::chrono::steady_clock::now();
    if (m_paused) {
        m_resume(m_device);
        m_paused = false;
        m_changed.notify_all();
    }
}

void DeviceIdle::forget(unsigned source)
{
    const std::lock_guard lock(m_mutex);
    m_started.erase(source);
}

bool DeviceIdle::paused() const
{
    const std::lock_guard lock(m_mutex);
    return m_paused;
}

bool DeviceIdle::anyPlaying()
{
    for (auto it = m_started.begin(); it != m_started.end();) {
        ALint state = AL_STOPPED;
        alGetSourcei(*it, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING)
            return true;
        it = m_started.erase(it);
    }
    return false;
}

void DeviceIdle::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_paused) {
            m_changed.wait(lock);
            continue;
        }
        m_changed.wait_for(lock, kLook);
        if (m_stopping || std::chrono::steady_clock::now() - m_lastWake < m_linger || anyPlaying())
            continue;
        m_pause(m_device);
        m_paused = true;
    }
}

} // namespace tavena
