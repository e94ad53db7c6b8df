#pragma once
// The main window's start-up reads its data files from the working folder: a test's folder
// gets the built sound bank and the shipped keyboard tables.

#include "tempdir.h"

#include <filesystem>
#include <string>

namespace tavena::test {

inline void placeRunFiles(const TempDir& dir)
{
    std::filesystem::copy_file(TAVENA_SOUND_BANK_FILE, dir.file("sounds.dat"));
    for (const char* table : {"czech.ebt", "czech.eky", "english.eky", "slovak.eky"})
        std::filesystem::copy_file(std::string(TAVENA_DATA_DIR) + "/" + table, dir.file(table));
}

} // namespace tavena::test
