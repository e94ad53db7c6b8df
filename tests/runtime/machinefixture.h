#pragma once
// A machine wired to fakes, for tests of its statements.

#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "runtime/tavcommands.h"

namespace tavena::test {

struct MachineFixture {
    FakeHost host;
    FakeSpeech speech;
    FakeSounds sounds;
    int languagebase = 2000;
    TavCommands machine{host, speech, sounds, languagebase};

    const std::string& line(int row) const { return machine.screen.line(row); }
    int col() const { return machine.screen.cursor().getcol(); }
    int row() const { return machine.screen.cursor().getrow(); }
};

} // namespace tavena::test
