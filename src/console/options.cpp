#include "console/options.h"

#include <charconv>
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

} // namespace

Options parseOptions(const std::vector<std::string>& args)
{
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--hour")
            options.hour = number<int>(arg, value(), 0, 23);
        else if (arg == "--seed")
            options.seed = number<std::uint64_t>(arg, value(), 0, UINT64_MAX);
        else if (arg == "--sounds-as-text")
            options.soundsAsText = true;
        else if (arg.size() > 1 && arg[0] == '-')
            throw std::invalid_argument("unknown option " + arg);
        else if (!options.listing.empty())
            throw std::invalid_argument("only one listing file can be played");
        else
            options.listing = arg;
    }
    return options;
}

std::string usage(const std::string& program)
{
    return "Usage: " + program + " [options] [listing.bas]\n"
           "\n"
           "Plays the Tavena's stored adventure, or the Tavena BASIC listing given (UTF-8), in the\n"
           "terminal. What the program prints appears line by line as it is written; INPUT reads a\n"
           "line you type and press Enter on; INKEY$ takes a key pressed without waiting (from a\n"
           "pipe, the next byte if one is there). A key pressed during a SOUND ends it. The end of\n"
           "the input (Ctrl+D) ends the program.\n"
           "\n"
           "Options:\n"
           "  --hour H          the clock shows hour H (0 to 23), minutes and seconds as they are\n"
           "  --seed N          random numbers start from N at every RANDOMIZE, so a game repeats\n"
           "  --sounds-as-text  every sound is shown as a line: [sound 680], [beep], [click 9],\n"
           "                    [pause] for a silent one\n"
           "  --help            this text\n";
}

} // namespace tavena::console
