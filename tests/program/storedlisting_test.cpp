// The stored listing, as built into the executable, is a program that runs.

#include "basic/program.h"
#include "program/tavprog.h"
#include "runtime/runtimeerror.h"

#include <gtest/gtest.h>

namespace tavena {
namespace {

TEST(StoredListing, ParsesWithoutError)
{
    try {
        const basic::Program& program = storedprogram();
        EXPECT_FALSE(program.statements.empty());
    } catch (const RuntimeError& e) {
        FAIL() << e.what();
    }
}

} // namespace
} // namespace tavena
