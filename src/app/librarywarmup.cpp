#include "app/librarywarmup.h"

#include "speech/espeaklibrary.h"

#include <AL/alc.h>

namespace tavena {

LibraryWarmup::LibraryWarmup()
{
    m_period.emplace();
    m_thread = std::thread([] {
        // Naming the default device makes OpenAL start: configuration, backends, their libraries.
        alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);
        try {
            EspeakLibrary::instance().voices();
        } catch (...) {
            // The user-interface thread meets the same failure and reports it.
        }
    });
}

LibraryWarmup::~LibraryWarmup()
{
    finish();
}

void LibraryWarmup::finish()
{
    if (m_thread.joinable())
        m_thread.join();
    m_period.reset();
}

} // namespace tavena
