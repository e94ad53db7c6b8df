#include "program/tavprog.h"

#include "basic/interpreter.h"
#include "basic/parser.h"
#include "program/storedlisting.h"

namespace tavena {
namespace {

basic::Program loadStoredListing()
{
    std::vector<basic::ListingLine> lines;
    for (const ListingFile& file : storedListingFiles()) {
        std::vector<basic::ListingLine> more = basic::splitListing(basic::listingFromUtf8(file.utf8), file.name);
        lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return basic::parseProgram(std::move(lines));
}

} // namespace

const basic::Program& storedprogram()
{
    static const basic::Program program = loadStoredListing();
    return program;
}

void runprogram(TavCommands& machine)
{
    basic::Interpreter(storedprogram(), machine).run();
}

} // namespace tavena
