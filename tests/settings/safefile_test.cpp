// The user's own files, the memory image and the settings file, are replaced without loss
// whatever the folder holds: planted symlinks, a symlinked or read-only file, a full or a
// read-only disk.

#include "locale/codepage.h"
#include "runtime/memory.h"
#include "settings/profile.h"
#include "settings/safefile.h"
#include "smallfs.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace tavena::test {
namespace {

namespace fs = std::filesystem;

struct Writer {
    const char* what;
    const char* file;
    std::function<void(const std::string& path)> save;
};

const Writer kWriters[] = {
    {"memory image", "ram.dat", [](const std::string& path) { Memory().saveram(path); }},
    {"settings file", "tavena.ini",
     [](const std::string& path) { Profile(path).writeBool("keyboard", "braillekeys", true); }},
};

class SafeWrite : public ::testing::TestWithParam<Writer> {
protected:
    std::string file() const { return dir.file(GetParam().file); }
    void save() const { GetParam().save(GetParam().file); }
    // The names in the folder, so that a leftover temporary file shows.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(fs::current_path()))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    TempDir dir;
};

TEST_P(SafeWrite, PlantedSymlinksAreNeverFollowed)
{
    fs::create_directory("other");
    dir.write("other/victim", "precious");
    const std::string name = GetParam().file;
    for (const std::string& planted : {name + ".tmp", "." + name + ".tmp", name + "~"})
        fs::create_symlink(dir.file("other/victim"), planted);

    save();

    EXPECT_EQ(dir.read("other/victim"), "precious");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
    EXPECT_EQ(names().size(), 5u) << "the saved file, the three planted links and the other folder, no temporary file";
}

TEST_P(SafeWrite, ASymlinkedFileIsWrittenThroughAndKeepsItsMode)
{
    fs::create_directory("other");
    dir.write("other/real", "old");
    fs::permissions(dir.file("other/real"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("other/real", GetParam().file); // relative, as users make them

    save();

    EXPECT_TRUE(fs::is_symlink(GetParam().file));
    EXPECT_NE(dir.read("other/real"), "old");
    EXPECT_EQ(fs::status(dir.file("other/real")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_P(SafeWrite, AReadOnlyFileIsLeftAloneAndTheReasonTold)
{
    dir.write(GetParam().file, "keep me");
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read);
    try {
        save();
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const FileError& e) {
        EXPECT_EQ(e.problem(), FileProblem::ReadOnlyFile);
        EXPECT_EQ(e.path(), GetParam().file);
    }
    EXPECT_EQ(dir.read(GetParam().file), "keep me");
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::group_read);
}

// Needs root for the small file systems; skipped otherwise.
TEST_P(SafeWrite, AFullOrReadOnlyDiskLosesNothing)
{
    struct Case {
        const char* disk;
        FileProblem problem;
    };
    for (const Case c : {Case{"full", FileProblem::NoSpace}, Case{"read-only", FileProblem::ReadOnlyDisk}}) {
        const fs::path folder = fs::current_path() / c.disk;
        SmallFileSystem disk(folder, 96);
        if (!disk.available())
            GTEST_SKIP() << "mounting a small file system needs root";
        const std::string path = (folder / GetParam().file).string();
        const std::string old(1000, 'o');
        std::ofstream(path, std::ios::binary) << old;
        if (c.problem == FileProblem::NoSpace)
            std::ofstream(folder / "filler", std::ios::binary) << std::string(200 * 1024, 'f');
        else
            ASSERT_TRUE(disk.makeReadOnly());
        try {
            GetParam().save(path);
            ADD_FAILURE() << c.disk;
        } catch (const FileError& e) {
            EXPECT_EQ(e.problem(), c.problem) << c.disk << ": " << e.what();
        }
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old) << c.disk;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), c.problem == FileProblem::NoSpace ? 2 : 1)
            << c.disk << ": no temporary file is left";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SafeWrite, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& param) { return std::string(param.param.file).substr(0, 3); });

TEST(MemoryImage, AnUnreadableImageIsNeverSavedOver)
{
    TempDir dir;
    fs::create_directory("ram.dat"); // exists, cannot be read, even by root
    Memory memory;
    EXPECT_THROW(memory.loadram("ram.dat"), FileError);
    EXPECT_TRUE(memory.imageUnreadable());
    EXPECT_NO_THROW(memory.saveram("ram.dat"));
    EXPECT_TRUE(fs::is_directory("ram.dat"));
}

TEST(MemoryImage, ALongerImageKeepsItsBytesBeyondTheMemory)
{
    TempDir dir;
    std::string image(70000, 'a');
    image[65535] = 'z';
    image[65536] = 'T';
    dir.write("ram.dat", image);
    Memory memory;
    memory.loadram("ram.dat");
    memory.ram[0] = 'b';
    memory.saveram("ram.dat");
    const std::string saved = dir.read("ram.dat");
    ASSERT_EQ(saved.size(), 70000u);
    EXPECT_EQ(saved[0], 'b');
    EXPECT_EQ(saved.substr(65535, 2), "zT");
}

// The message says what failed, on which file and why, in the language of the interface.
TEST(FileErrorMessage, NamesTheFileAndTheReasonInEachLanguage)
{
    struct Case {
        int languagebase;
        FileError error;
        const char* message; // UTF-8
    };
    const std::vector<Case> cases = {
        {2000, FileError(FileError::Action::Write, "/home/a/tavena.ini", ENOSPC),
         "Unable to write to /home/a/tavena.ini: the disk is full."},
        {1000, FileError(FileError::Action::Write, "ram.dat", FileProblem::ReadOnlyFile),
         "Nelze zapsat do souboru ram.dat: soubor je jen pro čtení."},
        {3000, FileError(FileError::Action::Read, "ram.dat", EACCES),
         "Nie je možné prečítať súbor ram.dat: prístup bol zamietnutý."},
        {2000, FileError(FileError::Action::Write, "/ro/ram.dat", EROFS),
         "Unable to write to /ro/ram.dat: the disk is read-only."},
        {2000, FileError(FileError::Action::Write, "/gone/t.ini", ENOENT),
         "Unable to write to /gone/t.ini: the folder does not exist."},
        {2000, FileError(FileError::Action::Read, "%s.dat", EIO), "Unable to read %s.dat: Input/output error."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp1250ToUtf8(fileErrorMessage(c.error, c.languagebase)), c.message);
}

} // namespace
} // namespace tavena::test
