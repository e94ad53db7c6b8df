#include "basic/errors.h"

#include <array>

namespace tavena::basic {
namespace {

constexpr std::array<std::string_view, 26> kTemplates = {
    "syntax error: {}",
    "line {} does not exist",
    "type mismatch",
    "NEXT without FOR",
    "FOR without NEXT",
    "RETURN without GOSUB",
    "line number used twice ({})",
    "line number outside 1 to 99999",
    "expression too deeply nested",
    "expression too long",
    "IF nested too deeply",
    "string longer than 65535 characters",
    "too many GOSUBs without RETURN",
    "division by zero",
    "the line does not start with a line number",
    "illegal function call",
    "subscript out of range",
    "array {} dimensioned twice",
    "array too large",
    "out of DATA",
    "DATA item in line {} is not a number",
    "function {} is not defined",
    "WHILE without WEND",
    "WEND without WHILE",
    "overflow",
    "function {} defined twice",
};

} // namespace

std::string message(ErrorId id, std::string_view detail)
{
    std::string text(kTemplates[static_cast<size_t>(id)]);
    if (const size_t hole = text.find("{}"); hole != std::string::npos)
        text.replace(hole, 2, detail);
    return text;
}

void fail(int line, ErrorId id, std::string_view detail)
{
    throw RuntimeError("Line " + std::to_string(line) + ": " + message(id, detail));
}

void failAt(int line, const std::string& machineMessage)
{
    throw RuntimeError("Line " + std::to_string(line) + ": " + machineMessage);
}

} // namespace tavena::basic
