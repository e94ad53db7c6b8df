#pragma once
// A small file system of its own for a test that needs a full or a read-only disk: a tmpfs
// mounted on a folder. Mounting needs root; available() says whether it worked, so the test
// can skip otherwise.

#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace tavena::test {

class SmallFileSystem {
public:
    // folder: created if missing; kib: the size of the file system.
    SmallFileSystem(const std::filesystem::path& folder, int kib) : m_folder(folder)
    {
        std::filesystem::create_directories(folder);
        const std::string options = "size=" + std::to_string(kib) + "k";
        m_mounted = ::geteuid() == 0 && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool available() const { return m_mounted; }
    // From now on nothing may be written there.
    bool makeReadOnly()
    {
        return m_mounted
            && ::mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

} // namespace tavena::test
