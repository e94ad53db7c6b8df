#pragma once
// Runs tavena-console as a player would: a command line and standard input in, the exit
// status and both outputs back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace tavena::test {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Files named after the test keep tests that run at the same time apart; environment is a
// list of NAME=value put before the command.
inline Outcome play(const std::string& args, const std::string& input, const std::string& environment = "")
{
    std::string base = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(base.begin(), base.end(), '/', '_');
    std::ofstream(base + ".in", std::ios::binary) << input;
    const std::string command = environment + " \"" + TAVENA_CONSOLE + "\" " + args + " < " + base + ".in > " + base
                                + ".out 2> " + base + ".err";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(base + ".out"), slurp(base + ".err")};
}

inline std::string listing(const char* name)
{
    return std::string("\"") + TAVENA_CONSOLE_LISTINGS + "/" + name + "\"";
}

} // namespace tavena::test
