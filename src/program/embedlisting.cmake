# Writes OUTPUT, a C++ source that holds the bytes of every listing file in FILES ("|" between
# them), so that the stored program is part of the executable.
string(REPLACE "|" ";" files "${FILES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(file IN LISTS files)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  get_filename_component(name "${file}" NAME)
  string(APPEND arrays "const unsigned char k${index}[] = {${bytes}0};\n")
  string(APPEND entries "    {\"${name}\", {reinterpret_cast<const char*>(k${index}), sizeof k${index} - 1}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new"
"// Made at build time from src/program/listing/*.bas.
#include \"program/storedlisting.h\"

namespace tavena {
namespace {
${arrays}
const ListingFile kFiles[] = {
${entries}};

} // namespace

std::span<const ListingFile> storedListingFiles()
{
    return kFiles;
}

} // namespace tavena
")
# Only a changed text touches the output, so an unchanged listing rebuilds nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
