// The interpreter as tools and the game's tests use it: return codes, variables by name,
// the machine's statements, and robustness against any text.

#include "basic/interpreter.h"
#include "basic/errors.h"
#include "basic/parser.h"
#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "locale/codepage.h"
#include "runtime/memory.h"
#include "runtime/tavcommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace tavena::basic {
namespace {

using ::testing::ElementsAre;

class InterpreterTest : public ::testing::Test {
protected:
    // Parses a listing; the interpreter keeps the codes it pushes.
    Interpreter& load(const std::string& listing)
    {
        m_program = parseListing(listing);
        // Emplacing on an engaged optional destroys the previous interpreter first, so each load
        // starts from a fresh one and drops the hooks set on the old one; that is why onPush is
        // set again on the next line.
        m_interpreter.emplace(m_program, machine, &memory);
        m_interpreter->onPush = [this](std::int32_t code) { pushed.push_back(code); };
        return *m_interpreter;
    }
    void run(const std::string& listing) { load(listing).run(); }
    Interpreter& interpreter() { return *m_interpreter; }

    test::FakeHost host;
    test::FakeSpeech speech;
    test::FakeSounds sounds;
    int languagebase = 2000;
    // Members are built in declaration order, so the host, speech, sounds and languagebase
    // declared above already exist when the machine is built from them; moving this line above
    // them would hand it unbuilt objects.
    TavCommands machine{host, speech, sounds, languagebase};
    Memory memory;
    std::vector<std::int32_t> pushed;

private:
    Program m_program;
    // Empty until the first load, so interpreter() before any load dereferences an empty optional.
    std::optional<Interpreter> m_interpreter;
};

struct CodeCase {
    std::string what;
    std::string listing;
    std::vector<std::int32_t> codes; // pushed, in order
};

// The fixture gives each case its own fakes, machine and pushed vector, so codes from one case
// never show in another.
class ReturnCodes : public InterpreterTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ReturnCodes, ArePushedAsTheLineNumbersSay)
{
    run(GetParam().listing);
    EXPECT_EQ(pushed, GetParam().codes) << GetParam().what;
}

const std::string kCommandLine =
    "90 IF c$=\"?\" THEN GOSUB 4000: GOTO 95 ELSE IF c$=\"i\" THEN GOSUB 4100: GOTO 95 ELSE GOSUB 4200: GOTO 95\n"
    "95 END\n4000 RETURN\n4100 RETURN\n4200 RETURN\n";

INSTANTIATE_TEST_SUITE_P(Basic, ReturnCodes, ::testing::Values(
    CodeCase{"first GOSUB of the line", "80 c$ = \"?\"\n" + kCommandLine, {100090}},
    CodeCase{"second GOSUB of the line", "80 c$ = \"i\"\n" + kCommandLine, {200090}},
    CodeCase{"third GOSUB of the line", "80 c$ = \"x\"\n" + kCommandLine, {300090}},
    CodeCase{"last of its line: the next line", "10 GOSUB 100\n30 END\n100 RETURN", {30}},
    CodeCase{"a comment after it runs nothing", "10 GOSUB 100: REM back\n30 END\n100 RETURN", {30}},
    CodeCase{"last of a THEN branch", "10 IF 1 THEN GOSUB 100 ELSE PRINT\n20 END\n100 RETURN", {20}},
    CodeCase{"every GOSUB counts, the last too",
             "10 GOSUB 100: GOSUB 100\n20 IF 0 THEN GOSUB 100 ELSE GOSUB 100: GOSUB 100\n30 END\n100 RETURN",
             {100010, 20, 200020, 30}},
    CodeCase{"ON ... GOSUB: every branch shares one code",
             "10 FOR k = 1 TO 3: ON k GOSUB 100, 110, 120: NEXT k\n20 END\n100 RETURN\n110 RETURN\n120 RETURN",
             {100010, 100010, 100010}},
    CodeCase{"ON ... GOSUB counts once",
             "10 ON 2 GOSUB 100, 100: GOSUB 100: GOSUB 100\n20 END\n100 RETURN", {100010, 200010, 20}},
    CodeCase{"ON ... GOSUB past its list pushes nothing", "10 ON 3 GOSUB 100, 100: END\n100 RETURN", {}},
    CodeCase{"the reaction pass",
             "250 GOSUB 900: SOUND 0, 500, 10: ON 2 GOSUB 900, 900, 900: GOSUB 900\n260 END\n900 RETURN",
             {100250, 200250, 260}},
    CodeCase{"after the last line: 0", "10 GOSUB 30: END\n20 RETURN\n30 PRINT: GOSUB 20", {100010, 0}}
), [](const ::testing::TestParamInfo<CodeCase>& p) { return "case" + std::to_string(p.index); });

