// FileSystem: /proc/self/exe and stat(2).
#include "platform/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Asks the kernel about paths and reads small files whole. The folder and socket tests turn any
// stat failure into false, so a missing path and an unreachable one look alike. ReadWholeFile
// opens first and checks type and size on the descriptor, so the checks and the reading concern
// the same file even if the path is replaced meanwhile.
std::string RunningExecutableFolder() {
    char real[PATH_MAX];
    if (::realpath("/proc/self/exe", real) == nullptr) {
        return {};
    }
    std::string folder(real);
    // Keeps the slash: "/opt/game/run" becomes "/opt/game/". A resolved path is absolute, so there
    // is one to find.
    folder.erase(folder.rfind('/') + 1);
    return folder;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsSocket(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

WholeFile ReadWholeFile(const std::string& path, std::size_t limit) {
    WholeFile file;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        file.outcome = errno == ENOENT || errno == ENOTDIR ? WholeFile::Missing : WholeFile::Unreadable;
        file.error = errno;
        return file;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        file.outcome = WholeFile::NotRegular;
        return file;
    }
    if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > limit) {
        ::close(descriptor);
        file.outcome = WholeFile::TooLarge;
        return file;
    }
    const auto length = static_cast<std::size_t>(info.st_size);
    // An empty file gets a zero-length array, skips the loop and still counts as Read.
    auto bytes = std::unique_ptr<std::uint8_t[]>(new std::uint8_t[length]);
    std::size_t done = 0;
    // One read may bring less than asked: if 4 of 10 bytes come first, the next asks for 6 at
    // offset 4.
    while (done < length) {
        const ssize_t got = ::read(descriptor, bytes.get() + done, length - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // Shrunk while being read, or a read error: not the file as it was sized.
            file.error = got < 0 ? errno : EIO;
            ::close(descriptor);
            file.outcome = WholeFile::Unreadable;
            return file;
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    file.outcome = WholeFile::Read;
    file.bytes = std::move(bytes);
    file.length = length;
    return file;
}
