#pragma once
// Every file of the program in one folder, as in a portable folder started from within itself.

#include "settings/filelocations.h"

namespace tavena::test {

class FolderLocations : public FileLocations {
public:
    explicit FolderLocations(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    std::vector<std::filesystem::path> dataFolders() const override { return {m_folder}; }
    std::filesystem::path settingsFile() const override { return m_folder / "tavena.ini"; }
    std::filesystem::path memoryImage() const override { return m_folder / "ram.dat"; }
    std::filesystem::path userDataFolder() const override { return m_folder; }
    std::filesystem::path examplesFolder() const override { return m_folder / "examples"; }

private:
    std::filesystem::path m_folder;
};

} // namespace tavena::test
