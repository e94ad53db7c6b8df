// tavena-console: the machine with a text host, playing the stored program or a listing file.

#include "basic/detect.h"
#include "basic/listing.h"
#include "basic/interpreter.h"
#include "basic/listingfile.h"
#include "console/consoleaudio.h"
#include "console/consolehost.h"
#include "console/consoleoutput.h"
#include "console/options.h"
#include "console/screenecho.h"
#include "console/terminal.h"
#include "basic/errors.h"
#include "locale/codepage.h"
#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"
#include "program/tavprog.h"
#include "runtime/memory.h"
#include "runtime/runtimeerror.h"
#include "runtime/tavcommands.h"
#include "settings/filelocations.h"

#include <QCoreApplication>
#include <QLocale>

#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace tavena;
using namespace tavena::console;

namespace {

constexpr int kEnglish = 2000;
constexpr const char* kSoundBank = "sounds.dat";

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
    if (options.version) {
        std::printf("%s %s\n", name.c_str(), TAVENA_VERSION);
        return 0;
    }
    const SystemFileLocations locations = SystemFileLocations::forThisProcess();
    if (options.sounds && options.bank.empty()) {
        try {
            options.bank = locations.dataFile(kSoundBank).string();
        } catch (const MissingDataFile& e) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), missingFileMessage(e, kEnglish).c_str());
            return 2;
        }
    }

    // The speech engine's notifications and the waits for them go through Qt's event queue.
    QCoreApplication app(argc, argv);
    // Qt takes the user's locale for C's number formatting too; the machine formats numbers itself.
    std::setlocale(LC_NUMERIC, "C");

    std::optional<basic::Program> listing;
    const basic::Program* program = nullptr;
    try {
        if (!options.listing.empty())
            program = &listing.emplace(basic::loadListingFile(options.listing, options.dialect));
        else
            program = &storedprogram();
    } catch (const basic::ListingError& e) {
        report(e.localised(options.languagebase.value_or(kEnglish)));
        return 1;
    } catch (const RuntimeError& e) {
        report(e.what());
        return 1;
    }

    Memory memory;
    try {
        memory.loadram(locations.memoryImage().string());
    } catch (const std::exception& e) {
        report(std::string(e.what()) + "; PEEK reads zeros");
    }

    Terminal terminal;
    ConsoleOutput out;
    ConsoleHost host(terminal);
    host.fixedHour = options.hour;
    host.instant = options.instant;
    std::unique_ptr<ConsoleAudio> audio;
    try {
        audio = std::make_unique<ConsoleAudio>(options, host, out);
    } catch (const AudioSetupError& e) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
        return 2;
    }
    const int languagebase = options.languagebase.value_or(kEnglish);
    TavCommands machine(host, audio->speech(), audio->sounds(), languagebase);
    // As the window prints numbers, unless a language is asked for.
    machine.decimalSeparator = options.languagebase
                                   ? TResourceLocalizer::GetString(languagebase, sid::DecimalSeparator).at(0)
                                   : QLocale::system().decimalPoint().at(0).toLatin1();
    if (options.randomSeed)
        machine.random.fixSeed(*options.randomSeed);
    host.onKey = [&machine](const std::string& key) {
        machine.keybuffer = key;
        machine.keyDown();
    };
    host.beforeWait = [&audio] { audio->flush(); };
    ScreenEcho echo(machine.screen, out);

    int status = 0;
    machine.resetscreen();
    try {
        basic::Interpreter(*program, machine, &memory).run();
    } catch (const EndOfInput&) {
        // The player closed the input: the program ends there.
    } catch (const basic::ListingError& e) {
        out.finish();
        report(e.localised(languagebase));
        status = 1;
    } catch (const RuntimeError& e) {
        out.finish();
        report(e.what());
        status = 1;
    }
    audio->flush();
    out.finish();
    return status;
}
