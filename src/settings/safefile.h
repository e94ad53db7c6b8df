#pragma once
// Writing the user's own files (the settings file, the memory image) so that nothing is lost:
// the new content goes to a fresh temporary file beside the target, which is synced and then
// renamed over it, so a crash or a full disk leaves the old file whole. The temporary file
// gets a unique name and is created exclusively, so a symlink planted in the folder is never
// followed. A symlink at the target's own name is followed: its target gets the content and
// the link stays. An existing file keeps its permission bits, and a read-only one is refused.

#include <stdexcept>
#include <string>
#include <string_view>

namespace tavena {

// Why a file could not be read or written, in the words a user needs.
enum class FileProblem {
    NoSpace,        // disk full or quota used up
    ReadOnlyFile,   // the file is marked read-only
    ReadOnlyDisk,   // the file system is mounted read-only
    NoPermission,   // the folder or the file is not ours to touch
    NoFolder,       // the folder does not exist
    Other,          // any other system error, told by the system's own text
};

class FileError : public std::runtime_error {
public:
    enum class Action { Read, Write };
    // error: the errno value behind it.
    FileError(Action action, std::string path, int error);
    FileError(Action action, std::string path, FileProblem problem);

    Action action() const { return m_action; }
    const std::string& path() const { return m_path; }
    FileProblem problem() const { return m_problem; }
    // The system's text for Other (English), else empty.
    const std::string& systemText() const { return m_systemText; }

private:
    Action m_action;
    std::string m_path;
    FileProblem m_problem;
    std::string m_systemText;
};

// The whole new content of the file at path; throws FileError (Write).
void replaceFile(const std::string& path, std::string_view content);

// The user's message for a failed read or write, with the reason, in the language that
// languagebase names, in Windows-1250.
std::string fileErrorMessage(const FileError& error, int languagebase);

} // namespace tavena
