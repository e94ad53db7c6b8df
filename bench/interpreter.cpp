// Interpreter throughput: microseconds per loop iteration of three small listings.
// Build optimised to get figures that mean something:
//   scripts/bench, or: cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVENA_BENCH=ON
//   cmake --build build-release --target bench_interpreter && build-release/bench/bench_interpreter

#include "basic/interpreter.h"
#include "basic/parser.h"
#include "nullhost.h"
#include "runtime/runtimeerror.h"
#include "runtime/sounddevice.h"
#include "speech/silentspeaker.h"
#include "runtime/tavcommands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

using namespace tavena;

namespace {

constexpr int kIterations = 2000000;
constexpr int kRepeats = 5;

struct Listing {
    const char* what;
    const char* text; // "n" is the number of iterations
    basic::Dialect dialect = basic::Dialect::Tavena;
};

const Listing kListings[] = {
    {"arithmetic FOR loop with IF",
     "10 c = 0\n"
     "20 FOR i = 1 TO n\n"
     "30 IF i MOD 3 = 0 THEN c = c + 1\n"
     "40 NEXT i\n"},
    {"GOSUB/RETURN round (in a FOR loop)",
     "10 FOR i = 1 TO n: GOSUB 100: NEXT i: END\n"
     "100 RETURN\n"},
    {"string step: LEFT$, RIGHT$, concatenation, VAL",
     "10 a$ = \"tavena basic\"\n"
     "20 FOR i = 1 TO n\n"
     "30 b$ = LEFT$(a$, 6) + RIGHT$(a$, 5): v = VAL(\"12.5\")\n"
     "40 NEXT i\n"},
    {"classic: array element, DEF FN, MID$",
     "10 DIM A(100): DEF FNS(X)=X*X: A$=\"TAVENA\"\n"
     "20 FOR I=1 TO N: A(I MOD 100)=FNS(I): B$=MID$(A$,2,3): NEXT I\n",
     basic::Dialect::Classic},
};

double microsecondsPerIteration(const Listing& listing)
{
    bench::NullHost host;
    SilentSpeaker speech;
    SilentSoundDevice sounds;
    const int languagebase = 2000;
    TavCommands machine(host, speech, sounds, languagebase);
    const basic::Program program =
        basic::parseListing("1 n = " + std::to_string(kIterations) + "\n" + listing.text, "listing", listing.dialect);
    basic::Interpreter interpreter(program, machine);

    double best = 1e300;
    for (int r = 0; r < kRepeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        interpreter.run();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / kIterations);
    }
    return best;
}

} // namespace

int main()
{
#ifndef __OPTIMIZE__
    std::printf("note: built without optimisation; use a Release build for real figures\n");
#endif
    std::printf("Tavena BASIC, microseconds per iteration (best of %d runs of %d iterations)\n", kRepeats,
                kIterations);
    try {
        for (const Listing& listing : kListings)
            std::printf("  %-50s %8.4f us\n", listing.what, microsecondsPerIteration(listing));
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
