#include "basic/detect.h"

#include "basic/parser.h"
#include "runtime/runtimeerror.h"

#include <cstdlib>
#include <exception>

namespace tavena::basic {
namespace {

struct Attempt {
    std::optional<Program> program;
    std::exception_ptr error;
    int line = 0; // where the error was found
};

Attempt attempt(const std::vector<ListingLine>& lines, Dialect dialect)
{
    Attempt a;
    try {
        a.program = parseProgram(lines, dialect);
    } catch (const RuntimeError& e) {
        a.error = std::current_exception();
        // "Line N: ..." names where reading stopped.
        const std::string_view text = e.what();
        if (text.starts_with("Line "))
            a.line = std::atoi(text.data() + 5);
    }
    return a;
}

} // namespace

Program loadListing(std::string_view text, std::string_view source, std::optional<Dialect> dialect)
{
    const std::vector<ListingLine> lines = splitListing(text, source);
    if (dialect)
        return parseProgram(lines, *dialect);
    Attempt own = attempt(lines, Dialect::Tavena);
    if (own.program)
        return std::move(*own.program);
    Attempt classic = attempt(lines, Dialect::Classic);
    if (classic.program)
        return std::move(*classic.program);
    std::rethrow_exception(classic.line > own.line ? classic.error : own.error);
}

} // namespace tavena::basic
