#pragma once
// Every message a wrong listing or a failed run can give, written once.

#include "basic/syntaxerror.h"
#include "runtime/runtimeerror.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavena::basic {

enum class ErrorId {
    Syntax,             // syntax error: {}, the SyntaxDetail said
    UnknownLine,        // line {} does not exist
    TypeMismatch,
    NextWithoutFor,
    ForWithoutNext,
    ReturnWithoutGosub,
    DuplicateLine,
    LineOutOfRange,
    TooComplex,
    TooLong,
    IfTooDeep,
    StringTooLong,
    TooManyGosubs,
    DivisionByZero,
    NoLineNumber,
    // the classic dialect's
    IllegalFunctionCall,
    SubscriptOutOfRange,
    ArrayDimensionedTwice, // {}: the array
    ArrayTooLarge,
    OutOfData,
    DataNotNumber,         // {}: the DATA line
    UndefinedFunction,     // {}: the function
    WhileWithoutWend,
    WendWithoutWhile,
    Overflow,
    FunctionDefinedTwice,  // {}: the function
    BadAddress,            // {}: the address, outside 0 to 65535
};
inline constexpr int kErrorIdCount = static_cast<int>(ErrorId::BadAddress) + 1;

// What went wrong in a listing and where. what() is the English "Line N: message" (or the
// listing's text line for a line with no number); localised() says it in a user-interface
// language. statement is the text of the statement that failed, or of the line when the
// listing did not parse.
class ListingError : public RuntimeError {
public:
    // An error of the dialect's own; line 0 while the statement that raised it is not known yet.
    ListingError(int line, ErrorId id, std::string detail = {}, std::string statement = {});
    // A syntax error, said in every language.
    ListingError(int line, SyntaxDetail syntax);
    // An error the machine raised, in its own words.
    ListingError(int line, std::string machineMessage, std::string statement);
    // An error of a text line of a listing file that has no line number to name it by.
    static ListingError atTextLine(std::string source, int textLine, ErrorId id);

    int line = 0;
    std::optional<ErrorId> id;
    std::string detail;       // the {} of the message in English, or the machine's message
    std::optional<SyntaxDetail> syntax; // of a syntax error
    std::string statement;
    std::string source;       // for an unnumbered text line
    int textLine = 0;

    // "Line N: message" in the language of languagebase (Windows-1250).
    std::string localised(int languagebase) const;

private:
    ListingError(std::string source, int textLine, ErrorId id);
};

// Throws the ListingError of an error in this line.
[[noreturn]] void fail(int line, ErrorId id, std::string_view detail = {});

// Throws an error of the statement running now; the interpreter adds its line and text.
[[noreturn]] void failHere(ErrorId id);

// The English message alone; {} in a template is replaced by detail.
std::string message(ErrorId id, std::string_view detail);

// The error with where it happened: a machine's message becomes a ListingError of this line,
// and a ListingError raised by failHere gets the line and the statement.
[[noreturn]] void failAt(int line, const RuntimeError& error, const std::string& statement);

} // namespace tavena::basic
