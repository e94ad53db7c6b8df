// Runs every listing of this folder and holds what it leaves on the screen, followed by the
// message of a failed run, against the .out file beside it.

#include "basic/interpreter.h"
#include "basic/parser.h"
#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "locale/codepage.h"
#include "runtime/tavcommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tavena::basic {
namespace {

struct ListingCase {
    const char* name; // name.bas runs, name.out holds what it must leave
    std::vector<std::optional<std::string>> entries = {};
};

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The screen from its top to the cursor's line, blanks at line ends dropped; then the error.
std::string playListing(const ListingCase& c)
{
    test::FakeHost host;
    test::FakeSpeech speech;
    test::FakeSounds sounds;
    const int languagebase = 2000;
    TavCommands machine(host, speech, sounds, languagebase);
    host.time = {14, 5, 9};
    for (const auto& entry : c.entries)
        host.entries.push_back(entry ? std::optional(utf8ToCp1250(*entry)) : std::nullopt);

    std::string failure;
    try {
        const std::string base = std::string(TAVENA_BASIC_LISTINGS) + "/" + c.name;
        const Program program = parseListing(listingFromUtf8(readFile(base + ".bas")), c.name);
        Interpreter interpreter(program, machine);
        interpreter.run();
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

class Listings : public ::testing::TestWithParam<ListingCase> {};

TEST_P(Listings, LeaveTheExpectedScreen)
{
    const ListingCase& c = GetParam();
    const std::string expected = readFile(std::string(TAVENA_BASIC_LISTINGS) + "/" + c.name + ".out");
    EXPECT_EQ(playListing(c), expected);
}

INSTANTIATE_TEST_SUITE_P(Basic, Listings, ::testing::Values(
    ListingCase{"print"},
    ListingCase{"expressions"},
    ListingCase{"functions"},
    ListingCase{"if"},
    ListingCase{"jumps"},
    ListingCase{"loops"},
    ListingCase{"gosub"},
    ListingCase{"lastline"},
    ListingCase{"input", {"a, b ,c", std::nullopt, "2.5, 4", "p,q", "\"quoted, text\", rest"}}
), [](const ::testing::TestParamInfo<ListingCase>& param) { return std::string(param.param.name); });

// A wrong listing, or a run that fails, gives one message naming the line; nothing crashes.
struct ErrorCase {
    const char* listing;
    const char* message;
};

class Errors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(Errors, NameTheLine)
{
    test::FakeHost host;
    test::FakeSpeech speech;
    test::FakeSounds sounds;
    sounds.missing = {"click7"};
    const int languagebase = 2000;
    TavCommands machine(host, speech, sounds, languagebase);
    try {
        const Program program = parseListing(GetParam().listing);
        Interpreter(program, machine).run();
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Basic, Errors, ::testing::Values(
    // found before the run
    ErrorCase{"10 PRINT 1\n75 GOTO 9000", "Line 75: line 9000 does not exist"},
    ErrorCase{"10 ON 1 GOSUB 10, 20", "Line 10: line 20 does not exist"},
    ErrorCase{"40 IF a = 1 PRINT 2", "Line 40: syntax error: THEN expected"},
    ErrorCase{"120 a$ = 1", "Line 120: type mismatch"},
    ErrorCase{"10 a = \"x\" + 1", "Line 10: type mismatch"},
    ErrorCase{"10 IF a$ THEN 10", "Line 10: type mismatch"},
    ErrorCase{"10 PRINT \"a\" - \"b\"", "Line 10: type mismatch"},
    ErrorCase{"10 PRINT LEFT$(1, 2)", "Line 10: type mismatch"},
    ErrorCase{"10 FOR a$ = 1 TO 2", "Line 10: type mismatch"},
    ErrorCase{"1230 NEXT i", "Line 1230: NEXT without FOR"},
    ErrorCase{"10 NEXT\n20 FOR i = 1 TO 2\n30 NEXT", "Line 10: NEXT without FOR"},
    ErrorCase{"10 FOR i = 1 TO 2\n20 PRINT i", "Line 10: FOR without NEXT"},
    ErrorCase{"10 PRINT 1\n20 END\n10 END", "Line 10: line number used twice (listing)"},
    ErrorCase{"0 PRINT 1", "Line 0: line number outside 1 to 99999"},
    ErrorCase{"100000 PRINT 1", "Line 100000: line number outside 1 to 99999"},
    ErrorCase{"10 PRINT 1\n12345678901234567890 PRINT 2", "listing, text line 2: line number outside 1 to 99999"},
    ErrorCase{"10 PRINT 1\nPRINT 2", "listing, text line 2: the line does not start with a line number"},
    ErrorCase{"10 PRINT \"open", "Line 10: syntax error: closing quote missing"},
    ErrorCase{"10 PRINT 1 ELSE PRINT 2", "Line 10: syntax error: ELSE without IF"},
    ErrorCase{"10 IF 1 THEN 20 ELSE 30 ELSE 40\n20 END\n30 END\n40 END", "Line 10: syntax error: ELSE without IF"},
    ErrorCase{"10 PRINT 1 2", "Line 10: syntax error: \":\" or end of line expected"},
    ErrorCase{"10 GOTO 1.5", "Line 10: syntax error: line number expected"},
    ErrorCase{"10 len = 2", "Line 10: syntax error: len is a built-in function"},
    ErrorCase{"10 PRINT LEFT$(\"a\")", "Line 10: syntax error: \",\" expected"},
    ErrorCase{"10 SOUND 1, 2", "Line 10: syntax error: SOUND takes 1 to 4 notes, a duration and a wave set"},
    ErrorCase{"10 SOUND 1, 2, 3, 4, 5, 6, 7", "Line 10: syntax error: SOUND takes 1 to 4 notes, a duration and a wave set"},
    ErrorCase{"10 a = 1 # 2", "Line 10: syntax error: unexpected character #"},
    ErrorCase{"10 PRINT (", "Line 10: syntax error: expression expected, found end of line"},
    ErrorCase{"10 THEN", "Line 10: syntax error: THEN without IF"},
    ErrorCase{"10 a = 1e999", "Line 10: syntax error: number 1e999 out of range"},
    ErrorCase{"10 a = ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((("
              "((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))"
              "))))))))))))))))))))))))))))))", "Line 10: expression too deeply nested"},
    // found while running, after what ran before
    ErrorCase{"10 PRINT 1\n20 RETURN", "Line 20: RETURN without GOSUB"},
    ErrorCase{"10 GOTO 30\n20 FOR i = 1 TO 2\n30 NEXT i", "Line 30: NEXT without FOR"},
    ErrorCase{"10 a = 1 / 0", "Line 10: division by zero"},
    ErrorCase{"10 a = 5 MOD 0.5", "Line 10: division by zero"},
    ErrorCase{"10 a = VAL(\"12%\")", "Line 10: '12%' is not a valid hexadecimal number"},
    ErrorCase{"10 CLICK 7", "Line 10: Wave 'click7' not found"},
    ErrorCase{"10 GOSUB 10", "Line 10: too many GOSUBs without RETURN"},
    ErrorCase{"10 a$ = \"x\"\n20 a$ = a$ + a$: GOTO 20", "Line 20: string longer than 65535 characters"}
));

// Listings far deeper or longer than any real one: a message with the line, never a stack
// overflow while parsing, running or freeing them, even when the line never runs.
TEST(Limits, DeepOrLongLinesAreRefusedWithTheirLine)
{
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    struct Case {
        std::string listing;
        std::string message;
        Dialect dialect = Dialect::Tavena;
    };
    const std::string longSum = "1" + repeated(" + 1", 990);
    const std::vector<Case> cases = {
        {"10 END\n20 a = 1" + repeated(" + 1", 170000), "Line 20: expression too long"},
        {"10 a = 1" + repeated(" AND 1", 170000), "Line 10: expression too long"},
        {"10 a$ = \"x\"" + repeated(" + \"x\"", 170000), "Line 10: expression too long"},
        {"10 a = 2" + repeated(" ^ 1", 170000), "Line 10: expression too long"},
        {"10 a = 1" + repeated(" < 1", 170000), "Line 10: expression too long"},
        {"10 a = " + repeated("LEN(STR$(", 5000) + "1" + repeated("))", 5000), "Line 10: expression too deeply nested"},
        {"10 a = " + repeated("-", 170000) + "1", "Line 10: expression too deeply nested"},
        {"30 " + repeated("IF 1 THEN ", 65000) + "PRINT 1", "Line 30: IF nested too deeply"},
        // the classic dialect's calls, array elements and functions count what they hold
        {"10 A = ABS(" + longSum + ") + 1" + repeated(" + 1", 20), "Line 10: expression too long", Dialect::Classic},
        {"10 DIM A(5)\n20 B = A(" + longSum + ") + 1" + repeated(" + 1", 20), "Line 20: expression too long",
         Dialect::Classic},
        {"10 A = FN F(" + longSum + ")" + repeated(" + 1", 20), "Line 10: expression too long", Dialect::Classic},
        {"10 DEF FN F(X) = FN F(X)" + repeated(" + 1", 150), "Line 10: expression too long", Dialect::Classic},
        {"10 A = " + repeated("ABS(", 5000) + "1" + repeated(")", 5000), "Line 10: expression too deeply nested",
         Dialect::Classic},
    };
    for (const Case& c : cases) {
        try {
            parseListing(c.listing, "listing", c.dialect);
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// The limits leave room for any line a person writes.
TEST(Limits, LongButReasonableLinesRun)
{
    test::FakeHost host;
    test::FakeSpeech speech;
    test::FakeSounds sounds;
    const int languagebase = 2000;
    TavCommands machine(host, speech, sounds, languagebase);
    std::string sum = "10 a = 0";
    for (int i = 0; i < 500; ++i)
        sum += " + 1";
    const Program program = parseListing(sum + "\n20 IF 1 THEN IF 1 THEN IF 1 THEN IF 1 THEN b = (((a)))");
    Interpreter basic(program, machine);
    basic.run();
    EXPECT_EQ(basic.number("b"), 500);
}

} // namespace
} // namespace tavena::basic
