#include "runtime/memory.h"
#include "tempdir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tavena::test {
namespace {

TEST(Memory, NoImageLeavesZerosAndExitWritesAFullImage)
{
    TempDir dir;
    Memory memory;
    memory.loadram("ram.dat");
    EXPECT_EQ(memory.peek(50730), 0);
    memory.saveram("ram.dat");
    EXPECT_EQ(dir.read("ram.dat"), std::string(65536, '\0'));
}

TEST(Memory, AShortImageFillsTheFirstBytesAndIsPaddedOnSave)
{
    TempDir dir;
    dir.write("ram.dat", "0123456789");
    Memory memory;
    memory.loadram("ram.dat");
    EXPECT_EQ(memory.peek(9), '9');
    EXPECT_EQ(memory.peek(10), 0);
    memory.saveram("ram.dat");
    const std::string saved = dir.read("ram.dat");
    ASSERT_EQ(saved.size(), 65536u);
    EXPECT_EQ(saved.substr(0, 10), "0123456789");
}

TEST(Memory, ALongImageLoadsItsFirst64KiBAndPeekTruncatesTheAddress)
{
    TempDir dir;
    std::string image(70000, '\0');
    image[50730] = 1;
    dir.write("ram.dat", image);
    Memory memory;
    memory.loadram("ram.dat");
    EXPECT_EQ(memory.peek(50730.9), 1);
    EXPECT_EQ(memory.peek(50731), 0);
}

TEST(Memory, AFailedSaveKeepsTheOldImageWhole)
{
    TempDir dir;
    const std::string old(65536, 'x');
    dir.write("ram.dat", old);
    std::filesystem::permissions(dir.file("ram.dat"), std::filesystem::perms::owner_read);
    Memory memory;
    try {
        memory.saveram("ram.dat");
        FAIL() << "saving should have failed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ram.dat"), std::string::npos) << "the message names the file";
    }
    EXPECT_EQ(dir.read("ram.dat"), old);
}

TEST(Memory, AnUnreadableImageIsReportedNamingTheFile)
{
    TempDir dir;
    std::filesystem::create_directory(dir.file("ram.dat"));
    Memory memory;
    EXPECT_THROW(
        {
            try {
                memory.loadram("ram.dat");
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("ram.dat"), std::string::npos);
                throw;
            }
        },
        std::runtime_error);
}

} // namespace
} // namespace tavena::test
