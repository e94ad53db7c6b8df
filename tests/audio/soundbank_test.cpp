// The sound bank file: what is written is read back, and a damaged file is refused with a
// message naming it.

#include "audio/soundbank.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace tavena {
namespace {

using test::TempDir;

std::vector<BankWave> sampleBank()
{
    return {
        {"snd11", 44100, true, {0, 32767, -32768, 1, -1, 1234}},
        {"click19", 22050, false, {-5, 5}},
        {"beep", 8000, false, std::vector<std::int16_t>(1000, 77)},
    };
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The message of the refusal, or empty when the bank was accepted.
std::string refusal(const std::string& path)
{
    try {
        readSoundBank(path);
    } catch (const SoundBankError& e) {
        return e.what();
    }
    return {};
}

TEST(SoundBank, WrittenWavesReadBackUnchanged)
{
    TempDir dir;
    writeSoundBank(dir.file("sounds.dat"), sampleBank());
    EXPECT_EQ(readSoundBank(dir.file("sounds.dat")), sampleBank());
}

struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    const char* reason;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class DamagedBank : public testing::TestWithParam<Damage> {};

TEST_P(DamagedBank, IsRefusedWithAMessageNamingTheFile)
{
    TempDir dir;
    const std::string path = dir.file("sounds.dat");
    std::string bytes = encodeSoundBank(sampleBank(), path);
    GetParam().apply(bytes);
    writeBytes(path, bytes);
    const std::string message = refusal(path);
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
}

// The header is 16 bytes: magic (8), version (2), reserved (2), wave count (4).
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBank,
    testing::Values(
        Damage{"EmptyFile", [](std::string& b) { b.clear(); }, "truncated"},
        Damage{"CutInTheHeader", [](std::string& b) { b.resize(10); }, "truncated"},
        Damage{"CutInTheSamples", [](std::string& b) { b.resize(b.size() / 2); }, "damaged or truncated"},
        Damage{"LastByteMissing", [](std::string& b) { b.pop_back(); }, "damaged or truncated"},
        Damage{"OneSampleChanged", [](std::string& b) { b[b.size() - 40] ^= 0x10; }, "damaged"},
        Damage{"NameChanged", [](std::string& b) { b[17] = 'x'; }, "damaged"},
        Damage{"NewerVersion", [](std::string& b) { b[8] = 2; }, "version 2 is not supported"},
        Damage{"NotABank", [](std::string& b) { b.replace(0, 4, "RIFF"); }, "not a sound bank"}),
    [](const testing::TestParamInfo<Damage>& p) { return p.param.what; });

TEST(SoundBank, MissingFileIsNamed)
{
    TempDir dir;
    EXPECT_NE(refusal(dir.file("sounds.dat")).find(dir.file("sounds.dat")), std::string::npos);
}

struct Unstorable {
    const char* what;
    BankWave wave;
};

void PrintTo(const Unstorable& u, std::ostream* os) { *os << u.what; }

class UnstorableWave : public testing::TestWithParam<Unstorable> {};

TEST_P(UnstorableWave, IsRefusedBeforeAnythingIsWritten)
{
    TempDir dir;
    const std::string path = dir.file("sounds.dat");
    std::vector<BankWave> bank = sampleBank();
    bank.push_back(GetParam().wave);
    EXPECT_THROW(writeSoundBank(path, bank), SoundBankError);
    EXPECT_FALSE(std::filesystem::exists(path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnstorableWave,
    testing::Values(Unstorable{"DuplicateName", {"beep", 8000, false, {1}}},
                    Unstorable{"EmptyName", {"", 8000, false, {1}}},
                    Unstorable{"NameWithSpace", {"my beep", 8000, false, {1}}},
                    Unstorable{"NameTooLong", {std::string(33, 'a'), 8000, false, {1}}},
                    Unstorable{"NoSamples", {"click3", 8000, false, {}}},
                    Unstorable{"RateZero", {"click3", 0, false, {1}}}),
    [](const testing::TestParamInfo<Unstorable>& p) { return p.param.what; });

} // namespace
} // namespace tavena
