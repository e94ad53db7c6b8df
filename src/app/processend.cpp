#include "app/processend.h"

#include <cstdio>
#include <cstdlib>

namespace tavena {

void endProcessNow(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

} // namespace tavena
