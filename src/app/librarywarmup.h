#pragma once
// The libraries' own start-up, done on a thread of its own while Qt connects to the display and
// builds the windows: OpenAL reads its configuration and loads its backends, eSpeak NG is
// loaded (with the sound libraries it depends on), initialised, and lists its voices. The
// thread touches no machine state and no window; where the user-interface thread gets to a
// library first, the library's own once-only start makes it wait for the warm-up's.

#include "audio/mixperiod.h"

#include <optional>
#include <thread>

namespace tavena {

class LibraryWarmup {
public:
    // Call once QApplication has chosen the locale: eSpeak NG sets the character type when it
    // starts, and that must come after Qt's choice, as it would without the warm-up. The mixing
    // period is asked for through the environment (mixperiod.h) until finish().
    LibraryWarmup();
    ~LibraryWarmup();
    LibraryWarmup(const LibraryWarmup&) = delete;
    LibraryWarmup& operator=(const LibraryWarmup&) = delete;

    // Waits for the warm-up and gives the environment back; call once the device is open.
    void finish();

private:
    std::optional<MixPeriodRequest> m_period;
    std::thread m_thread;
};

} // namespace tavena
