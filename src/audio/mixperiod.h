#pragma once
// A short mixing period for the OpenAL device, so a key's echo or cue reaches the output within
// a few milliseconds instead of anywhere in OpenAL Soft's default 23 ms.

#include <string>

namespace tavena {

// Frames per mixing period asked for; at 44.1 or 48 kHz about 5 ms.
inline constexpr int kMixPeriodFrames = 256;

// OpenAL Soft 1.19 ignores a context's ALC_REFRESH and takes the period only from its
// configuration, which it reads once, when the first device opens. While this object lives,
// ALSOFT_CONF names a configuration layer in memory that is read after the user's own files:
// the file ALSOFT_CONF named before, if any, plus the period, unless that file sets one itself.
class MixPeriodRequest {
public:
    MixPeriodRequest();
    ~MixPeriodRequest();
    MixPeriodRequest(const MixPeriodRequest&) = delete;
    MixPeriodRequest& operator=(const MixPeriodRequest&) = delete;

private:
    int m_fd = -1;
    bool m_hadOwn = false;
    std::string m_own;
};

} // namespace tavena
