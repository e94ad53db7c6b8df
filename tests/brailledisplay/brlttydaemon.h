#pragma once
// A real BRLTTY daemon for one test, in the foreground, with settings of its own: its own BrlAPI
// host number and key file, no screen driver, no speech, and the virtual display as its
// Braille display. While it lives, libbrlapi in this process finds it through BRLAPI_HOST and
// BRLAPI_AUTH.

#include "brailledisplay/virtualdisplay.h"
#include "tempdir.h"

#include <QProcess>
#include <memory>
#include <string>

namespace tavena::test {

class BrlttyDaemon {
public:
    // textTable: the user's text table in BRLTTY, which turns characters into dots and back.
    explicit BrlttyDaemon(std::string textTable = "en-nabcc");
    ~BrlttyDaemon();

    // Empty when the daemon runs with its display; else why it could not start.
    const std::string& failure() const { return m_failure; }

    // Ends the daemon as it is asked to end, or at once, as a crash would.
    void stop();
    void crash();
    // Starts it again with the same settings; false when it does not come up.
    bool restart();

    VirtualDisplay& display() { return *m_display; }

    // Pumps Qt's events and the display until the condition holds or a few seconds pass.
    bool waitFor(const std::function<bool()>& condition);

private:
    bool start();

    TempDir m_dir;
    std::string m_textTable;
    std::string m_host;
    std::string m_key;
    std::unique_ptr<VirtualDisplay> m_display;
    std::unique_ptr<QProcess> m_process;
    std::string m_failure;
};

} // namespace tavena::test
