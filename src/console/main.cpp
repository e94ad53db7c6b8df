// tavena-console: the machine with a text host, playing the stored program or a listing file.

#include "basic/interpreter.h"
#include "basic/parser.h"
#include "console/consolehost.h"
#include "console/consoleoutput.h"
#include "console/options.h"
#include "console/screenecho.h"
#include "console/terminal.h"
#include "console/textsounds.h"
#include "locale/codepage.h"
#include "program/tavprog.h"
#include "runtime/memory.h"
#include "runtime/runtimeerror.h"
#include "speech/silentspeaker.h"
#include "runtime/tavcommands.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

using namespace tavena;
using namespace tavena::console;

namespace {

constexpr int kEnglish = 2000;
constexpr const char* kMemoryImage = "ram.dat";

basic::Program loadListingFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw RuntimeError("cannot read the listing " + path);
    std::ostringstream text;
    text << in.rdbuf();
    const size_t slash = path.find_last_of('/');
    return basic::parseListing(basic::listingFromUtf8(text.str()),
                               slash == std::string::npos ? path : path.substr(slash + 1));
}

void report(const std::string& cp1250Message)
{
    std::fprintf(stderr, "%s\n", cp1250ToUtf8(cp1250Message).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const std::string name = "tavena-console";
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "%s: %s\nTry %s --help\n", name.c_str(), e.what(), name.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(usage(name).c_str(), stdout);
        return 0;
    }

    std::optional<basic::Program> listing;
    const basic::Program* program = nullptr;
    try {
        if (!options.listing.empty())
            program = &listing.emplace(loadListingFile(options.listing));
        else
            program = &storedprogram();
    } catch (const RuntimeError& e) {
        report(e.what());
        return 1;
    }

    Memory memory;
    try {
        memory.loadram(kMemoryImage);
    } catch (const std::exception& e) {
        report(std::string(e.what()) + "; PEEK reads zeros");
    }

    Terminal terminal;
    ConsoleOutput out;
    ConsoleHost host(terminal);
    host.fixedHour = options.hour;
    SilentSpeaker speech;
    std::unique_ptr<TextSounds> textSounds;
    std::unique_ptr<SoundDevice> silent;
    if (options.soundsAsText)
        textSounds = std::make_unique<TextSounds>(out);
    else
        silent = std::make_unique<SilentSoundDevice>();
    const int languagebase = kEnglish;
    TavCommands machine(host, speech, textSounds ? static_cast<SoundDevice&>(*textSounds) : *silent, languagebase);
    if (options.seed)
        machine.random.fixSeed(*options.seed);
    host.onKey = [&machine](const std::string& key) {
        machine.keybuffer = key;
        machine.keyDown();
    };
    host.beforeWait = [&textSounds] {
        if (textSounds)
            textSounds->flush();
    };
    ScreenEcho echo(machine.screen, out);

    int status = 0;
    machine.resetscreen();
    try {
        basic::Interpreter(*program, machine, &memory).run();
    } catch (const EndOfInput&) {
        // The player closed the input: the program ends there.
    } catch (const RuntimeError& e) {
        out.finish();
        report(e.what());
        status = 1;
    }
    if (textSounds)
        textSounds->flush();
    out.finish();
    return status;
}