TEST_F(InterpreterTest, CodeSetHoldsEveryPlaceThatPushes)
{
    const Program program = parseListing("10 GOSUB 100: ON x GOSUB 100, 100, 100: END\n20 GOSUB 100\n100 RETURN");
    EXPECT_EQ(program.codes(), (std::set<std::int32_t>{100010, 200010, 100}));
    ASSERT_EQ(program.gosubSites.size(), 3u);
    EXPECT_EQ(program.gosubSites[1].code, 200010);
    EXPECT_EQ(program.gosubSites[1].line, 10);
    EXPECT_EQ(program.gosubSites[1].ordinal, 2);
    EXPECT_EQ(program.gosubSites[2].code, 100);
}

TEST_F(InterpreterTest, ReturnToACodeThatNamesNoPointEndsTheRunQuietly)
{
    Interpreter& basic = load("10 GOSUB 100: PRINT \"after\"\n100 RETURN");
    // Replacing the pushed code with 777 makes RETURN land on a code that names no point; the run
    // must then end without an error and without reaching the PRINT.
    basic.onPush = [&basic](std::int32_t) {
        basic.returnStack().pop();
        basic.returnStack().push(777);
    };
    EXPECT_NO_THROW(basic.run());
    EXPECT_TRUE(speech.spoken.empty());
}

// The first run increments n and then reaches END inside the subroutine, leaving one code on the
// stack. If variables carried over, the second run would see n = 2 and RETURN; it sees n = 1 again
// and leaves exactly one code, not two.
TEST_F(InterpreterTest, EachRunStartsWithClearedVariablesAndAnEmptyStack)
{
    // The first run ends inside its subroutine, leaving its code on the stack.
    Interpreter& basic = load("10 n = n + 1: t$ = t$ + \"x\": GOSUB 100\n100 IF n = 1 THEN END ELSE RETURN");
    basic.run();
    EXPECT_EQ(basic.returnStack().size(), 1u);
    basic.run();
    EXPECT_EQ(basic.number("n"), 1);
    EXPECT_EQ(basic.string("t$"), "x");
    EXPECT_EQ(basic.returnStack().size(), 1u);
}

TEST_F(InterpreterTest, VariablesAreReadByNameInAnyCase)
{
    // CLEAR zeroes everything, so money becomes 0 + 5 = 5 whatever case it is written in, and
    // command$ is empty. A name never assigned, or a numeric variable asked for as a string, gives
    // nullopt.
    run("10 Money = 195: Command$ = \"zober\": CLEAR: money = money + 5: x = 1");
    EXPECT_EQ(interpreter().number("MONEY"), 5);
    EXPECT_EQ(interpreter().string("command$"), "");
    EXPECT_EQ(interpreter().number("x"), 1);
    EXPECT_EQ(interpreter().number("nothing"), std::nullopt);
    EXPECT_EQ(interpreter().string("money"), std::nullopt);
}

TEST_F(InterpreterTest, SoundStatementsReachTheMachine)
{
    // Each statement is checked through what the fakes record: the sounds' log, the host's waits
    // and sleeps, and the pitches given to speech.
    run("10 SOUND 680, 120, 1: SOUND 300, 600, -1, 10: BEEP: CLICK 19.7: PAUSE 700: PITCH 58: PITCH 120");
    const std::vector<std::string> expected = {
        "snd11 looped 1", "snd11 freq 43520", "snd11 volume 0", "snd11 play", "snd11 stop",
        "snd11 looped 1", "snd11 freq 19200", "snd11 volume 0", "snd11 play",
        "snd21 looped 1", "snd21 freq 38400", "snd21 volume 0", "snd21 play", "snd11 stop", "snd21 stop",
        "beep volume 0", "beep wait", "click19 volume 0", "click19 wait"};
    EXPECT_EQ(sounds.log, expected);
    EXPECT_THAT(host.waits, ElementsAre(120, 120));
    EXPECT_THAT(host.sleeps, ElementsAre(700));
    EXPECT_THAT(speech.pitches, ElementsAre(42, 0));
}

TEST_F(InterpreterTest, RandomNumbersComeFromTheMachine)
{
    std::vector<double> draws = {0.5, 0.25, 0.75, 0.125};
    // Each draw takes the front of the queue, so the values come out in listing order.
    machine.random.setSource([&draws] {
        const double d = draws.front();
        draws.erase(draws.begin());
        return d;
    });
    // RND(0) also takes the next draw here (0.25). c is INT(0.75 * 3 + 1) = INT(3.25) = 3.
    run("10 a = RND(1): b = RND(0): c = INT(RND(1) * 3 + 1)");
    EXPECT_EQ(interpreter().number("a"), 0.5);
    EXPECT_EQ(interpreter().number("b"), 0.25);
    EXPECT_EQ(interpreter().number("c"), 3);
}

