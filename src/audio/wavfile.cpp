#include "audio/wavfile.h"
#include "audio/littleendian.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tavena {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

[[noreturn]] void fail(const std::string& path, const std::string& reason)
{
    throw WavError("The wave file " + path + " cannot be used: " + reason + ".");
}

std::uint32_t le(const std::string& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
    return v;
}

// One sample scaled to -1..1.
double sampleAt(const std::string& b, std::size_t at, std::uint16_t format, int bits)
{
    if (format == kFloat) {
        const std::uint32_t raw = le(b, at, 4);
        float f;
        std::memcpy(&f, &raw, sizeof f);
        return std::isfinite(f) ? f : 0.0;
    }
    if (bits == 8)
        return (static_cast<std::uint8_t>(b[at]) - 128) / 128.0;
    const std::uint32_t raw = le(b, at, bits / 8) << (32 - bits);
    return static_cast<std::int32_t>(raw) / 2147483648.0;
}

} // namespace

WavData readWav(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        fail(path, "it cannot be opened");
    const std::string b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        fail(path, "it is not a RIFF WAVE file");

    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        // A writer that never finished its header leaves the data size open; take what is there.
        const std::size_t size = std::min<std::size_t>(le(b, at + 4, 4), b.size() - at - 8);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16)
                fail(path, "its format chunk is too short");
            format = static_cast<std::uint16_t>(le(b, body, 2));
            channels = static_cast<std::uint16_t>(le(b, body + 2, 2));
            rate = le(b, body + 4, 4);
            bits = static_cast<std::uint16_t>(le(b, body + 14, 2));
            if (format == kExtensible) {
                if (size < 40)
                    fail(path, "its extensible format chunk is too short");
                format = static_cast<std::uint16_t>(le(b, body + 24, 2));
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                fail(path, "its data come before its format");
            const bool intPcm = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            if (!intPcm && !(format == kFloat && bits == 32))
                fail(path, "only integer PCM and 32-bit float samples are supported");
            if (channels == 0 || rate == 0)
                fail(path, "its format names no channels or no sample rate");
            const std::size_t frameBytes = std::size_t{channels} * (bits / 8);
            WavData wave;
            wave.sampleRate = rate;
            wave.samples.reserve(size / frameBytes);
            for (std::size_t f = body; f + frameBytes <= body + size; f += frameBytes) {
                double sum = 0;
                for (std::uint16_t c = 0; c < channels; ++c)
                    sum += sampleAt(b, f + c * (bits / 8), format, bits);
                const long v = std::lround(std::clamp(sum / channels, -1.0, 1.0) * 32768.0);
                wave.samples.push_back(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L)));
            }
            return wave;
        }
        at = body + size + (size & 1);
    }
    fail(path, "it holds no sample data");
}

void writeWav(const std::string& path, const WavData& wave)
{
    const auto dataBytes = static_cast<std::uint32_t>(wave.samples.size() * 2);
    std::string out = "RIFF";
    putU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    putU32(out, 16);
    putU16(out, kPcm);
    putU16(out, 1);
    putU32(out, wave.sampleRate);
    putU32(out, wave.sampleRate * 2);
    putU16(out, 2);
    putU16(out, 16);
    out += "data";
    putU32(out, dataBytes);
    for (std::int16_t s : wave.samples)
        putU16(out, static_cast<std::uint16_t>(s));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    file.close();
    if (!file)
        throw WavError("The wave file " + path + " cannot be written.");
}

} // namespace tavena
