#pragma once
// The program's one OpenAL device and context, shared by the machine sounds and speech. The
// device mixes in short periods and pauses while nothing plays (deviceidle.h).

#include "audio/deviceidle.h"

#include <memory>
#include <mutex>
#include <string>

typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace tavena {

class AlContext {
public:
    // The default output device is opened, and its context made current, when first asked for
    // (available() and the rest), so that the program's windows need not wait for it. Without a
    // device the object is still usable: available() is false and callers play nothing. linger:
    // how long the device runs on after a sound starts before it may pause.
    explicit AlContext(std::chrono::milliseconds linger = std::chrono::milliseconds(1500));
    ~AlContext();
    AlContext(const AlContext&) = delete;
    AlContext& operator=(const AlContext&) = delete;

    // Opens the default device and makes its context current, from any thread, for the first
    // AlContext to take over when it first opens (waiting if the opening is still under way). A
    // second call, or one after an AlContext has opened its own device, does nothing.
    static void openAhead();

    // Callers ask this before making any OpenAL object.
    bool available() const;
    // Why no device could be opened, for a log line; empty when one is open.
    const std::string& failure() const;

    // Every source is woken here before it starts and forgotten before it is deleted.
    void wake(unsigned source) const;
    void forget(unsigned source) const;
    // Whether the device is paused because nothing plays.
    bool sleeping() const;

private:
    struct Device {
        ALCdevice* device = nullptr;
        ALCcontext* context = nullptr;
        std::string failure;
        std::unique_ptr<DeviceIdle> idle;
    };
    const Device& opened() const;
    static void open(Device& device, std::chrono::milliseconds linger);

    const std::chrono::milliseconds m_linger;
    mutable std::once_flag m_opening;
    mutable Device m_device;
};

} // namespace tavena
