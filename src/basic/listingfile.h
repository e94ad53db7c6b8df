#pragma once
// A listing in a file of its own: UTF-8 text, read and parsed.

#include "basic/detect.h"
#include "basic/program.h"
#include "runtime/runtimeerror.h"

#include <string>

namespace tavena::basic {

// The file could not be read; what() is "cannot read the listing PATH".
class UnreadableListing : public RuntimeError {
public:
    explicit UnreadableListing(const std::string& path);
    std::string path;
};

// Reads and parses the file in the dialect given, or the one its text shows; messages name it
// by its file name. Throws UnreadableListing, or ListingError when the listing is wrong.
Program loadListingFile(const std::string& path, std::optional<Dialect> dialect = std::nullopt);

} // namespace tavena::basic
