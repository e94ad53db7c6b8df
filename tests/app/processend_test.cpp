// Ending never waits on a stream the program does not own.

#include "app/processend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <semaphore>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tavena {
namespace {

// A library's stream with output pending, held locked for ever by the library's own thread,
// as libspeechd holds its socket stream while its reader waits for a reply that never comes.
[[noreturn]] void endBesideALockedStream()
{
    std::FILE* stream = std::fopen("/dev/null", "w");
    std::fputs("pending", stream);
    std::binary_semaphore locked(0);
    std::thread reader([&] {
        flockfile(stream);
        locked.release();
        for (;;)
            ::pause();
    });
    locked.acquire();
    endProcessNow(3);
}

TEST(ProcessEnd, EndsAtOnceBesideAStreamLockedByAnotherThread)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        endBesideALockedStream();
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the end waited on the locked stream";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
}

} // namespace
} // namespace tavena
