#pragma once
// The game fixture, able to start the stored listing at a villa scene with some variables
// already set (a start line "1 <presets>: GOTO <scene>" added to it), and to pick out what
// one command made the program say and play.

#include "basic/parser.h"
#include "program/gamefixture.h"
#include "program/storedlisting.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace tavena::test {

// Scenes by the line their description starts on.
namespace scene {
constexpr int villaFront = 900, deadEnd = 1040, yard = 1100, backWall = 1270, underWindow = 1330;
constexpr int study = 1400, darkCorridor = 1450, corridor = 1540, salonMiddle = 1610, kitchen = 1730;
constexpr int largerRoom = 1780, upperCorridor = 1830, upperTable = 1990, southWindow = 2040, northEnd = 2080;
constexpr int smallerRoom = 2110, bathroom = 2170, southEnd = 2250, balcony = 2280, bedroom = 2330;
constexpr int mezzanine = 2380, basement = 2420, basementRooms = 2422, smallCorridor = 2460, boilerRoom = 2480;
constexpr int laundry = 2540, alcove = 2620, cellar = 2750, threshold = 2790, coatRack = 2930, picture = 2970;
} // namespace scene

inline const std::string kLose = "škoda! svoj kelmar už ňeuvidíš.";
inline const std::string kWrong = "chybný príkaz.";

class VillaFixture : public GameFixture {
protected:
    // presets: BASIC statements, e.g. "pencil=1: dagger=1".
    Ending playFrom(int sceneLine, const std::string& presets = "")
    {
        std::vector<basic::ListingLine> lines;
        for (const ListingFile& file : storedListingFiles()) {
            auto more = basic::splitListing(basic::listingFromUtf8(file.utf8), file.name);
            lines.insert(lines.end(), more.begin(), more.end());
        }
        const std::string start = (presets.empty() ? "" : presets + ": ") + "GOTO " + std::to_string(sceneLine);
        lines.push_back({1, basic::listingFromUtf8(start), "test"});
        m_program = basic::parseProgram(std::move(lines));
        return play(m_program);
    }

    // What was said and played after the typed entry (its n-th occurrence, from 1), up to
    // the next entry.
    std::vector<std::string> after(const std::string& entry, int occurrence = 1) const
    {
        std::vector<std::string> out;
        const std::vector<std::string> all = events();
        auto it = all.begin();
        for (int n = 0; n < occurrence && it != all.end(); ++n) {
            it = std::find(it, all.end(), "entry " + entry);
            if (it != all.end() && n + 1 < occurrence)
                ++it;
        }
        if (it == all.end())
            return out;
        for (++it; it != all.end() && it->rfind("entry ", 0) != 0; ++it)
            out.push_back(*it);
        return out;
    }
    std::vector<std::string> saidAfter(const std::string& entry, int occurrence = 1) const
    {
        std::vector<std::string> out;
        for (const std::string& e : after(entry, occurrence))
            if (e.rfind("say ", 0) == 0)
                out.push_back(e.substr(4));
        return out;
    }
    std::vector<std::string> soundsAfter(const std::string& entry, int occurrence = 1) const
    {
        std::vector<std::string> out;
        for (const std::string& e : after(entry, occurrence))
            if (e.rfind("sound ", 0) == 0 || e == "beep" || e.rfind("click ", 0) == 0)
                out.push_back(e);
        return out;
    }

    // The items listed by each inventory, in order: what is said between its two chimes.
    std::vector<std::vector<std::string>> inventories() const
    {
        std::vector<std::vector<std::string>> out;
        const std::vector<std::string> all = events();
        for (auto it = all.begin(); it != all.end(); ++it) {
            if (*it != "say so sebou ňesieš")
                continue;
            std::vector<std::string> items;
            auto item = it + 1;
            while (item != all.end() && item->rfind("sound ", 0) == 0)
                ++item; // the opening chime
            for (; item != all.end() && item->rfind("say ", 0) == 0; ++item)
                items.push_back(item->substr(4));
            out.push_back(items);
        }
        return out;
    }

    // The last events, for a failure's message.
    std::string lastEvents(size_t count = 25) const
    {
        const std::vector<std::string> all = events();
        std::string out = error();
        for (size_t i = all.size() > count ? all.size() - count : 0; i < all.size(); ++i)
            out += "\n  " + all[i];
        return out;
    }

    // The fall: 23 falling notes, then click 19.
    static std::vector<std::string> fall()
    {
        std::vector<std::string> out;
        for (int note = 500; note >= 50; note -= 20)
            out.push_back("sound " + std::to_string(note) + " set 5 5 ms");
        out.push_back("click 19");
        return out;
    }
    static std::vector<std::string> repeated(const std::string& event, int times)
    {
        return std::vector<std::string>(static_cast<size_t>(times), event);
    }

private:
    basic::Program m_program;
};

// Whether want occurs in all in this order (other entries may come between).
inline ::testing::AssertionResult inOrder(const std::vector<std::string>& all, const std::vector<std::string>& want)
{
    auto it = all.begin();
    for (const std::string& w : want) {
        it = std::find(it, all.end(), w);
        if (it == all.end())
            return ::testing::AssertionFailure() << "\"" << w << "\" missing or out of order";
        ++it;
    }
    return ::testing::AssertionSuccess();
}

} // namespace tavena::test
