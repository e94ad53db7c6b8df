#pragma once
// Repeat last: one press says the newest utterance again, a second press soon after spells it
// by the spoken names of its characters.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tavena {

class RepeatLast {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kSpellWithin{700};

    enum class Says { again, spelled };

    // A press at the given moment: spelled when it follows a press that said the text again
    // within kSpellWithin; otherwise said again. A spelling ends the pair.
    Says press(Clock::time_point now);

private:
    std::optional<Clock::time_point> m_againAt;
};

// The names of text's characters, each from name() (the character itself when it has none),
// separated by ", " so that the voice pauses between them. Blanks at either end are left out.
std::string spelled(const std::string& text, const std::function<std::string(unsigned char)>& name);

} // namespace tavena
