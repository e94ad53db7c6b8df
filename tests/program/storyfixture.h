#pragma once
// The game fixture with what the adventure's tests share: starting the stored program at a
// scene with chosen variables, the way home is solved, and questions about what was said.

#include "basic/parser.h"
#include "program/gamefixture.h"
#include "program/storedlisting.h"
#include "runtime/runtimeerror.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tavena::test {

// Home solved in the order of play: pencil, pouch, money, pouch put back, notebook, typewriter,
// letter, telephone. Its last entry brings the friend's call and the bus stop.
inline const std::initializer_list<std::string> kHomeSolved = {
    "zober ceruzku", "zober púzdro", "zober peniaze", "polož púzdro",
    "preskúmaj zápisník", "preskúmaj stroj", "preskúmaj list", "zober telefón"};

inline const std::vector<std::string> kChime = {
    "sound 680 set 1 120 ms", "sound 850 set 1 120 ms", "sound 1019 set 1 120 ms"};
inline const std::vector<std::string> kHorn = {
    "sound 300 600 1200 2400 set 0 200 ms", "sound 300 600 1200 2400 set 0 600 ms"};

inline constexpr const char* kWrong = "chybný príkaz.";
inline constexpr const char* kLost = "škoda! svoj kelmar už ňeuvidíš.";

// Names a parameterised case after its `name` field.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

class StoryFixture : public GameFixture {
protected:
    // Plays the stored program with its first line replaced: "money=5: GOTO 500" starts at
    // the square with 5 crowns. The line pushes no code, so every code comes from the listing.
    Ending playFrom(const std::string& start)
    {
        try {
            m_program = basic::parseProgram(rebuild(start));
        } catch (const RuntimeError& e) {
            ADD_FAILURE() << e.what();
            return Ending::Failed;
        }
        return play(m_program);
    }

    // Entries and keys from a table of cases.
    void typeAll(const std::vector<std::string>& entries)
    {
        for (const std::string& entry : entries)
            type({entry});
    }
    void pressAll(const std::vector<std::string>& keys)
    {
        for (const std::string& key : keys)
            pressKeys({key});
    }

    bool said(const std::string& text) const
    {
        const std::vector<std::string> all = spoken();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    int timesSaid(const std::string& text) const
    {
        const std::vector<std::string> all = spoken();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    std::string lastSaid() const
    {
        const std::vector<std::string> all = spoken();
        return all.empty() ? std::string() : all.back();
    }
    // What was said after the last time `text` was said (all of it when it never was).
    std::vector<std::string> saidAfter(const std::string& text) const
    {
        const std::vector<std::string> all = spoken();
        const auto at = std::find(all.rbegin(), all.rend(), text);
        return {at.base(), all.end()};
    }
    // The events from the first one equal to `first` on (none when it never came).
    std::vector<std::string> eventsFrom(const std::string& first) const
    {
        const std::vector<std::string> all = events();
        return {std::find(all.begin(), all.end(), first), all.end()};
    }

private:
    static std::vector<basic::ListingLine> rebuild(const std::string& start)
    {
        std::vector<basic::ListingLine> lines{{10, basic::listingFromUtf8(start), "test"}};
        for (const ListingFile& file : storedListingFiles())
            for (basic::ListingLine& line : basic::splitListing(basic::listingFromUtf8(file.utf8), file.name))
                if (line.number != 10)
                    lines.push_back(std::move(line));
        return lines;
    }

    basic::Program m_program;
};

} // namespace tavena::test
