#pragma once
// The machine's statements and functions as the BASIC program calls them: the screen and
// PRINT, INPUT and INKEY$, the sound statements, the pitch and the built-in functions.

#include "runtime/functions.h"
#include "runtime/host.h"
#include "runtime/screen.h"
#include "runtime/sounddevice.h"
#include "runtime/speechoutput.h"
#include "runtime/transcript.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavena {

class TavCommands {
public:
    // languagebase is read whenever a localised text is needed, so it follows changes.
    TavCommands(Host& host, SpeechOutput& speech, SoundDevice& sounds, const int& languagebase);

    // PRINT of one item: written, then spoken (leading ". , ; ?" become 300 ms pauses).
    void print(const std::string& text, std::uint8_t mode);
    void printnum(std::uint8_t mode, double value);
    // Written, then spoken as it is, marks at its front included (a number such as " .5").
    void printplain(const std::string& text, std::uint8_t mode);
    std::string numtostr(double value) const;
    // Before each run: pending input dropped, sound defaults back, cursor to column 0.
    void resetscreen();

    // INPUT of one variable; mode 0 drops leftovers and shows no prompt, 2 drops them and
    // prompts, 1 (and above 2) hands out the leftover fields of the last entry first.
    void input(std::string& variable, std::uint8_t mode);
    // The next entry of the data-entry dialog as typed, not split into fields; nullopt when
    // the dialog was closed without OK.
    std::optional<std::string> entry();
    // INKEY$: one pass of the event loop, then the key buffer, emptied.
    std::string inkey();

    // SOUND: up to four notes held together for duration ms on a wave set; set > 9 and a
    // negative duration repeat the last ones. Ends early when a key goes down.
    void sound(const std::vector<double>& notes, double duration, double waveset);
    void beep();
    void click(double number);
    // A key went down in the main window: a playing chord ends at once.
    void keyDown();

    void setpitch(double x);
    // The stored program's own pause: blocks, handles no events.
    void pause(double ms);
    std::string timestr();

    Screen screen;
    RandomGenerator random;

    bool soundsenabled = true;
    int sndvolume = 0;          // hundredths of a decibel, -10000..0
    bool soundplaying = false;
    std::string keybuffer;      // the last key recorded in the main window
    std::string pendinginput;   // the rest of the last accepted entry
    std::uint8_t lastwaveset = 1;
    std::int32_t lastduration = 1;
    char decimalSeparator = '.';
    // When set, what is printed and entered is also written here.
    Transcript* transcript = nullptr;

private:
    void speakPrinted(const std::string& text);

    Host& m_host;
    SpeechOutput& m_speech;
    SoundDevice& m_sounds;
    const int& m_languagebase;
};

} // namespace tavena
