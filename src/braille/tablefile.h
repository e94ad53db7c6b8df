#pragma once
// Reading the keyboard's table files: text lines in Windows-1250, opened by bare name.

#include <stdexcept>
#include <string>
#include <vector>

namespace tavena {

// A table file that cannot be read, or a line it cannot take; what() is the message shown.
class TableFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's lines without their line ends (CR LF, LF or CR). Throws TableFileError
// "File not found" when the file does not exist, and a message naming it when it cannot be read.
std::vector<std::string> readTableLines(const std::string& path);

} // namespace tavena
