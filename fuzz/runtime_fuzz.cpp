// The machine's statements with any arguments: INPUT's fields, VAL, STR$, PRINT's screen
// rule, the sound statements and PITCH. Each keeps its promises for every value, NaN and the
// infinities included: no undefined behaviour, the screen always 24 lines of 0 or 80 columns.

#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "runtime/functions.h"
#include "runtime/numtostr.h"
#include "runtime/runtimeerror.h"
#include "runtime/tavcommands.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

void checkScreen(const tavena::Screen& screen)
{
    for (const std::string& line : screen.lines())
        if (!line.empty() && line.size() != tavena::Screen::kColumns)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace tavena;
    FuzzedDataProvider input(data, size);
    test::FakeHost host;
    test::FakeSpeech speech;
    test::FakeSounds sounds;
    const int languagebase = 2000;
    TavCommands machine(host, speech, sounds, languagebase);
    std::string variable;
    while (input.remaining_bytes() > 0) {
        try {
            switch (input.ConsumeIntegralInRange(0, 7)) {
            case 0:
                host.entries.push_back(input.ConsumeRandomLengthString(200));
                machine.input(variable, input.ConsumeIntegralInRange<std::uint8_t>(0, 3));
                break;
            case 1:
                (void)val(input.ConsumeRandomLengthString(40));
                break;
            case 2: {
                const std::string text = numtostr(input.ConsumeFloatingPoint<double>(), '.');
                if (text.empty() || text.size() > 64)
                    __builtin_trap();
                break;
            }
            case 3:
                machine.print(input.ConsumeRandomLengthString(300), input.ConsumeIntegralInRange<std::uint8_t>(0, 2));
                checkScreen(machine.screen);
                break;
            case 4:
                machine.printnum(input.ConsumeIntegralInRange<std::uint8_t>(0, 2), input.ConsumeFloatingPoint<double>());
                checkScreen(machine.screen);
                break;
            case 5: {
                std::vector<double> notes(input.ConsumeIntegralInRange<size_t>(1, 4));
                for (double& note : notes)
                    note = input.ConsumeFloatingPoint<double>();
                machine.sound(notes, input.ConsumeFloatingPoint<double>(), input.ConsumeFloatingPoint<double>());
                break;
            }
            case 6:
                machine.click(input.ConsumeFloatingPoint<double>());
                machine.pause(input.ConsumeFloatingPoint<double>());
                break;
            case 7:
                machine.setpitch(input.ConsumeFloatingPoint<double>());
                (void)leftstr(input.ConsumeRandomLengthString(20), input.ConsumeFloatingPoint<double>());
                (void)rightstr(input.ConsumeRandomLengthString(20), input.ConsumeFloatingPoint<double>());
                break;
            }
        } catch (const RuntimeError&) {
            // a wave the bank lacks, a value VAL refuses: messages, not faults
        }
    }
    return 0;
}