TEST_F(InterpreterTest, RandomizeReseeds)
{
    // With the seed fixed, each RANDOMIZE restarts from the same seed, so the two draws are equal.
    machine.random.fixSeed(7);
    run("10 RANDOMIZE: a = RND(1): RANDOMIZE: b = RND(1)");
    EXPECT_EQ(interpreter().number("a"), interpreter().number("b"));
}

TEST_F(InterpreterTest, PeekReadsTheMemoryAndInkeyTheKeyBuffer)
{
    memory.ram[50730] = 1;
    host.keys = {"a"};
    // The host hands each key to this handler; setting the key buffer is what makes INKEY$ return
    // it.
    host.onKey = [this](const std::string& key) { machine.keybuffer = key; };
    // PEEK of 50730.9 reads address 50730, so the fraction is dropped. With only one key queued,
    // the second INKEY$ gives an empty string.
    run("10 p = PEEK(50730.9): k$ = INKEY$: e$ = INKEY$");
    EXPECT_EQ(interpreter().number("p"), 1);
    EXPECT_EQ(interpreter().string("k$"), "a");
    EXPECT_EQ(interpreter().string("e$"), "");
}

TEST_F(InterpreterTest, NumberInputKeepsItsValueWithoutAField)
{
    // "12, x" fills a with 12 and b with VAL("x") = 0. An empty entry and a nullopt entry each
    // leave c at 9, and "3" then goes to d.
    host.entries = {std::string("12, x"), std::string(""), std::nullopt};
    host.entries.push_back(std::string("3"));
    run("10 INPUT a, b: c = 9: INPUT c: INPUT c: INPUT d");
    EXPECT_EQ(interpreter().number("a"), 12);
    EXPECT_EQ(interpreter().number("b"), 0); // VAL of "x"
    EXPECT_EQ(interpreter().number("c"), 9);
    EXPECT_EQ(interpreter().number("d"), 3);
}

// The budget is called after every so many statements; false stops an endless loop where it
// is, true lets a finite run end by itself.
TEST_F(InterpreterTest, StatementBudgetStopsARunawayListing)
{
    Interpreter& basic = load("10 n = n + 1\n20 GOTO 10");
    // onBudget runs once per 100 statements. It returns true twice and false on the third call, so
    // 300 statements run. Half of them are the addition, which gives n = 150, and run returns
    // false.
    basic.budgetStatements = 100;
    int calls = 0;
    basic.onBudget = [&] { return ++calls < 3; };
    EXPECT_FALSE(basic.run());
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(basic.number("n"), 150); // 300 statements, half of them the addition

    // With a budget of 1 and a handler that always agrees, the loop's ten passes alone need more
    // than ten calls, and run returns true once the listing ends by itself.
    Interpreter& finite = load("10 FOR i = 1 TO 10: NEXT i: PRINT \"done\"");
    finite.budgetStatements = 1;
    calls = 0;
    finite.onBudget = [&] { return ++calls > 0; };
    EXPECT_TRUE(finite.run());
    EXPECT_GT(calls, 10);
    EXPECT_THAT(speech.spoken, ElementsAre("done"));
}

// A stop key handled while a statement waits for events stops the run before the next one.
TEST_F(InterpreterTest, AStopDuringAWaitTakesEffectAtTheNextStatement)
{
    Interpreter& basic = load("10 k$ = INKEY$: n = n + 1: GOTO 10");
    bool stop = false;
    host.keys = {"x", "y", "s"};
    // After "x" and "y" the loop goes on. On "s", budgetAtNextStatement forces a budget call
    // before the next statement, and that call returns false.
    host.onKey = [&](const std::string& key) {
        if (key == "s") {
            stop = true;
            interpreter().budgetAtNextStatement();
        }
    };
    basic.onBudget = [&] { return !stop; };
    EXPECT_FALSE(basic.run());
    // n counts only the two passes after "x" and "y"; the run stops on the statement after the
    // third INKEY$, before it runs.
    EXPECT_EQ(basic.number("n"), 2) << "the statement after the third INKEY$ did not run";
    EXPECT_EQ(basic.currentLine(), 10);
    EXPECT_EQ(basic.currentStatement(), "n = n + 1");
}

// One expected failure: the line and statement the error carries, and its message in English and
// in Slovak.
struct ErrorCase {
    std::string listing;
    int line;
    std::string statement; // read out with the message
    std::string english;
    std::string slovak;    // UTF-8
};

