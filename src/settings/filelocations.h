#pragma once
// Where the program finds its data files and keeps the user's own files.
//
// A portable folder (the executable beside its data, a folder the user may write) keeps the
// old places: data files and the memory image in the current folder, the settings file beside
// the executable. An installed program (its folder not writable, or bin/ beside share/tavena/)
// reads its data from share/tavena/ and keeps the user's files in the XDG folders, never in the
// home folder itself nor in the current folder.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavena {

// A data file that none of the places holds.
class MissingDataFile : public std::runtime_error {
public:
    MissingDataFile(std::string name, std::vector<std::filesystem::path> places);

    const std::string& name() const { return m_name; }
    const std::vector<std::filesystem::path>& places() const { return m_places; }

private:
    std::string m_name;
    std::vector<std::filesystem::path> m_places;
};

// The user's message for a missing data file (UTF-8): "Can't find the file NAME" and, on a
// second line, the folders looked in, in the language languagebase names.
std::string missingFileMessage(const MissingDataFile& missing, int languagebase);

class FileLocations {
public:
    virtual ~FileLocations() = default;

    // The folders searched for data files, in order.
    virtual std::vector<std::filesystem::path> dataFolders() const = 0;
    virtual std::filesystem::path settingsFile() const = 0;
    virtual std::filesystem::path memoryImage() const = 0;
    // The folder for files the program keeps for the user (the memory image, transcripts).
    virtual std::filesystem::path userDataFolder() const = 0;
    // The example listings that come with the program; the folder may be missing.
    virtual std::filesystem::path examplesFolder() const = 0;

    // The first of dataFolders() that holds the file; throws MissingDataFile.
    std::filesystem::path dataFile(const std::string& name) const;
};

// What the places are decided from.
struct LocationInputs {
    std::filesystem::path currentFolder;
    std::filesystem::path executable;  // absolute
    std::string configHome;            // $XDG_CONFIG_HOME, empty when unset
    std::string dataHome;              // $XDG_DATA_HOME, empty when unset
    std::string home;                  // $HOME
};

class SystemFileLocations : public FileLocations {
public:
    // Whether the user may create files in a folder.
    using WritableTest = std::function<bool(const std::filesystem::path&)>;

    // In the installed case the two XDG folders are created (mode 0700) when missing.
    SystemFileLocations(const LocationInputs& inputs, const WritableTest& writable);
    // This process: /proc/self/exe, the current folder, the environment, access(2).
    static SystemFileLocations forThisProcess();

    bool portable() const { return m_portable; }

    std::vector<std::filesystem::path> dataFolders() const override { return m_dataFolders; }
    std::filesystem::path settingsFile() const override { return m_settingsFile; }
    std::filesystem::path memoryImage() const override { return m_memoryImage; }
    std::filesystem::path userDataFolder() const override { return m_userDataFolder; }
    std::filesystem::path examplesFolder() const override { return m_examplesFolder; }

private:
    bool m_portable = true;
    std::vector<std::filesystem::path> m_dataFolders;
    std::filesystem::path m_settingsFile;
    std::filesystem::path m_memoryImage;
    std::filesystem::path m_userDataFolder;
    std::filesystem::path m_examplesFolder;
};

} // namespace tavena
