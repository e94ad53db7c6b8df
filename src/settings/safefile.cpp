#include "settings/safefile.h"

#include "locale/codepage.h"
#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tavena {
namespace {

namespace fs = std::filesystem;

FileProblem problemOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return FileProblem::NoSpace;
    case EROFS: return FileProblem::ReadOnlyDisk;
    case EACCES:
    case EPERM: return FileProblem::NoPermission;
    case ENOENT:
    case ENOTDIR: return FileProblem::NoFolder;
    default: return FileProblem::Other;
    }
}

std::string englishText(FileError::Action action, const std::string& path)
{
    return (action == FileError::Action::Write ? "Unable to write to " : "Unable to read ") + path;
}

// The file that a write to path changes: path itself, or the end of its chain of symlinks.
std::string writeTarget(const std::string& path)
{
    fs::path target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target.string();
        std::error_code error;
        const fs::path link = fs::read_symlink(target, error);
        if (error)
            throw FileError(FileError::Action::Write, path, error.value());
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    throw FileError(FileError::Action::Write, path, ELOOP);
}

// The process's umask, read without changing it (umask() would, for a moment, for every thread).
mode_t currentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    return 022;
}

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd); // the rename is durable once the folder is; a folder that cannot sync is no error
    ::close(fd);
}

} // namespace

FileError::FileError(Action action, std::string path, int error)
    : std::runtime_error(englishText(action, path) + ": " + std::strerror(error))
    , m_action(action)
    , m_path(std::move(path))
    , m_problem(problemOf(error))
    , m_systemText(m_problem == FileProblem::Other ? std::strerror(error) : "")
{
}

FileError::FileError(Action action, std::string path, FileProblem problem)
    : std::runtime_error(englishText(action, path) + (problem == FileProblem::ReadOnlyFile ? ": the file is read-only" : ""))
    , m_action(action)
    , m_path(std::move(path))
    , m_problem(problem)
{
}

void replaceFile(const std::string& path, std::string_view content)
{
    const auto fail = [&path](int error) { throw FileError(FileError::Action::Write, path, error); };
    const fs::path target = writeTarget(path);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode))
            fail(EISDIR);
        // A file marked read-only stays untouched, even where the folder would let us replace it.
        if ((st.st_mode & 0222) == 0)
            throw FileError(FileError::Action::Write, path, FileProblem::ReadOnlyFile);
        if (::access(target.c_str(), W_OK) != 0)
            fail(errno);
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        fail(errno);
    if (!writeAll(fd, content) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        fail(error);
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        fail(error);
    }
    syncFolder(folder);
}

std::string fileErrorMessage(const FileError& error, int languagebase)
{
    const auto text = [languagebase](int id) { return TResourceLocalizer::GetString(languagebase, id); };
    std::string reason;
    switch (error.problem()) {
    case FileProblem::NoSpace: reason = text(sid::ReasonNoSpace); break;
    case FileProblem::ReadOnlyFile: reason = text(sid::ReasonReadOnlyFile); break;
    case FileProblem::ReadOnlyDisk: reason = text(sid::ReasonReadOnlyDisk); break;
    case FileProblem::NoPermission: reason = text(sid::ReasonNoPermission); break;
    case FileProblem::NoFolder: reason = text(sid::ReasonNoFolder); break;
    case FileProblem::Other: reason = utf8ToCp1250(error.systemText()); break;
    }
    std::string message = text(error.action() == FileError::Action::Write ? sid::CannotWriteFile : sid::CannotReadFile);
    size_t from = 0;
    for (const std::string& part : {utf8ToCp1250(error.path()), reason}) {
        const size_t hole = message.find("%s", from);
        if (hole == std::string::npos)
            break;
        message.replace(hole, 2, part);
        from = hole + part.size();
    }
    return message;
}

} // namespace tavena
