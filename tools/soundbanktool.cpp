// tavena-soundbank: builds the default sound bank from its recipe, packs a folder of WAV
// files into a bank, or unpacks a bank into WAV files.

#include "audio/soundbank.h"
#include "audio/wavfile.h"
#include "soundrecipe.h"
#include "wavefolder.h"
#include "wavesynth.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace tavena;

int usage()
{
    std::fputs("usage: tavena-soundbank build RECIPE BANK\n"
               "       tavena-soundbank pack FOLDER BANK\n"
               "       tavena-soundbank unpack BANK FOLDER\n",
               stderr);
    return 2;
}

void build(const std::string& recipePath, const std::string& bankPath)
{
    std::ifstream file(recipePath);
    if (!file)
        throw std::runtime_error("The recipe " + recipePath + " cannot be opened.");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<BankWave> waves;
    for (const tools::WaveRecipe& recipe : tools::parseRecipe(text, recipePath))
        waves.push_back(tools::synthesise(recipe));
    writeSoundBank(bankPath, waves);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return usage();
    const std::string command = argv[1];
    try {
        if (command == "build")
            build(argv[2], argv[3]);
        else if (command == "pack")
            writeSoundBank(argv[3], tools::packFolder(argv[2]));
        else if (command == "unpack")
            tools::unpackToFolder(readSoundBank(argv[2]), argv[3]);
        else
            return usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavena-soundbank: %s\n", e.what());
        return 1;
    }
    return 0;
}
