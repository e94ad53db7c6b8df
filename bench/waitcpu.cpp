// CPU time the machine spends while a program waits inside the real Qt host: 10 s in INPUT
// (the data-entry dialog open) and 10 s in one long SOUND. Both should block in the event loop.
//   QT_QPA_PLATFORM=offscreen build-bench/bench/bench_waitcpu [seconds]

#include "app/apphost.h"
#include "basic/interpreter.h"
#include "basic/parser.h"
#include "braille/braillekeyboard.h"
#include "braille/keystate.h"
#include "dialogs/dataentrydialog.h"
#include "runtime/sounddevice.h"
#include "speech/silentspeaker.h"
#include "runtime/tavcommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

using namespace tavena;

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void measure(const char* what, const basic::Program& program, TavCommands& machine)
{
    basic::Interpreter interpreter(program, machine);
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    interpreter.run();
    const double cpu = cpuSeconds() - cpuStart;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    std::printf("  %-28s wall %6.2f s, cpu %7.4f s = %6.3f %% of one core\n", what, wall.count(), cpu,
                100.0 * cpu / wall.count());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int ms = seconds * 1000;

    AppHost host;
    const int languagebase = 2000;
    SilentSpeaker speech;
    SilentSoundDevice sounds;
    TavCommands machine(host, speech, sounds, languagebase);
    BrailleKeyboard braille;
    KeyState keys;
    const bool braillekeys = false;
    DataEntryDialog dialog(languagebase, {speech, machine, braille, keys, braillekeys, [] {}}, [] { std::exit(0); });
    host.setDataEntryDialog(&dialog);

    std::printf("CPU used while the program waits (goal: under 0.5 %% of one core)\n");

    // The entry is typed and accepted when the time is up.
    QTimer::singleShot(ms, &dialog, [&dialog] {
        dialog.inputedit->setText("zober ceruzku");
        dialog.accept();
    });
    measure("INPUT", basic::parseListing("10 INPUT a$"), machine);

    measure("SOUND", basic::parseListing("10 SOUND 440, " + std::to_string(ms) + ", 1"), machine);
    return 0;
}
