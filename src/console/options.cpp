#include "console/options.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace tavena::console {
namespace {

template <class Number>
Number number(const std::string& option, const std::string& text, Number low, Number high)
{
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw std::invalid_argument(option + " needs a whole number from " + std::to_string(low) + " to "
                                    + std::to_string(high) + ", not \"" + text + "\"");
    return value;
}

int language(const std::string& code)
{
    if (code == "cs")
        return 1000;
    if (code == "en")
        return 2000;
    if (code == "sk")
        return 3000;
    throw std::invalid_argument("--lang needs cs, en or sk, not \"" + code + "\"");
}

} // namespace

Options parseOptions(const std::vector<std::string>& args)
{
    Options options;
    std::optional<std::string> voice, bank;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--version" || arg == "-v")
            options.version = true;
        else if (arg == "--hour")
            options.hour = number<int>(arg, value(), 0, 23);
        else if (arg == "--seed")
            options.randomSeed = number<std::uint64_t>(arg, value(), 0, UINT64_MAX);
        else if (arg == "--lang")
            options.languagebase = language(value());
        else if (arg == "--sounds-as-text")
            options.soundsAsText = true;
        else if (arg == "--instant")
            options.instant = true;
        else if (arg == "--speech")
            options.speech = true;
        else if (arg == "--voice")
            voice = value();
        else if (arg == "--sounds")
            options.sounds = true;
        else if (arg == "--bank")
            bank = value();
        else if (arg == "--dialect") {
            const std::string& name = value();
            options.dialect = basic::dialectNamed(name);
            if (!options.dialect)
                throw std::invalid_argument("--dialect takes tavena or classic, not \"" + name + "\"");
        }
        else if (arg.size() > 1 && arg[0] == '-')
            throw std::invalid_argument("unknown option " + arg);
        else if (!options.listing.empty())
            throw std::invalid_argument("only one listing file can be played");
        else
            options.listing = arg;
    }
    if (voice) {
        if (!options.speech)
            throw std::invalid_argument("--voice needs --speech");
        options.voice = *voice;
    }
    if (options.dialect && options.listing.empty())
        throw std::invalid_argument("--dialect needs a listing file");
    if (bank) {
        if (!options.sounds)
            throw std::invalid_argument("--bank needs --sounds");
        options.bank = *bank;
    }
    return options;
}

std::string usage(const std::string& program)
{
    return "Usage: " + program + " [options] [listing.bas]\n"
           "\n"
           "Plays the Tavena's stored adventure, or the BASIC listing given (UTF-8), in the\n"
           "terminal. What the program prints appears line by line as it is written; INPUT reads a\n"
           "line you type and press Enter on; INKEY$ takes a key pressed without waiting (from a\n"
           "pipe, the next byte if one is there). A key pressed during a SOUND ends it. The end of\n"
           "the input (Ctrl+D) ends the program.\n"
           "\n"
           "Options:\n"
           "  --hour H          the clock shows hour H (0 to 23), minutes and seconds as they are\n"
           "  --lang cs|en|sk   messages in Czech, English or Slovak, and numbers printed with\n"
           "                    that language's decimal separator (a comma for cs and sk);\n"
           "                    without it English messages and the separator of your locale,\n"
           "                    as the window prints them\n"
           "  --seed N          random numbers start from N at every RANDOMIZE, so a game repeats\n"
           "  --sounds-as-text  every sound is shown as a line: [sound 680], [beep], [click 9],\n"
           "                    [pause] for a silent one\n"
           "  --instant         pauses and sound durations take no time, for scripted play\n"
           "  --speech          every printed item is spoken by eSpeak NG, as in the window: PRINT\n"
           "                    goes on when the voice has said it (keys still reach INKEY$)\n"
           "  --voice NAME      the voice --speech speaks with (letter case does not matter);\n"
           "                    without it the window's default voice. An unknown name lists them\n"
           "  --sounds          SOUND, BEEP and CLICK really play, from the sound bank sounds.dat\n"
           "                    in the current folder, else beside the player, else in its\n"
           "                    installed share/tavena folder; with --sounds-as-text for both\n"
           "  --bank FILE       the sound bank --sounds plays from, instead of sounds.dat\n"
           "  --dialect NAME    reads the listing as Tavena BASIC (tavena) or as the classic\n"
           "                    Microsoft BASIC of the old books (classic); without it, a listing\n"
           "                    that only the classic dialect can read is classic\n"
           "  -h, --help        this text\n"
           "  -v, --version     the player's version\n"
           "\n"
           "Without an audio device --speech and --sounds stay silent but keep their timing. A sound\n"
           "bank that is missing or damaged, or an unknown voice, ends the player with status 2.\n"
           "PEEK reads the memory image ram.dat that the window program saves: in the current\n"
           "folder, or for an installed Tavena in $XDG_DATA_HOME/tavena (~/.local/share/tavena).\n";
}

} // namespace tavena::console
