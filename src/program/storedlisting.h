#pragma once
// The files of the stored listing, as they were in src/program/listing when it was built.

#include <span>
#include <string_view>

namespace tavena {

struct ListingFile {
    std::string_view name; // e.g. "frame.bas"
    std::string_view utf8; // its text
};

// In the order of their names; the lines of all of them make one program.
std::span<const ListingFile> storedListingFiles();

} // namespace tavena
