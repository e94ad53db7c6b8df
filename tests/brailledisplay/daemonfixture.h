#pragma once
// Tests that need a running BRLTTY skip, saying why, where it cannot start.

#include "brailledisplay/brlttydaemon.h"

#include <gtest/gtest.h>

namespace tavena::test {

class DaemonTest : public testing::Test {
protected:
    explicit DaemonTest(const char* textTable = "en-nabcc") : daemon(textTable) {}

    void SetUp() override
    {
        if (!daemon.failure().empty())
            GTEST_SKIP() << "BRLTTY cannot run here: " << daemon.failure();
    }

    // The dots of one cell of the virtual display, "" when it is blank or not written yet.
    std::string dots(int cell) const
    {
        const auto& cells = daemon.display().cells();
        return cell < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(cell)] : std::string();
    }
    bool caretAt(int cell) const { return dots(cell).find("78") != std::string::npos; }

    mutable BrlttyDaemon daemon;
};

} // namespace tavena::test
