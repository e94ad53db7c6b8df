#include "app/librarywarmup.h"

#include "audio/alcontext.h"
#include "speech/espeaklibrary.h"

#include <fontconfig/fontconfig.h>

namespace tavena {

LibraryWarmup::LibraryWarmup()
{
    m_thread = std::thread([this, mayStart = m_mayStartLibraries.get_future()]() mutable {
        FcInit();
        m_fontsStarted.set_value();
        if (!mayStart.get())
            return;
        // In the order the windows' start-up asks for them.
        try {
            EspeakLibrary::instance().voices();
        } catch (...) {
            // The user-interface thread meets the same failure and reports it.
        }
        AlContext::openAhead();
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
    m_period.emplace();
    m_libraryStartDecided = true;
    m_mayStartLibraries.set_value(true);
    m_fontsStarted.get_future().wait();
}

void LibraryWarmup::finish()
{
    if (!m_libraryStartDecided) {
        m_libraryStartDecided = true;
        m_mayStartLibraries.set_value(false);
    }
    if (m_thread.joinable())
        m_thread.join();
    m_period.reset();
}

} // namespace tavena
