// IniFile: reading an initialization file once and replacing it safely after changes.
#include "settings/IniFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/IniFileError.h"
#include "settings/StrToIntDef.h"

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

IniFileError failure(const std::string& what, const std::string& path, int error) {
    return IniFileError(what + " " + path + ": " + std::strerror(error));
}

// Write bits are honoured even for root, the way the old platform honoured a read-only attribute:
// otherwise a player who made the folder read-only would still see it written.
bool isReadOnly(const struct stat& info, const std::string& path) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Reads the whole file; false with errno set when it cannot.
bool readWhole(const std::string& path, std::string& text) {
    // Non-blocking, so that a pipe in the file's place cannot hang the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return false;
    }
    text.clear();
    // Room for the few bytes a save adds, so editing never has to move the whole text.
    text.reserve(static_cast<std::size_t>(info.st_size) + 4096);
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return true;
}

bool writeWhole(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// Makes folder and any missing folders above it, private to the player as settings are.
void makeFolders(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
        return;
    }
    if (errno != ENOENT || folder == folderOf(folder)) {
        throw failure("Cannot create", folder, errno);
    }
    makeFolders(folderOf(folder));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw failure("Cannot create", folder, errno);
    }
}

} // namespace

IniFile::IniFile(std::string path) : filePath(std::move(path)) {}

IniFile::IniFile(std::string path, std::string defaultsPath)
    : filePath(std::move(path)), defaultsFilePath(std::move(defaultsPath)) {}

bool IniFile::CanWrite(const std::string& path) {
    std::string real = path;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        real = resolved;
        std::free(resolved);
    }
    const std::string folder = folderOf(real);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || isReadOnly(info, folder)) {
        return false;
    }
    if (::lstat(real.c_str(), &info) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(info.st_mode) && !isReadOnly(info, real);
}

const IniText& IniFile::text() {
    if (parsed) {
        return *parsed;
    }
    // A linked settings file is written where the link points, so the link survives.
    if (char* real = ::realpath(filePath.c_str(), nullptr)) {
        filePath = real;
        std::free(real);
    }
    std::string content;
    if (readWhole(filePath, content)) {
        exists = true;
    } else {
        // Only a file that is not there reads as empty; one that is there but unreadable must not be
        // replaced by a file holding just our keys.
        exists = errno != ENOENT && errno != ENOTDIR;
        unreadable = exists;
        content.clear();
        // No copy of the player's own yet: the defaults stand in, and the first save starts from them.
        if (!exists && !defaultsFilePath.empty() && !readWhole(defaultsFilePath, content)) {
            content.clear();
        }
    }
    parsed.emplace(std::move(content));
    return *parsed;
}

std::optional<std::int32_t> IniFile::ReadInteger(std::string_view section, std::string_view key) {
    const auto value = text().Find(section, key);
    return value ? StrToInt(*value) : std::nullopt;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    ensureWritable();
    if (parsed->Set(section, key, std::to_string(value))) {
        changed = true;
    }
}

void IniFile::ensureWritable() {
    text();
    if (unreadable) {
        throw IniFileError("Cannot read " + filePath + ", so it is not replaced");
    }
    // A player's copy may lack its folder; the nearest folder that exists must then take new ones.
    std::string folder = folderOf(filePath);
    struct stat info {};
    while (::stat(folder.c_str(), &info) != 0) {
        if (defaultsFilePath.empty() || errno != ENOENT || folder == folderOf(folder)) {
            throw failure("Cannot write into", folder, errno);
        }
        folder = folderOf(folder);
    }
    if (!S_ISDIR(info.st_mode)) {
        throw failure("Cannot write into", folder, ENOTDIR);
    }
    if (isReadOnly(info, folder)) {
        throw failure("Cannot write into", folder, EACCES);
    }
    if (exists && ::stat(filePath.c_str(), &info) == 0 && isReadOnly(info, filePath)) {
        throw failure("Cannot write", filePath, EACCES);
    }
}

void IniFile::UpdateFile() {
    if (!changed) {
        return;
    }
    ensureWritable();
    struct stat old {};
    const bool keepMode = exists && ::stat(filePath.c_str(), &old) == 0;

    const std::string folder = folderOf(filePath);
    if (!defaultsFilePath.empty()) {
        makeFolders(folder);
    }
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + "/." + fileNameOf(filePath) + "." + std::to_string(::getpid()) + "." +
                    std::to_string(attempt) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        throw failure("Cannot create a file in", folder, errno);
    }
    if (keepMode && ::fchmod(fd, old.st_mode & 07777) != 0) {
        // The new file keeps the default mode; its content is what matters.
    }
    // The data reaches the disk before the rename, so a crash leaves the old file or the new one,
    // never an empty one.
    bool written = writeWhole(fd, parsed->Text()) && ::fdatasync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), filePath.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        throw failure("Cannot write", filePath, error);
    }
    exists = true;
    changed = false;
}
