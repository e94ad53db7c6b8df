#include "app/librarywarmup.h"

#include "audio/alcontext.h"
#include "speech/espeaklibrary.h"

#include <fontconfig/fontconfig.h>

namespace tavena {

LibraryWarmup::LibraryWarmup()
{
    // Before the thread starts, while this is the only thread that may read the environment.
    m_period.emplace();
    m_thread = std::thread([this, mayStart = m_mayStartLibraries.get_future()]() mutable {
        FcInit();
        m_fontsStarted.set_value();
        // eSpeak NG is loaded now and started once the locale is chosen. A library that fails
        // here fails the same way on the user-interface thread, which reports it.
        try {
            EspeakLibrary::load();
        } catch (...) {
        }
        if (!mayStart.get())
            return;
        try {
            EspeakLibrary::instance().voices();
        } catch (...) {
        }
    });
}

LibraryWarmup::~LibraryWarmup()
{
    finish();
}

void LibraryWarmup::startLibraries()
{
    if (m_libraryStartDecided)
        return;
    m_libraryStartDecided = true;
    m_mayStartLibraries.set_value(true);
    m_device = std::thread(&AlContext::openAhead);
    m_fontsStarted.get_future().wait();
}

void LibraryWarmup::finish()
{
    if (!m_libraryStartDecided) {
        m_libraryStartDecided = true;
        m_mayStartLibraries.set_value(false);
    }
    for (std::thread* thread : {&m_thread, &m_device})
        if (thread->joinable())
            thread->join();
    m_period.reset();
}

} // namespace tavena
