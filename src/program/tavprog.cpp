#include "program/tavprog.h"

namespace tavena {

void runprogram(TavCommands&)
{
}

} // namespace tavena
