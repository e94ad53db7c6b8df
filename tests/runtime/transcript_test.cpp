#include "machinefixture.h"
#include "runtime/transcript.h"
#include "tempdir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavena {
namespace {

using namespace test;

std::tm moment(int second)
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 24;
    t.tm_hour = 18;
    t.tm_min = 30;
    t.tm_sec = second;
    return t;
}

// A run scripted through the machine's own statements, and the file it leaves.
TEST(Transcript, HoldsWhatWasPrintedAndEnteredLineByLine)
{
    struct Case {
        const char* what;
        std::vector<std::optional<std::string>> entries;
        std::function<void(TavCommands&)> run;
        std::string file;
    };
    const Case cases[] = {
        {"lines", {}, [](TavCommands& m) { m.print("dobry den", 0); m.print("", 0); m.printnum(0, 12); },
         "dobry den\n\n12\n"},
        {"items on one line and in zones", {},
         [](TavCommands& m) {
             m.print("a", 1);
             m.print("b", 0);
             m.print("x", 2);
             m.print("abcdefgh", 2);
             m.print("y", 0);
         },
         "ab\nx       abcdefgh        y\n"},
        {"an entry on a line of its own, the prompt kept", {"zober ceruzku", "sever"},
         [](TavCommands& m) {
             std::string command;
             m.print("?", 1);
             m.input(command, 0);
             m.input(command, 2);
         },
         "?\n> zober ceruzku\nEnter data\n> sever\n"},
        {"a dialog closed without OK is not an entry", {std::nullopt},
         [](TavCommands& m) {
             std::string command;
             m.input(command, 0);
             m.print("ok", 0);
         },
         "ok\n"},
        {"Windows-1250 becomes UTF-8", {}, [](TavCommands& m) { m.print("\x9A" "\xED" "p \xE8" "ak\xE1", 0); },
         "šíp čaká\n"},
        {"the last line begun is written at the end", {}, [](TavCommands& m) { m.print("hotovo", 1); },
         "hotovo\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        MachineFixture f;
        f.host.entries.assign(c.entries.begin(), c.entries.end());
        std::string path;
        {
            TranscriptFile transcript(".", moment(5));
            ASSERT_TRUE(transcript.isOpen());
            path = transcript.path();
            f.machine.transcript = &transcript;
            c.run(f.machine);
        }
        EXPECT_EQ(path, "./tavena-2026-12-24-183005.txt");
        EXPECT_EQ(dir.read("tavena-2026-12-24-183005.txt"), c.file) << c.what;
    }
}

TEST(Transcript, EveryRunGetsANewFile)
{
    TempDir dir;
    TranscriptFile first(".", moment(5));
    TranscriptFile second(".", moment(5));
    TranscriptFile later(".", moment(6));
    EXPECT_EQ(first.path(), "./tavena-2026-12-24-183005.txt");
    EXPECT_EQ(second.path(), "./tavena-2026-12-24-183005-2.txt") << "the same second: the first is kept";
    EXPECT_EQ(later.path(), "./tavena-2026-12-24-183006.txt");
}

TEST(Transcript, AFolderThatCannotBeWrittenGivesNoFile)
{
    TempDir dir;
    TranscriptFile transcript(dir.file("missing"), moment(5));
    EXPECT_FALSE(transcript.isOpen());
    EXPECT_EQ(transcript.path(), "");
    transcript.printed("nothing happens", 0);
}

// A full disk, made by a file size limit in a child process.
TEST(Transcript, AFailingWriteIsToldOnceAndWritingStops)
{
    TempDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TranscriptFile transcript(".", moment(5));
        int told = 0;
        transcript.failed = [&told](const std::string& path) {
            if (path == "./tavena-2026-12-24-183005.txt")
                ++told;
        };
        transcript.printed("short", 0);
        transcript.printed("a line too long for the limit", 0);
        transcript.printed("and another", 0);
        ::_exit(told == 1 ? 0 : 10 + told);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "told " << WEXITSTATUS(status) - 10 << " times";
    EXPECT_EQ(dir.read("tavena-2026-12-24-183005.txt").substr(0, 6), "short\n");
}

// Lines ended before the process is killed are in the file; nothing waits in a buffer.
TEST(Transcript, EndedLinesSurviveAKill)
{
    TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TranscriptFile transcript(".", moment(5));
        transcript.printed("prvy riadok", 0);
        transcript.entered("sever");
        transcript.printed("nedokoncene", 1);
        const char done = 1;
        if (::write(ready[1], &done, 1) != 1)
            ::_exit(2);
        for (;;)
            ::pause();
    }
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(dir.read("tavena-2026-12-24-183005.txt"), "prvy riadok\n> sever\n");
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
} // namespace tavena
