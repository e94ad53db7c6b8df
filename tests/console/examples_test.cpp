// The example programs that come with the documentation, played with scripted input: what
// they print and the sounds they make, against their expected output.

#include "console/player.h"

namespace {

using namespace tavena::test;

struct Example {
    const char* name;
    int seed;
};

class Examples : public ::testing::TestWithParam<Example> {};

TEST_P(Examples, PrintAndSoundAsExpected)
{
    const std::string runs = TAVENA_EXAMPLE_RUNS;
    const std::string name = GetParam().name;
    const Outcome o = play("--sounds-as-text --seed " + std::to_string(GetParam().seed) + " \"" + TAVENA_EXAMPLES + "/"
                               + name + ".bas\"",
                           slurp(runs + "/" + name + ".in"));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, slurp(runs + "/" + name + ".out"));
}

INSTANTIATE_TEST_SUITE_P(Docs, Examples,
                         ::testing::Values(Example{"guess", 3}, Example{"reaction", 2}, Example{"drill", 1}),
                         [](const ::testing::TestParamInfo<Example>& p) { return std::string(p.param.name); });

} // namespace
