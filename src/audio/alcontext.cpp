#include "audio/alcontext.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace tavena {

AlContext::AlContext()
{
    m_device = alcOpenDevice(nullptr);
    if (!m_device) {
        m_failure = "no audio output device could be opened";
        return;
    }
    m_context = alcCreateContext(m_device, nullptr);
    if (!m_context || alcMakeContextCurrent(m_context) != ALC_TRUE) {
        m_failure = "the audio output device refused a context";
        if (m_context)
            alcDestroyContext(m_context);
        m_context = nullptr;
        alcCloseDevice(m_device);
        m_device = nullptr;
    }
}

AlContext::~AlContext()
{
    if (m_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
    }
    if (m_device)
        alcCloseDevice(m_device);
}

} // namespace tavena
