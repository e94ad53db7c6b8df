#pragma once
// The libraries' own start-up, done on threads of their own while Qt connects to the display
// and builds the windows: fontconfig reads its configuration and font caches (the largest part
// of any Qt window's start); eSpeak NG is loaded (with the sound libraries it depends on) and,
// once the locale is chosen, initialised, and lists its voices; OpenAL reads its configuration
// and opens the output device (AlContext::openAhead), on a thread of its own so that neither
// library waits for the other. The threads touch no machine state and no window; where the
// user-interface thread gets to a library first, the library's own once-only start makes it
// wait for the warm-up's.

#include "audio/mixperiod.h"

#include <future>
#include <optional>
#include <thread>

namespace tavena {

class LibraryWarmup {
public:
    // Call first thing, before QApplication: fontconfig starts at once, and eSpeak NG is
    // loaded. The mixing period is asked for through the environment (mixperiod.h) until
    // finish().
    LibraryWarmup();
    ~LibraryWarmup();
    LibraryWarmup(const LibraryWarmup&) = delete;
    LibraryWarmup& operator=(const LibraryWarmup&) = delete;

    // Call once QApplication has chosen the locale: eSpeak NG sets the character type when it
    // starts, and that must come after Qt's choice, as it would without the warm-up. The device
    // opens from here on, when Qt no longer loads its platform's libraries. Then waits until
    // fontconfig has started, which Qt would otherwise start a second time when the first
    // window needs a font.
    void startLibraries();

    // Waits for the warm-up and gives the environment back; call once the windows are built.
    void finish();

private:
    std::optional<MixPeriodRequest> m_period;
    std::promise<void> m_fontsStarted;
    std::promise<bool> m_mayStartLibraries;
    bool m_libraryStartDecided = false;
    std::thread m_thread;
    std::thread m_device;
};

} // namespace tavena
