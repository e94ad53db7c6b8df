#include "basic/listingfile.h"

#include "basic/listing.h"
#include "basic/parser.h"

#include <fstream>
#include <iterator>

namespace tavena::basic {

UnreadableListing::UnreadableListing(const std::string& path_)
    : RuntimeError("cannot read the listing " + path_)
    , path(path_)
{
}

Program loadListingFile(const std::string& path, std::optional<Dialect> dialect)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw UnreadableListing(path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw UnreadableListing(path);
    const size_t slash = path.find_last_of('/');
    return loadListing(listingFromUtf8(text), slash == std::string::npos ? path : path.substr(slash + 1), dialect);
}

} // namespace tavena::basic
