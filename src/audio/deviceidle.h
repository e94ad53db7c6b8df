#pragma once
// Pauses the OpenAL device while none of the program's sources plays, so an idle program does
// not mix silence, and resumes it before a source starts; a paused device keeps the sources
// where they are, so nothing of the next sound is lost. Without ALC_SOFT_pause_device, or on
// OpenAL Soft's wave writer, the device simply runs.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

typedef struct ALCdevice_struct ALCdevice;

namespace tavena {

class DeviceIdle {
public:
    // linger: how long the device runs on after the last start, so typing does not pause and
    // resume it between keys; it also covers the moment between wake() and the source's start.
    DeviceIdle(ALCdevice* device, std::chrono::milliseconds linger);
    ~DeviceIdle();
    DeviceIdle(const DeviceIdle&) = delete;
    DeviceIdle& operator=(const DeviceIdle&) = delete;

    // Call before starting the source, from any thread; it is watched until it stops.
    void wake(unsigned source);
    // Call before deleting a source that wake() has seen.
    void forget(unsigned source);
    bool paused() const;

private:
    void watch();
    bool anyPlaying();

    ALCdevice* m_device;
    void (*m_pause)(ALCdevice*) = nullptr;
    void (*m_resume)(ALCdevice*) = nullptr;
    const std::chrono::milliseconds m_linger;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::set<unsigned> m_started;
    std::chrono::steady_clock::time_point m_lastWake;
    bool m_paused = false;
    bool m_stopping = false;
    std::thread m_watcher;
};

} // namespace tavena
