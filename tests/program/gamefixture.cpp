#include "program/gamefixture.h"

#include "locale/codepage.h"
#include "program/tavprog.h"
#include "runtime/runtimeerror.h"

#include <cmath>
#include <limits>

namespace tavena::test {
namespace {

constexpr int kHertzPerNote = 64;

bool startsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

} // namespace

GameFixture::GameFixture()
{
    m_host.journal = &m_journal;
    m_speech.journal = &m_journal;
    m_sounds.journal = &m_journal;
    m_machine.random.setSource([this] { return nextDraw(); });
}

void GameFixture::ScriptedHost::processEvents()
{
    FakeHost::processEvents();
    if (m_fixture.m_keys.empty())
        return;
    const std::string key = utf8ToCp1250(m_fixture.m_keys.front());
    m_fixture.m_keys.pop_front();
    if (key.empty())
        return;
    m_fixture.m_machine.keybuffer = key;
    m_fixture.m_journal.push_back("inkey " + key);
}

void GameFixture::setHour(int hour)
{
    m_host.time = {hour, 0, 0};
}

void GameFixture::type(std::initializer_list<std::string> entries)
{
    for (const std::string& entry : entries)
        m_host.entries.push_back(utf8ToCp1250(entry));
}

void GameFixture::closeDialog()
{
    m_host.entries.push_back(std::nullopt);
}

void GameFixture::pressKeys(std::initializer_list<std::string> keys)
{
    m_keys.insert(m_keys.end(), keys.begin(), keys.end());
}

void GameFixture::draws(std::initializer_list<double> values)
{
    m_draws.insert(m_draws.end(), values.begin(), values.end());
}

void GameFixture::chances(std::initializer_list<int> values)
{
    for (int chance : values)
        m_draws.push_back((chance - 1 + 0.5) / 3);
}

// RND draws twice per call, the second for RND(0); both get the scripted value.
double GameFixture::nextDraw()
{
    if (m_keptDraw)
        return *std::exchange(m_keptDraw, std::nullopt);
    if (m_draws.empty())
        throw OutOfDraws();
    const double value = m_draws.front();
    m_draws.pop_front();
    m_keptDraw = value;
    return value;
}

Ending GameFixture::play()
{
    try {
        return play(storedprogram());
    } catch (const RuntimeError& e) {
        m_error = e.what();
        return Ending::Failed;
    }
}

Ending GameFixture::play(const basic::Program& program)
{
    m_machine.resetscreen();
    m_interpreter.emplace(program, m_machine);
    m_interpreter->onPush = [this](std::int32_t code) { m_codes.push_back(code); };
    try {
        m_interpreter->run();
    } catch (const OutOfEntries&) {
        return Ending::NeedsEntry;
    } catch (const OutOfDraws&) {
        return Ending::NeedsDraw;
    } catch (const RuntimeError& e) {
        m_error = e.what();
        return Ending::Failed;
    }
    return Ending::Finished;
}

std::vector<std::string> GameFixture::events() const
{
    std::vector<std::string> out;
    std::vector<std::string> notes; // of the chord being started
    std::string waveset;
    auto endChord = [&](const std::string& ms) {
        if (notes.empty())
            return;
        std::string line = "sound";
        for (const std::string& n : notes)
            line += " " + n;
        out.push_back(line + " set " + waveset + " " + ms + " ms");
        notes.clear();
    };
    std::string frequency;
    for (const std::string& event : m_journal) {
        const std::string text = cp1250ToUtf8(event);
        if (startsWith(text, "snd")) {
            // "snd<channel><set> freq <hz>" then "... play"; a chord ends with its wait.
            const size_t space = text.find(' ');
            if (startsWith(text.substr(space + 1), "freq ")) {
                const int hertz = std::stoi(text.substr(space + 6));
                // A silent note is played at 2 x 64 Hz.
                frequency = hertz == 2 * kHertzPerNote ? "0" : std::to_string(hertz / kHertzPerNote);
            } else if (text.substr(space + 1) == "play") {
                notes.push_back(frequency);
                waveset = text.substr(4, space - 4);
            } else if (text.substr(space + 1) == "stop") {
                endChord("0");
            }
        } else if (startsWith(text, "wait ")) {
            endChord(text.substr(5));
        } else if (text == "beep wait") {
            out.push_back("beep");
        } else if (startsWith(text, "click") && text.ends_with(" wait")) {
            out.push_back("click " + text.substr(5, text.find(' ') - 5));
        } else if (startsWith(text, "sleep ")) {
            out.push_back("pause " + text.substr(6));
        } else if (startsWith(text, "say ") || startsWith(text, "pitch ") || startsWith(text, "entry ")
                   || startsWith(text, "inkey ")) {
            out.push_back(text);
        }
    }
    return out;
}

std::vector<std::string> GameFixture::spoken() const
{
    std::vector<std::string> out;
    for (const std::string& text : m_speech.spoken)
        out.push_back(cp1250ToUtf8(text));
    return out;
}

std::vector<std::string> GameFixture::sounds() const
{
    std::vector<std::string> out;
    for (const std::string& e : events())
        if (startsWith(e, "sound ") || e == "beep" || startsWith(e, "click "))
            out.push_back(e);
    return out;
}

double GameFixture::num(std::string_view name) const
{
    const std::optional<double> value = m_interpreter ? m_interpreter->number(name) : std::nullopt;
    if (!value) {
        ADD_FAILURE() << "the program has no number variable " << name;
        return std::numeric_limits<double>::quiet_NaN();
    }
    return *value;
}

std::string GameFixture::str(std::string_view name) const
{
    const std::optional<std::string> value = m_interpreter ? m_interpreter->string(name) : std::nullopt;
    if (!value) {
        ADD_FAILURE() << "the program has no string variable " << name;
        return {};
    }
    return cp1250ToUtf8(*value);
}

std::vector<std::string> GameFixture::screen() const
{
    std::vector<std::string> lines;
    for (std::string line : m_machine.screen.lines()) {
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(cp1250ToUtf8(line));
    }
    return lines;
}

} // namespace tavena::test
