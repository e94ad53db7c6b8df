// Any text as a listing, in either dialect: the parser gives a program or a "Line N:" message,
// and a program runs, with scripted input, until it ends, fails with its line, or uses up its
// budget.

#include "basic/interpreter.h"
#include "basic/parser.h"
#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "runtime/memory.h"
#include "runtime/runtimeerror.h"
#include "runtime/tavcommands.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Enough for a loop to reach every limit of the machine (the longest string, a full screen);
// most inputs that use it up print or beep in a loop, and a longer run finds no more code.
constexpr std::uint32_t kStatementBudget = 5000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace tavena;
    // The first byte chooses the dialect; the rest is the listing.
    if (size == 0)
        return 0;
    const basic::Dialect dialect = data[0] & 1 ? basic::Dialect::Classic : basic::Dialect::Tavena;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    basic::Program program;
    try {
        program = basic::parseListing(text, "listing", dialect);
    } catch (const RuntimeError&) {
        return 0;
    }
    test::FakeHost host;
    // INPUT gets the listing's own text, line by line, then the dialog closes.
    for (size_t start = 0; start < text.size() && host.entries.size() < 8;) {
        const size_t end = std::min(text.find('\n', start), text.size());
        host.entries.push_back(std::string(text.substr(start, end - start)));
        start = end + 1;
    }
    host.keys = {"a", "\r"};
    test::FakeSpeech speech;
    test::FakeSounds sounds;
    const int languagebase = 2000;
    TavCommands machine(host, speech, sounds, languagebase);
    machine.random.fixSeed(1);
    host.onKey = [&machine](const std::string& key) { machine.keybuffer = key; };
    Memory memory;
    basic::Interpreter interpreter(program, machine, &memory);
    interpreter.budgetStatements = kStatementBudget;
    interpreter.onBudget = [] { return false; };
    try {
        interpreter.run();
    } catch (const RuntimeError& e) {
        if (std::string_view(e.what()).substr(0, 5) != "Line ")
            __builtin_trap(); // every failure of a run names its line
    } catch (const test::OutOfEntries&) {
    }
    return 0;
}
