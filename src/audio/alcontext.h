#pragma once
// The program's one OpenAL device and context, shared by the machine sounds and speech. The
// device mixes in short periods and pauses while nothing plays (deviceidle.h).

#include "audio/deviceidle.h"

#include <memory>
#include <string>

typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace tavena {

class AlContext {
public:
    // Opens the default output device and makes its context current. Without a device the
    // object is still usable: available() is false and callers play nothing. linger: how long
    // the device runs on after a sound starts before it may pause.
    explicit AlContext(std::chrono::milliseconds linger = std::chrono::milliseconds(1500));
    ~AlContext();
    AlContext(const AlContext&) = delete;
    AlContext& operator=(const AlContext&) = delete;

    bool available() const { return m_context != nullptr; }
    // Why no device could be opened, for a log line; empty when one is open.
    const std::string& failure() const { return m_failure; }

    // Every source is woken here before it starts and forgotten before it is deleted.
    void wake(unsigned source) const;
    void forget(unsigned source) const;
    // Whether the device is paused because nothing plays.
    bool sleeping() const { return m_idle && m_idle->paused(); }

private:
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    std::string m_failure;
    std::unique_ptr<DeviceIdle> m_idle;
};

} // namespace tavena
