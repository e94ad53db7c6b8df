#pragma once
// Every message a wrong listing or a failed run can give, written once.

#include "runtime/runtimeerror.h"

#include <string>
#include <string_view>

namespace tavena::basic {

enum class ErrorId {
    Syntax,             // syntax error: {}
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
};

// "Line N: message" (or the listing's text line for a line with no number), as a RuntimeError.
[[noreturn]] void fail(int line, ErrorId id, std::string_view detail = {});

// The message alone, for the error above; {} in a template is replaced by detail.
std::string message(ErrorId id, std::string_view detail);

// Prefixes an error that the machine raised with the line where it happened.
[[noreturn]] void failAt(int line, const std::string& machineMessage);

} // namespace tavena::basic
