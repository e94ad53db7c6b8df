#include "settings/filelocations.h"

#include "tempdir.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

namespace tavena {
namespace {

namespace fs = std::filesystem;

// A little file system: a prefix with bin/ (and share/tavena/ when installed), a home folder
// and a current folder elsewhere.
class Tree {
public:
    Tree()
    {
        for (const char* folder : {"prefix/bin", "home", "work"})
            fs::create_directories(root / folder);
    }

    void install() const { fs::create_directories(root / "prefix/share/tavena"); }
    void put(const std::string& file) const
    {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "x";
    }

    LocationInputs inputs(const std::string& configHome = "", const std::string& dataHome = "") const
    {
        return {root / "work", root / "prefix/bin/tavena", configHome, dataHome, (root / "home").string()};
    }
    SystemFileLocations::WritableTest writable(std::set<std::string> folders) const
    {
        return [this, folders](const fs::path& folder) { return folders.count(fs::relative(folder, root)) > 0; };
    }

    std::string relative(const fs::path& path) const { return fs::relative(path, root).string(); }

    test::TempDir dir;
    fs::path root = dir.file("");
};

TEST(FileLocations, SettingsAndMemoryImageFollowWhetherTheProgramIsPortable)
{
    struct Case {
        const char* what;
        bool installed;             // share/tavena beside bin
        bool binWritable;
        bool iniBesideExecutable;
        bool portable;
        const char* settings;
        const char* memory;
        const char* examples;
    };
    const Case cases[] = {
        {"a portable folder", false, true, false, true, "prefix/bin/tavena.ini", "work/ram.dat",
         "prefix/bin/examples"},
        {"a folder the user cannot write", false, false, false, false, "home/.config/tavena/tavena.ini",
         "home/.local/share/tavena/ram.dat", "prefix/share/doc/tavena/examples"},
        {"an installed prefix the user may write (root)", true, true, false, false,
         "home/.config/tavena/tavena.ini", "home/.local/share/tavena/ram.dat", "prefix/share/doc/tavena/examples"},
        {"a settings file already beside the executable", true, false, true, true, "prefix/bin/tavena.ini",
         "work/ram.dat", "prefix/bin/examples"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree;
        if (c.installed)
            tree.install();
        if (c.iniBesideExecutable)
            tree.put("prefix/bin/tavena.ini");
        const SystemFileLocations places(tree.inputs(),
                                         tree.writable(c.binWritable ? std::set<std::string>{"prefix/bin"}
                                                                     : std::set<std::string>{}));
        EXPECT_EQ(places.portable(), c.portable);
        EXPECT_EQ(tree.relative(places.settingsFile()), c.settings);
        EXPECT_EQ(tree.relative(places.memoryImage()), c.memory);
        EXPECT_EQ(tree.relative(places.examplesFolder()), c.examples) << "never the current folder";
        EXPECT_EQ(places.userDataFolder(), places.memoryImage().parent_path());
        EXPECT_EQ(fs::exists(tree.root / "home/.config/tavena"), !c.portable) << "nothing made when portable";
    }
}

TEST(FileLocations, XdgVariablesNameTheFoldersWhenAbsolute)
{
    Tree tree;
    const SystemFileLocations places(tree.inputs((tree.root / "cfg").string(), (tree.root / "data").string()),
                                     tree.writable({}));
    EXPECT_EQ(tree.relative(places.settingsFile()), "cfg/tavena/tavena.ini");
    EXPECT_EQ(tree.relative(places.memoryImage()), "data/tavena/ram.dat");
    for (const char* folder : {"cfg/tavena", "data/tavena"}) {
        struct stat st {};
        ASSERT_EQ(::stat((tree.root / folder).c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder << " is private to the user";
    }

    // The XDG rules say a relative path is to be ignored.
    Tree other;
    const SystemFileLocations relative(other.inputs("cfg", "data"), other.writable({}));
    EXPECT_EQ(other.relative(relative.settingsFile()), "home/.config/tavena/tavena.ini");
    EXPECT_EQ(other.relative(relative.memoryImage()), "home/.local/share/tavena/ram.dat");
}

TEST(FileLocations, DataFilesComeFromTheCurrentFolderThenTheExecutablesThenShare)
{
    Tree tree;
    tree.install();
    const SystemFileLocations places(tree.inputs(), tree.writable({}));
    const auto found = [&](const std::string& name) { return tree.relative(places.dataFile(name)); };

    tree.put("prefix/share/tavena/sounds.dat");
    EXPECT_EQ(found("sounds.dat"), "prefix/share/tavena/sounds.dat");
    tree.put("prefix/bin/sounds.dat");
    EXPECT_EQ(found("sounds.dat"), "prefix/bin/sounds.dat");
    tree.put("work/sounds.dat");
    EXPECT_EQ(found("sounds.dat"), "work/sounds.dat");

    fs::create_directories(tree.root / "work/czech.ebt");
    tree.put("prefix/share/tavena/czech.ebt");
    EXPECT_EQ(found("czech.ebt"), "prefix/share/tavena/czech.ebt") << "a folder of that name is no file";
}

TEST(FileLocations, AMissingDataFileNamesItselfAndEveryPlaceLookedIn)
{
    Tree tree;
    const SystemFileLocations places(tree.inputs(), tree.writable({"prefix/bin"}));
    try {
        places.dataFile("slovak.eky");
        FAIL() << "no folder holds the file";
    } catch (const MissingDataFile& missing) {
        EXPECT_EQ(missing.name(), "slovak.eky");
        ASSERT_EQ(missing.places().size(), 3u);
        EXPECT_EQ(tree.relative(missing.places()[0]), "work");
        EXPECT_EQ(tree.relative(missing.places()[1]), "prefix/bin");
        EXPECT_EQ(tree.relative(missing.places()[2]), "prefix/share/tavena");
        const std::string folders = missing.places()[0].string() + ", " + missing.places()[1].string() + ", "
                                    + missing.places()[2].string();
        EXPECT_EQ(missingFileMessage(missing, 2000), "Can't find the file slovak.eky\nLooked in: " + folders);
        EXPECT_EQ(missingFileMessage(missing, 3000), "Nie je možné nájsť súbor slovak.eky\nHľadané v: " + folders);
    }
}

TEST(FileLocations, TheExecutablesFolderIsSearchedOnceWhenItIsTheCurrentOne)
{
    Tree tree;
    LocationInputs inputs = tree.inputs();
    inputs.currentFolder = tree.root / "prefix/bin";
    const SystemFileLocations places(inputs, tree.writable({"prefix/bin"}));
    ASSERT_EQ(places.dataFolders().size(), 2u);
    EXPECT_EQ(tree.relative(places.dataFolders()[1]), "prefix/share/tavena");
}

} // namespace
} // namespace tavena
