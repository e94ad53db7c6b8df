#include "soundrecipe.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>

namespace tavena::tools {
namespace {

double number(const std::string& text, const std::string& key)
{
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        throw RecipeError(key + " needs a number, not \"" + text + "\"");
    return v;
}

int whole(const std::string& text, const std::string& key)
{
    const double v = number(text, key);
    if (v != static_cast<int>(v))
        throw RecipeError(key + " needs a whole number, not \"" + text + "\"");
    return static_cast<int>(v);
}

// harmonics=1:1,2:0.5,3:0.25
std::vector<Harmonic> harmonics(const std::string& text)
{
    std::vector<Harmonic> list;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        const auto colon = item.find(':');
        if (colon == std::string::npos)
            throw RecipeError("a harmonic is number:amplitude, not \"" + item + "\"");
        Harmonic h{whole(item.substr(0, colon), "harmonic"), number(item.substr(colon + 1), "amplitude")};
        if (h.number < 1 || h.number > 31)
            throw RecipeError("a harmonic number lies in 1..31");
        list.push_back(h);
    }
    if (list.empty())
        throw RecipeError("harmonics lists none");
    return list;
}

void check(bool ok, const std::string& problem)
{
    if (!ok)
        throw RecipeError(problem);
}

WaveRecipe parseLine(const std::string& line)
{
    std::istringstream in(line);
    WaveRecipe r;
    std::string kind;
    in >> r.name >> kind;
    check(kind == "loop" || kind == "once", "after the name comes loop or once");
    r.looped = kind == "loop";

    using Setter = std::function<void(const std::string&)>;
    const std::map<std::string, Setter> setters = {
        {"rate", [&](const std::string& v) { r.sampleRate = static_cast<unsigned>(whole(v, "rate")); }},
        {"harmonics", [&](const std::string& v) { r.harmonics = harmonics(v); }},
        {"level", [&](const std::string& v) { r.level = number(v, "level"); }},
        {"periods", [&](const std::string& v) { r.periods = whole(v, "periods"); }},
        {"decay", [&](const std::string& v) { r.decay = number(v, "decay"); }},
        {"floor", [&](const std::string& v) { r.floor = number(v, "floor"); }},
        {"ms", [&](const std::string& v) { r.ms = number(v, "ms"); }},
        {"tone", [&](const std::string& v) { r.tone = number(v, "tone"); }},
        {"glide", [&](const std::string& v) { r.glide = number(v, "glide"); }},
        {"noise", [&](const std::string& v) { r.noise = number(v, "noise"); }},
        {"lowpass", [&](const std::string& v) { r.lowpass = number(v, "lowpass"); }},
        {"attack", [&](const std::string& v) { r.attack = number(v, "attack"); }},
        {"release", [&](const std::string& v) { r.release = number(v, "release"); }},
    };
    for (std::string setting; in >> setting;) {
        const auto eq = setting.find('=');
        check(eq != std::string::npos, "a setting is key=value, not \"" + setting + "\"");
        const auto it = setters.find(setting.substr(0, eq));
        check(it != setters.end(), "unknown setting \"" + setting.substr(0, eq) + "\"");
        it->second(setting.substr(eq + 1));
    }

    check(r.sampleRate >= 8000 && r.sampleRate <= 192000, "rate lies in 8000..192000");
    check(r.level > 0 && r.level <= 1, "level lies in (0, 1]");
    if (r.looped) {
        check(r.periods >= 1 && r.periods <= 4096, "periods lies in 1..4096");
        check(r.decay >= 0 && r.floor >= 0 && r.floor <= 1, "decay is not negative and floor lies in 0..1");
    } else {
        check(r.ms > 0 && r.ms <= 5000, "a once wave needs ms in (0, 5000]");
        check(r.tone >= 0 && r.glide >= 0 && r.noise >= 0 && r.lowpass >= 0, "tone, glide, noise and lowpass are not negative");
        check(r.tone > 0 || r.noise > 0, "a once wave needs a tone or noise");
        check(r.attack >= 0 && r.release >= 0 && r.attack + r.release <= r.ms, "attack and release fit into ms");
    }
    return r;
}

} // namespace

std::vector<WaveRecipe> parseRecipe(const std::string& text, const std::string& source)
{
    std::vector<WaveRecipe> waves;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        try {
            waves.push_back(parseLine(line));
        } catch (const RecipeError& e) {
            throw RecipeError(source + ":" + std::to_string(lineNumber) + ": " + e.what());
        }
    }
    return waves;
}

} // namespace tavena::tools
