#include "audio/alcheck.h"

#include <AL/al.h>

#include <cstdio>

namespace tavena {

bool alSucceeded(const char* what)
{
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR)
        return true;
    const ALchar* text = alGetString(error);
    std::fprintf(stderr, "tavena: OpenAL failed to %s: %s\n", what, text ? text : "unknown error");
    return false;
}

} // namespace tavena