// A listing that fails names its line and the statement, in each language of the interface.
TEST_F(InterpreterTest, ErrorsNameTheLineAndTheStatement)
{
    const std::vector<ErrorCase> cases = {
        {"10 PRINT \"a\"\n20 x = 1: y = x / 0: PRINT y", 20, "y = x / 0", "Line 20: division by zero",
         "Riadok 20: delenie nulou"},
        {"10 IF 1 THEN PRINT 1: RETURN", 10, "RETURN", "Line 10: RETURN without GOSUB",
         "Riadok 10: RETURN bez GOSUB"},
        {"10 IF 1 MOD 0 THEN 10 ELSE 10", 10, "IF 1 MOD 0 THEN 10 ELSE 10", "Line 10: division by zero",
         "Riadok 10: delenie nulou"},
        {"10 GOSUB 10", 10, "GOSUB 10", "Line 10: too many GOSUBs without RETURN",
         "Riadok 10: príliš veľa GOSUB bez RETURN"},
        {"10 PRINT 1\n20 FOR i = 1 TO : PRINT", 20, "FOR i = 1 TO : PRINT",
         "Line 20: syntax error: expression expected, found \":\"",
         "Riadok 20: syntaktická chyba: očakáva sa výraz, ale je tu \":\""},
        {"10 GOTO 50", 10, "GOTO 50", "Line 10: line 50 does not exist", "Riadok 10: riadok 50 neexistuje"},
        {"10 a$ = 1", 10, "a$ = 1", "Line 10: type mismatch", "Riadok 10: nezhoda typov"},
        {"10 a$ = \"x\"\n20 a$ = a$ + a$: GOTO 20", 20, "a$ = a$ + a$",
         "Line 20: string longer than 65535 characters", "Riadok 20: reťazec dlhší ako 65535 znakov"},
        {"10 x = PEEK(65535)\n20 x = PEEK(65536)", 20, "x = PEEK(65536)", "Line 20: address 65536 is outside 0 to 65535",
         "Riadok 20: adresa 65536 je mimo rozsahu 0 až 65535"},
        {"10 x = PEEK(0)\n20 PRINT PEEK(-1)", 20, "PRINT PEEK(-1)", "Line 20: address -1 is outside 0 to 65535",
         "Riadok 20: adresa -1 je mimo rozsahu 0 až 65535"},
        {"10 PRINT\nPRINT", 0, "", "listing, text line 2: the line does not start with a line number",
         "listing, textový riadok 2: riadok nezačína číslom riadku"},
    };
    for (const ErrorCase& c : cases) {
        try {
            run(c.listing);
            ADD_FAILURE() << c.listing << " ran";
        } catch (const ListingError& e) {
            EXPECT_EQ(e.line, c.line) << c.listing;
            EXPECT_EQ(e.statement, c.statement) << c.listing;
            EXPECT_EQ(e.what(), c.english) << c.listing;
            // Code 3000 selects Slovak, which comes back in code page 1250 and is converted for
            // comparison. Code 2000 gives the same English as what().
            EXPECT_EQ(cp1250ToUtf8(e.localised(3000)), c.slovak) << c.listing;
            EXPECT_EQ(e.localised(2000), c.english) << c.listing;
        }
    }
}

// Any text gives a program or a message, never a crash: token soup and raw bytes.
TEST(ParserRobustness, AnyTextGivesAProgramOrAMessage)
{
    const std::vector<std::string> words = {
        "PRINT", "IF", "THEN", "ELSE", "GOTO", "GOSUB", "RETURN", "FOR", "TO", "STEP", "NEXT", "ON",
        "INPUT", "SOUND", "a", "b$", "=", "<>", "+", "-", "*", "/", "^", "(", ")", ",", ";", ":", "\"x\"",
        "1", "10", "20", "LEFT$", "VAL", "INKEY$", "NOT", "AND", "MOD", "REM", "'", "\"", "%", "$", "\x9a"};
    std::mt19937 random(12345);
    // Fixed seed 12345, so every run builds the same 3000 listings and a failure can be replayed.
    for (int trial = 0; trial < 3000; ++trial) {
        std::string listing;
        for (int line = 1; line <= 3; ++line) {
            listing += std::to_string(line * 10);
            const int length = static_cast<int>(random() % 12);
            for (int i = 0; i < length; ++i)
                listing += " " + words[random() % words.size()];
            listing += "\n";
        }
        // Every third listing also has about one byte in ten replaced by a random byte value, to
        // reach input no word list produces.
        if (trial % 3 == 0)
            for (char& c : listing)
                if (random() % 10 == 0)
                    c = static_cast<char>(random() % 256);
        try {
            parseListing(listing);
        } catch (const RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find(": "), std::string::npos) << listing;
        }
    }
}

} // namespace
} // namespace tavena::basic
