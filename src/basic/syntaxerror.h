#pragma once
// What a syntax error says, kept apart from its words so that every language of the interface
// can say it: a kind of message and the one or two words it names.

#include "basic/keywords.h"

#include <optional>
#include <string>
#include <utility>

namespace tavena::basic {

// The kinds of syntax error; {0} and {1} are the words of the SyntaxDetail.
enum class SyntaxId {
    Expected,            // {0} expected
    ExpectedFound,       // {0} expected, found {1}
    ExpectedAfter,       // {0} expected after {1}
    WithoutIf,           // {0} without IF
    BuiltinFunction,     // {0} is a built-in function
    UnexpectedCharacter, // unexpected character {0}
    UnexpectedCode,      // unexpected character code {0}
    NumberOutOfRange,    // number {0} out of range
    ClosingQuoteMissing,
    SoundArguments,
    UsingWithTabOrSpc,
    OptionBaseValue,
    TooManySubscripts,   // more than {0} subscripts
    WrongArgumentCount,  // wrong number of arguments to {0}
    TooManyGosubsOnLine,
};
inline constexpr int kSyntaxIdCount = static_cast<int>(SyntaxId::TooManyGosubsOnLine) + 1;

// What the parser expected or found where that is no text of the listing: said in words.
enum class Noun {
    EndOfLine,
    Number,
    String,
    Name,
    Statement,
    Expression,
    LineNumber,
    Variable,
    ArrayName,
    FunctionName,
    ParameterName,
    HexDigit,
    OctalDigit,
    ColonOrEndOfLine,
    ElseOrEndOfLine,
    GotoOrGosub,
};
inline constexpr int kNounCount = static_cast<int>(Noun::GotoOrGosub) + 1;

// A word of the message: text of the listing (THEN, "=", LEFT$, a number), the same in every
// language, or a thing named in the interface's language.
struct SyntaxWord {
    SyntaxWord() = default;
    SyntaxWord(Noun n) : noun(n) {}
    SyntaxWord(std::string written) : text(std::move(written)) {}
    SyntaxWord(const char* written) : text(written) {}
    // A token as the listing writes it, or named when it has no spelling (end of line, number).
    SyntaxWord(Tok tok);

    std::string text;
    std::optional<Noun> noun;
};

struct SyntaxDetail {
    SyntaxId id;
    SyntaxWord first, second;
};

// The detail in the language of languagebase (Windows-1250), e.g. "\"=\" expected".
std::string said(const SyntaxDetail& detail, int languagebase);

// Throws the syntax error of this line.
[[noreturn]] void failSyntax(int line, SyntaxDetail detail);

} // namespace tavena::basic
