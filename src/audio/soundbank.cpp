#include "audio/soundbank.h"
#include "audio/littleendian.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <zlib.h>

namespace tavena {
namespace {

constexpr char kMagic[8] = {'T', 'A', 'V', 'S', 'O', 'U', 'N', 'D'};
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kChecksumSize = 4;
constexpr std::size_t kLongestName = 32;
constexpr std::uint32_t kLowestRate = 1000;
constexpr std::uint32_t kHighestRate = 384000;
constexpr std::uint32_t kMostSamples = 1u << 26;
constexpr std::uint8_t kLoopedFlag = 1;

// CRC-32 as in zip and PNG, zlib's: several times faster than a byte-wise table, and the bank
// is checked at every start.
std::uint32_t checksum(const std::string& bytes, std::size_t length)
{
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), length));
}

[[noreturn]] void fail(const std::string& path, const std::string& reason)
{
    throw SoundBankError("The sound bank " + path + " cannot be used: " + reason + ".");
}

bool validName(const std::string& name)
{
    if (name.empty() || name.size() > kLongestName)
        return false;
    for (unsigned char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// The reason a wave cannot be stored, or empty when it can.
std::string problemWith(const BankWave& wave)
{
    if (!validName(wave.name))
        return "the wave name \"" + wave.name + "\" is not 1 to 32 letters, digits or underscores";
    if (wave.sampleRate < kLowestRate || wave.sampleRate > kHighestRate)
        return "the wave " + wave.name + " has the sample rate " + std::to_string(wave.sampleRate) +
               " Hz, outside 1000..384000";
    if (wave.samples.empty() || wave.samples.size() > kMostSamples)
        return "the wave " + wave.name + " has " + std::to_string(wave.samples.size()) +
               " samples, not 1 to 67108864";
    return {};
}

class Reader {
public:
    Reader(const std::string& bytes, std::size_t end, const std::string& path)
        : m_bytes(bytes), m_end(end), m_path(path) {}

    std::size_t position() const { return m_pos; }
    void need(std::size_t count)
    {
        if (count > m_end - m_pos)
            fail(m_path, "a wave record runs past the end of the file");
    }
    std::uint8_t u8()
    {
        need(1);
        return static_cast<std::uint8_t>(m_bytes[m_pos++]);
    }
    std::uint16_t u16()
    {
        const std::uint16_t lo = u8();
        return static_cast<std::uint16_t>(lo | (u8() << 8));
    }
    // Little-endian 16-bit samples, checked for room once.
    std::vector<std::int16_t> samples(std::size_t count)
    {
        need(count * 2);
        std::vector<std::int16_t> out(count);
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_bytes.data() + m_pos);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        m_pos += count * 2;
        return out;
    }
    std::uint32_t u32()
    {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 32; shift += 8)
            v |= static_cast<std::uint32_t>(u8()) << shift;
        return v;
    }
    std::string text(std::size_t count)
    {
        need(count);
        std::string s = m_bytes.substr(m_pos, count);
        m_pos += count;
        return s;
    }

private:
    const std::string& m_bytes;
    std::size_t m_end;
    const std::string& m_path;
    std::size_t m_pos = 0;
};

} // namespace

std::string encodeSoundBank(const std::vector<BankWave>& waves, const std::string& path)
{
    std::set<std::string> names;
    std::string out(kMagic, sizeof kMagic);
    putU16(out, kSoundBankVersion);
    putU16(out, 0);
    putU32(out, static_cast<std::uint32_t>(waves.size()));
    for (const BankWave& wave : waves) {
        if (const std::string problem = problemWith(wave); !problem.empty())
            fail(path, problem);
        if (!names.insert(wave.name).second)
            fail(path, "the wave name " + wave.name + " occurs twice");
        out += static_cast<char>(wave.name.size());
        out += wave.name;
        out += static_cast<char>(wave.looped ? kLoopedFlag : 0);
        putU32(out, wave.sampleRate);
        putU32(out, static_cast<std::uint32_t>(wave.samples.size()));
        for (std::int16_t s : wave.samples)
            putU16(out, static_cast<std::uint16_t>(s));
    }
    putU32(out, checksum(out, out.size()));
    return out;
}

std::vector<BankWave> decodeSoundBank(const std::string& bytes, const std::string& path)
{
    if (bytes.size() < kHeaderSize + kChecksumSize) {
        const std::size_t start = std::min(bytes.size(), sizeof kMagic);
        if (bytes.compare(0, start, kMagic, start) != 0)
            fail(path, "it is not a sound bank");
        fail(path, "it is too short, the file is truncated");
    }
    if (bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        fail(path, "it is not a sound bank");

    const std::size_t end = bytes.size() - kChecksumSize;
    Reader in(bytes, end, path);
    in.text(sizeof kMagic);
    const std::uint16_t version = in.u16();
    if (version != kSoundBankVersion)
        fail(path, "its format version " + std::to_string(version) + " is not supported (this program reads version " +
                       std::to_string(kSoundBankVersion) + ")");

    Reader trailer(bytes, bytes.size(), path);
    trailer.text(end);
    if (trailer.u32() != checksum(bytes, end))
        fail(path, "its checksum does not match, the file is damaged or truncated");

    in.u16(); // reserved
    const std::uint32_t count = in.u32();
    std::vector<BankWave> waves;
    std::set<std::string> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        BankWave wave;
        wave.name = in.text(in.u8());
        const std::uint8_t flags = in.u8();
        if (flags & ~kLoopedFlag)
            fail(path, "a wave record carries unknown flags");
        wave.looped = flags & kLoopedFlag;
        wave.sampleRate = in.u32();
        const std::uint32_t samples = in.u32();
        wave.samples = in.samples(samples);
        if (const std::string problem = problemWith(wave); !problem.empty())
            fail(path, problem);
        if (!names.insert(wave.name).second)
            fail(path, "the wave name " + wave.name + " occurs twice");
        waves.push_back(std::move(wave));
    }
    if (in.position() != end)
        fail(path, "there are stray bytes after the last wave");
    return waves;
}

std::vector<BankWave> readSoundBank(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw SoundBankError("The sound bank " + path + " cannot be opened.");
    std::ostringstream whole;
    whole << file.rdbuf();
    const std::string bytes = std::move(whole).str();
    if (file.bad())
        throw SoundBankError("The sound bank " + path + " cannot be read.");
    return decodeSoundBank(bytes, path);
}

void writeSoundBank(const std::string& path, const std::vector<BankWave>& waves)
{
    const std::string bytes = encodeSoundBank(waves, path);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        throw SoundBankError("The sound bank " + path + " cannot be written.");
}

} // namespace tavena
