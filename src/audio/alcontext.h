#pragma once
// The program's one OpenAL device and context, shared by the machine sounds and speech.

#include <string>

typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace tavena {

class AlContext {
public:
    // Opens the default output device and makes its context current. Without a device the
    // object is still usable: available() is false and callers play nothing.
    AlContext();
    ~AlContext();
    AlContext(const AlContext&) = delete;
    AlContext& operator=(const AlContext&) = delete;

    bool available() const { return m_context != nullptr; }
    // Why no device could be opened, for a log line; empty when one is open.
    const std::string& failure() const { return m_failure; }

private:
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    std::string m_failure;
};

} // namespace tavena
