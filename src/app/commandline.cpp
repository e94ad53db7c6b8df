#include "app/commandline.h"

namespace tavena {

std::optional<std::string> answerCommandLine(const std::string& program, const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--version" || arg == "-v")
            return program + " " + TAVENA_VERSION + "\n";
        if (arg == "--help" || arg == "-h")
            return "Usage: " + program + " [--help] [--version]\n"
                "\n"
                "Tavena, a talking computer for blind people: a 24 by 80 text screen that speaks\n"
                "everything it prints, machine sounds, a six-key Braille chord keyboard on the\n"
                "ordinary keyboard, and a Slovak text adventure that Start (Ctrl+S) runs.\n"
                "\n"
                "  -h, --help     show this text and end\n"
                "  -v, --version  show the version and end\n"
                "\n"
                "The data files (czech.ebt, the .eky files, sounds.dat) are taken from the current\n"
                "folder, else the program's own folder, else its installed share/tavena folder.\n"
                "An installed Tavena keeps its settings in $XDG_CONFIG_HOME/tavena (~/.config/tavena)\n"
                "and its memory image in $XDG_DATA_HOME/tavena (~/.local/share/tavena).\n"
                "The user guide in the documentation folder (/usr/share/doc/tavena) tells the rest.\n";
    }
    return std::nullopt;
}

} // namespace tavena
