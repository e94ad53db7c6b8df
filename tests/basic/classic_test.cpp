// The classic dialect: listings written the way the old books write them, each leaving the
// screen that PC-BASIC shows for the same input; how a listing's dialect is found; the
// classic number form; and the errors of the classic statements.

#include "basic/classicnumber.h"
#include "basic/detect.h"
#include "basic/interpreter.h"
#include "basic/listing.h"
#include "basic/parser.h"
#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "locale/codepage.h"
#include "pcbasic.h"
#include "runtime/tavcommands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace tavena::basic {
namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string classicPath(const std::string& name)
{
    return std::string(TAVENA_BASIC_LISTINGS) + "/classic/" + name;
}

class Machine {
public:
    Machine()
    {
        host.time = {14, 5, 9};
        machine.random.fixSeed(1);
    }
    // The screen from its top to the cursor's line, blanks at line ends dropped; then the
    // message of a failed run.
    std::string run(const Program& program, const std::vector<std::string>& entries)
    {
        for (const std::string& entry : entries)
            host.entries.push_back(utf8ToCp1250(entry));
        std::string failure;
        try {
            Interpreter(program, machine).run();
        } catch (const RuntimeError& e) {
            failure = e.what();
        } catch (const test::OutOfEntries&) {
            failure = "(waits for an entry)";
        }
        std::string out;
        const int lastRow = machine.screen.cursor().getcol() == 0 ? machine.screen.cursor().getrow() - 1
                                                                  : machine.screen.cursor().getrow();
        for (int row = 0; row <= lastRow; ++row) {
            std::string line = machine.screen.line(row);
            line.erase(line.find_last_not_of(' ') + 1);
            out += cp1250ToUtf8(line) + "\n";
        }
        if (!failure.empty())
            out += cp1250ToUtf8(failure) + "\n";
        return out;
    }

    test::FakeHost host;
    test::FakeSpeech speech;
    test::FakeSounds sounds;
    int languagebase = 2000;
    TavCommands machine{host, speech, sounds, languagebase};
};

// What a classic listing leaves on the screen, or the message of a listing that cannot run.
std::string runClassic(const std::string& listing, const std::vector<std::string>& entries = {})
{
    try {
        return Machine().run(parseListing(listing, "listing", Dialect::Classic), entries);
    } catch (const RuntimeError& e) {
        return std::string(e.what()) + "\n";
    }
}

// A listing of the classic folder with its scripted entries (name.in, one a line).
struct BookListing {
    const char* name;
    bool pcBasicReadsIt; // PC-BASIC, being GW-BASIC, wants keywords apart from names
};

class BookListings : public ::testing::TestWithParam<BookListing> {
protected:
    std::string listing() const { return readFile(classicPath(std::string(GetParam().name) + ".bas")); }
    std::vector<std::string> entries() const
    {
        return linesOf(readFile(classicPath(std::string(GetParam().name) + ".in")));
    }
    std::string expected() const { return readFile(classicPath(std::string(GetParam().name) + ".out")); }
};

TEST_P(BookListings, AreFoundClassicAndLeaveTheExpectedScreen)
{
    const Program program = loadListing(listingFromUtf8(listing()), GetParam().name, std::nullopt);
    EXPECT_EQ(program.dialect, Dialect::Classic);
    EXPECT_EQ(Machine().run(program, entries()), expected());
}

TEST_P(BookListings, PrintWhatPcBasicPrints)
{
    if (!test::pcBasicInstalled())
        GTEST_SKIP() << "PC-BASIC is not installed";
    if (!GetParam().pcBasicReadsIt)
        GTEST_SKIP() << "PC-BASIC cannot read this listing";
    EXPECT_EQ(test::pcBasicOutput(listing(), entries()), expected());
}

INSTANTIATE_TEST_SUITE_P(Classic, BookListings, ::testing::Values(
    BookListing{"layout", true},
    BookListing{"data", true},
    BookListing{"input", true},
    BookListing{"functions", true},
    BookListing{"extras", true},
    BookListing{"crunched", false}
), [](const ::testing::TestParamInfo<BookListing>& param) { return std::string(param.param.name); });

struct NumberCase {
    double value;
    const char* text;
};

class ClassicNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ClassicNumbers, HaveSevenDigitsAndASignPlace)
{
    EXPECT_EQ(classicNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Classic, ClassicNumbers, ::testing::Values(
    NumberCase{1.0 / 3, " .3333333"}, NumberCase{-2.0 / 3, "-.6666667"}, NumberCase{0, " 0"},
    NumberCase{9999999, " 9999999"}, NumberCase{9999999.6, " 1E+07"}, NumberCase{12345678, " 1.234568E+07"},
    NumberCase{0.0000001, " .0000001"}, NumberCase{0.00001234, " 1.234E-05"}, NumberCase{1e-300, " 1E-300"},
    NumberCase{-1.5e20, "-1.5E+20"}, NumberCase{100 * 1.1, " 110"}
));

// How a listing that names no dialect is read.
struct DetectCase {
    const char* listing;
    Dialect dialect;
};

class Detection : public ::testing::TestWithParam<DetectCase> {};

TEST_P(Detection, FindsTheDialectTheListingIsWrittenIn)
{
    EXPECT_EQ(loadListing(GetParam().listing, "listing", std::nullopt).dialect, GetParam().dialect);
}

INSTANTIATE_TEST_SUITE_P(Classic, Detection, ::testing::Values(
    DetectCase{"10 PRINT \"a\"; 1 / 3\n20 INPUT; a$", Dialect::Tavena},
    DetectCase{"10 SOUND 440, 100, 1: PAUSE 5", Dialect::Tavena},
    DetectCase{"10 PRINT TAB(26);\"TITLE\"", Dialect::Classic},
    DetectCase{"10 INPUT \"NAME\";N$", Dialect::Classic},
    DetectCase{"10 FORI=1TO8:NEXTI", Dialect::Classic},
    DetectCase{"10 DIM A(3)\n20 READ A(1)\n30 DATA 5", Dialect::Classic}
));

TEST(Detection, ReportsTheErrorOfTheDialectThatReadFurther)
{
    const auto messageOf = [](const char* listing) {
        try {
            loadListing(listing, "listing", std::nullopt);
        } catch (const RuntimeError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf("10 PRINT TAB(5);\"X\"\n20 GOTO 99"), "Line 20: line 99 does not exist");
    EXPECT_EQ(messageOf("10 PRINT 1\n20 a = (1"), "Line 20: syntax error: \")\" expected");
}

TEST(Crunching, ReadsACrunchedListingCrunchedAndKeepsNamesThatHoldKeywords)
{
    // In a listing that has crunched lines, a line that reads both ways is crunched: "IFA=BTHEN"
    // is an IF, not an assignment to IFA.
    EXPECT_EQ(runClassic("10 A=1:B=1:IFA=BTHEN30\n20 PRINT \"NO\"\n30 FORI=1TO2:PRINTI;:NEXTI"), " 1  2\n");
    // Without crunched lines, names that hold keywords keep them.
    EXPECT_EQ(runClassic("10 TOTAL=3: FORMAT=4: ORDER=5\n20 PRINT TOTAL;FORMAT;ORDER"), " 3  4  5\n");
    // GO TO and GO SUB may be written apart, crunched or not, beside names that start with GO.
    EXPECT_EQ(runClassic("10 A=0:IFA=0THENGO TO 30\n20 PRINT \"NO\"\n30 GO  SUB 50:PRINT\"BACK\":END\n50 RETURN"),
              "BACK\n");
    EXPECT_EQ(runClassic("10 GOX = 2: GO TO 30\n20 PRINT \"NO\"\n30 PRINT GOX"), " 2\n");
}

TEST(ClassicRun, ArraysAreSeparateFromVariablesAndRandomNumbersRepeatFromASeed)
{
    EXPECT_EQ(runClassic("10 A=1: A(1)=2: A$=\"S\": A$(1)=\"T\"\n20 PRINT A;A(1);A$;A$(1)"), " 1  2 ST\n");
    EXPECT_EQ(runClassic("10 X=RND(-3): A=RND: B=RND(1): C=RND(0)\n20 Y=RND(-3): D=RND\n"
                         "30 PRINT A=D; B=C; A<>B; A>=0 AND A<1"),
              "-1 -1 -1 -1\n");
}

TEST(ClassicRun, StopAndClsAndPrintAtTheScreenEdge)
{
    EXPECT_EQ(runClassic("10 PRINT \"GONE\": CLS: PRINT \"HERE\": STOP: PRINT \"NOT\""), "HERE\nBreak in 10\n");
    // An item that does not fit on the rest of the line starts the next one.
    EXPECT_EQ(runClassic("10 PRINT STRING$(75,\"-\");12345;STRING$(78,\"=\");\"ABCD\""),
              std::string(75, '-') + "\n 12345\n" + std::string(78, '=') + "\nABCD\n");
    // and wraps there when it is longer than a line
    EXPECT_EQ(runClassic("10 PRINT \"ABCDE\";STRING$(100,\"X\")"),
              "ABCDE\n" + std::string(80, 'X') + "\n" + std::string(20, 'X') + "\n");
}

// What the old machines needed set up does nothing here, and its words stay names elsewhere.
TEST(ClassicRun, MachineSetUpStatementsAreReadAndChangeNothing)
{
    EXPECT_EQ(runClassic("10 A=1: CLEAR 500: PRINT A: B=2: CLEAR ,,1000: PRINT B"), " 0\n 0\n");
    EXPECT_EQ(runClassic("10 KEY OFF: WIDTH 80: PRINT \"GO\": KEY ON\n20 KEY=3: WIDTH=4: PRINT KEY;WIDTH"),
              "GO\n 3  4\n");
}

// CHR$(7) is heard, as the old machines' bell: the machine's beep where it stands in the text.
TEST(ClassicRun, TheBellCharacterBeeps)
{
    Machine m;
    m.run(parseListing("10 PRINT \"A\";CHR$(7);\"B\": PRINT CHR$(7)", "listing", Dialect::Classic), {});
    EXPECT_EQ(m.machine.screen.line(0).substr(0, 3), "AB ");
    EXPECT_EQ(m.speech.spoken, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(std::count(m.sounds.log.begin(), m.sounds.log.end(), "beep wait"), 2);
}

TEST(ClassicRun, InputWithASemicolonKeepsTheCursorOnTheLine)
{
    EXPECT_EQ(runClassic("10 INPUT;\"A\";A$: PRINT \"|\";A$\n20 INPUT;B: PRINT B", {"X", "3"}), "A? X|X\n? 3 3\n");
}

TEST(ClassicRun, UserFunctionsKeepTheirParametersApartAndCannotRecurseForEver)
{
    EXPECT_EQ(runClassic("10 DEF FNS$(X$)=X$+X$\n20 X$=\"A\": PRINT FNS$(\"B\");X$"), "BBA\n");
    EXPECT_EQ(runClassic("10 DEF FNA(X)=FNA(X)+1\n20 PRINT FNA(1)"), "Line 20: expression too deeply nested\n");
}

TEST(ClassicRun, SpeaksPromptsAndItemsButNotBlanksOrTheEntryTyped)
{
    Machine m;
    m.run(parseListing("10 INPUT \"NAME\";N$\n20 PRINT TAB(5);\"HI \";N$;SPC(2);1/4", "listing", Dialect::Classic),
          {"BOB"});
    EXPECT_EQ(m.speech.spoken, (std::vector<std::string>{"NAME", "HI ", "BOB", " .25 "}));
    EXPECT_EQ(m.host.sleeps, std::vector<int>{300}); // the "?" of the prompt, heard as a pause
}

// Any text gives a program or a message, and any program runs or stops with a message, never
// a crash: token soup, with and without blanks between the words.
TEST(ClassicRobustness, AnyTextGivesAProgramOrAMessage)
{
    const std::vector<std::string> words = {
        "PRINT", "IF", "THEN", "GOTO", "GOSUB", "RETURN", "FOR", "TO", "NEXT", "ON", "INPUT", "DIM", "READ",
        "DATA", "RESTORE", "DEF", "FN", "WHILE", "WEND", "LINE", "USING", "TAB(", "SPC(", "A", "B$", "A(",
        "B$(", "FNA(", "X", "=", "<", "+", "-", "*", "/", "\\", "^", "(", ")", ",", ";", ":", "\"#.#\"",
        "1", "2", "10", "20", "MID$(", "INSTR(", "STRING$(", "CHR$(", "RND", "VAL(", "?", "REM", "'", "\"",
        "SWAP", "ERASE", "OPTION", "BASE", "GO", "SUB", "&H", "&O7", "A%", "CINT("};
    std::mt19937 random(4321);
    for (int trial = 0; trial < 2000; ++trial) {
        const std::string blank = trial % 2 ? " " : "";
        std::string listing;
        for (int line = 1; line <= 3; ++line) {
            listing += std::to_string(line * 10) + " ";
            const int length = static_cast<int>(random() % 12);
            for (int i = 0; i < length; ++i)
                listing += words[random() % words.size()] + blank;
            listing += "\n";
        }
        Machine m;
        try {
            const Program program = parseListing(listing, "listing", Dialect::Classic);
            m.host.entries.assign(3, std::string("1,\"2\""));
            Interpreter interpreter(program, m.machine);
            interpreter.budgetStatements = 100;
            int slices = 0;
            interpreter.onBudget = [&slices] { return ++slices < 5; };
            interpreter.run();
        } catch (const RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find(": "), std::string::npos) << listing;
        } catch (const test::OutOfEntries&) {
        }
    }
}

// A wrong classic listing, or a classic run that fails, gives one message naming the line.
struct ErrorCase {
    const char* listing;
    const char* message;
};

class ClassicErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ClassicErrors, NameTheLine)
{
    EXPECT_EQ(runClassic(GetParam().listing), std::string(GetParam().message) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Classic, ClassicErrors, ::testing::Values(
    // found before the run
    ErrorCase{"10 PRINT FNA(1)", "Line 10: function FNA is not defined"},
    ErrorCase{"10 DEF FNA(X)=X\n20 PRINT FNA(1,2)", "Line 20: syntax error: wrong number of arguments to FNA"},
    ErrorCase{"10 DEF FNA(X)=X\n20 DEF FNA(Y)=Y", "Line 20: function FNA defined twice"},
    ErrorCase{"10 DEF FNA$(X)=X", "Line 10: type mismatch"},
    ErrorCase{"10 WHILE 1", "Line 10: WHILE without WEND"},
    ErrorCase{"10 WEND", "Line 10: WEND without WHILE"},
    ErrorCase{"10 RESTORE 50", "Line 10: line 50 does not exist"},
    ErrorCase{"10 PRINT MID$(\"A\")", "Line 10: syntax error: wrong number of arguments to MID$"},
    ErrorCase{"10 PRINT MID$(1,2)", "Line 10: type mismatch"},
    ErrorCase{"10 A(1,2,3,4,5,6,7,8,9)=1", "Line 10: syntax error: more than 8 subscripts"},
    ErrorCase{"10 LINE INPUT A", "Line 10: type mismatch"},
    ErrorCase{"10 PRINT USING \"##\"; TAB(3)", "Line 10: syntax error: TAB and SPC cannot follow USING"},
    ErrorCase{"10 MID$(A,1)=\"X\"", "Line 10: type mismatch"},
    ErrorCase{"10 SWAP A,B$", "Line 10: type mismatch"},
    ErrorCase{"10 SWAP A%,B", "Line 10: type mismatch"},
    ErrorCase{"10 OPTION BASE 2", "Line 10: syntax error: OPTION BASE takes 0 or 1"},
    ErrorCase{"10 PRINT &H10000", "Line 10: overflow"},
    // found while running
    ErrorCase{"10 DIM A(3)\n20 A(4)=1", "Line 20: subscript out of range"},
    ErrorCase{"10 A(11)=1", "Line 10: subscript out of range"},
    ErrorCase{"10 A(1)=1: PRINT A(1,1)", "Line 10: subscript out of range"},
    ErrorCase{"10 DIM A(3): DIM A(4)", "Line 10: array A dimensioned twice"},
    ErrorCase{"10 DIM A(2000,2000)", "Line 10: array too large"},
    ErrorCase{"10 READ A, B\n20 DATA 1", "Line 10: out of DATA"},
    ErrorCase{"10 READ A\n20 DATA X1", "Line 10: DATA item in line 20 is not a number"},
    ErrorCase{"10 PRINT SQR(-1)", "Line 10: illegal function call"},
    ErrorCase{"10 PRINT LOG(0)", "Line 10: illegal function call"},
    ErrorCase{"10 PRINT CHR$(256)", "Line 10: illegal function call"},
    ErrorCase{"10 PRINT ASC(\"\")", "Line 10: illegal function call"},
    ErrorCase{"10 PRINT EXP(1000)", "Line 10: overflow"},
    ErrorCase{"10 A$=\"AB\": MID$(A$,3)=\"X\"", "Line 10: illegal function call"},
    ErrorCase{"10 ERASE A", "Line 10: illegal function call"},
    ErrorCase{"10 X%=32767.5", "Line 10: overflow"},
    ErrorCase{"10 READ A%(1)\n20 DATA -40000", "Line 10: overflow"},
    ErrorCase{"10 PRINT 1\\0", "Line 10: division by zero"},
    ErrorCase{"10 PRINT USING \"##\"; \"A\"", "Line 10: type mismatch"},
    ErrorCase{"10 PRINT USING \"AB\"; 1", "Line 10: illegal function call"}
));

} // namespace
} // namespace tavena::basic
