#include "wavefolder.h"

#include "audio/wavfile.h"

#include <algorithm>
#include <filesystem>

namespace tavena::tools {

namespace fs = std::filesystem;

std::vector<BankWave> packFolder(const std::string& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
        if (entry.is_regular_file() && extension == ".wav")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    std::vector<BankWave> waves;
    for (const fs::path& file : files) {
        WavData data = readWav(file.string());
        if (data.samples.empty())
            throw WavError("The wave file " + file.string() + " cannot be used: it holds no samples.");
        BankWave wave;
        wave.name = file.stem().string();
        wave.sampleRate = data.sampleRate;
        wave.looped = wave.name.rfind("snd", 0) == 0;
        wave.samples = std::move(data.samples);
        waves.push_back(std::move(wave));
    }
    return waves;
}

void unpackToFolder(const std::vector<BankWave>& waves, const std::string& folder)
{
    fs::create_directories(folder);
    for (const BankWave& wave : waves)
        writeWav((fs::path(folder) / (wave.name + ".wav")).string(), WavData{wave.sampleRate, wave.samples});
}

} // namespace tavena::tools
