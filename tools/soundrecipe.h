#pragma once
// The recipe of the default sound bank (data/sounds.recipe): one wave per line, its name,
// "loop" or "once", then settings as key=value. The format is described in the recipe itself.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tavena::tools {

struct Harmonic {
    int number = 1;        // cycles per 64 samples for a loop, multiple of the tone for a once
    double amplitude = 1;
};

struct WaveRecipe {
    std::string name;
    bool looped = false;
    unsigned sampleRate = 44100;
    std::vector<Harmonic> harmonics{{1, 1.0}};
    double level = 0.5;   // peak, as a fraction of full scale
    // loop: 64-sample periods stored; decay in periods (0 = none) down to floor
    int periods = 64;
    double decay = 0;
    double floor = 0;
    // once: length, tone and its glide, noise, envelope in milliseconds
    double ms = 0;
    double tone = 0;
    double glide = 0;     // end frequency; 0 = the tone throughout
    double noise = 0;
    double lowpass = 0;   // Hz for the noise; 0 = unfiltered
    double attack = 1;
    double release = 2;
};

class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws RecipeError with "<source>:<line>: <problem>".
std::vector<WaveRecipe> parseRecipe(const std::string& text, const std::string& source);

} // namespace tavena::tools
