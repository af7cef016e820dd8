#include "files/file_system.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <random>

#ifdef _WIN32
#include <io.h>

#include <filesystem>
#include <fstream>
#include <system_error>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kvadrilon {

namespace {

std::ptrdiff_t SystemWrite(int fd, const void* data, std::size_t size) {
#ifdef _WIN32
    return ::_write(fd, data, static_cast<unsigned>(size));
#else
    return ::write(fd, data, size);
#endif
}

std::atomic<WriteCall> writeCall{&SystemWrite};

// Six letters or digits, different for every call.
std::string TemporarySuffix() {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(std::time(nullptr))};
    std::string suffix(TemporarySuffixLength, 'A');
    for (char& c : suffix) c = letters[random() % (sizeof letters - 1)];
    return suffix;
}

bool IsTemporaryName(std::string_view name) {
    const std::string_view prefix(TemporaryPrefix);
    if (name.size() != prefix.size() + TemporarySuffixLength || name.substr(0, prefix.size()) != prefix) return false;
    for (const char c : name.substr(prefix.size()))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

WriteCall SetWriteCall(WriteCall call) { return writeCall.exchange(call ? call : &SystemWrite); }

#ifdef _WIN32

int ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents, std::uint64_t* size) {
    contents.clear();
    if (path.empty()) return ENOENT;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return ENOENT;
    if (std::filesystem::is_directory(status)) return EISDIR;
    if (!std::filesystem::is_regular_file(status)) return EACCES;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (ec) return EIO;
    if (size) *size = bytes;
    if (bytes > maxBytes) return EFBIG;
    std::ifstream in(path, std::ios::binary);
    if (!in) return EACCES;
    contents.resize(maxBytes + 1);
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    contents.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return EIO;
    return contents.size() > maxBytes ? EFBIG : 0;
}

int WriteFileAtomically(const std::string& path, std::string_view data) {
    if (path.empty()) return ENOENT;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) return EISDIR;
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return EACCES;
    const std::filesystem::path target(path);
    const std::string temp = (target.parent_path() / (TemporaryPrefix + TemporarySuffix())).string();
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return errno ? errno : EACCES;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            const int err = errno ? errno : EIO;
            out.close();
            std::remove(temp.c_str());
            return err;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return ec.value();
    }
    return 0;
}

#else

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, for the close's own error.
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int RegularOnly(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return 0;
    return S_ISDIR(st.st_mode) ? EISDIR : EACCES;
}

// The folder part of a path with its final slash ("" for a bare name), and
// the folder itself for opening ("." for a bare name).
std::string FolderPrefix(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
std::string FolderOf(const std::string& path) {
    const std::string prefix = FolderPrefix(path);
    return prefix.empty() ? std::string(".") : prefix;
}

// Follows the symbolic links of path's last part: the file a save replaces.
// It need not exist (a link that points nowhere yet is saved through, too).
int ResolveLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        if (hops == 40) return ELOOP;
        std::string link(4096, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) >= link.size()) return ENAMETOOLONG;
        link.resize(static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : FolderPrefix(target) + link;
    }
}

// Removes what killed saves of this user left in the folder: our own
// temporary names only, regular files, old enough, and not locked by a save
// that is still writing.  Anything it cannot check is left alone.
void RemoveStaleTemporaries(const std::string& prefix) {
    DIR* folder = ::opendir(prefix.empty() ? "." : prefix.c_str());
    if (folder == nullptr) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryName(entry->d_name)) continue;
        const std::string name = prefix + entry->d_name;
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (now - st.st_mtime < StaleTemporarySeconds) continue;
        // Opened only to take its lock; a save may have given it a mode that
        // lets its owner write but not read.
        const int flags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
        int raw = ::open(name.c_str(), O_RDONLY | flags);
        if (raw < 0) raw = ::open(name.c_str(), O_WRONLY | flags);
        Descriptor fd(raw);
        struct stat opened {
        }, again{};
        if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || opened.st_ino != st.st_ino ||
            opened.st_dev != st.st_dev || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (::lstat(name.c_str(), &again) == 0 && again.st_ino == st.st_ino && again.st_dev == st.st_dev)
            ::unlink(name.c_str());
    }
    ::closedir(folder);
}

// Creates a new temporary file in the folder, locked while it is written.
// Created with 0666 so that the umask shapes a new file's mode as it does
// for any other program's.
int CreateTemporary(const std::string& prefix, std::string& temp, int& fd) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = prefix + TemporaryPrefix + TemporarySuffix();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // A file system without locks still gets its save; the age guards it.
            ::flock(fd, LOCK_EX | LOCK_NB);
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int WriteAll(int fd, std::string_view data) {
    const WriteCall write = writeCall.load();
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const std::ptrdiff_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

int ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents, std::uint64_t* size) {
    contents.clear();
    if (path.empty()) return ENOENT;
    // Checked before it is opened, as opening a device may itself do
    // something, and again on what was opened, in case the name changed.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    if (const int err = RegularOnly(st)) return err;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return errno;
    if (::fstat(fd.get(), &st) != 0) return errno;
    if (const int err = RegularOnly(st)) return err;
    if (size) *size = static_cast<std::uint64_t>(st.st_size);
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return EFBIG;
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);

    contents.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == contents.size()) {
            if (have > maxBytes) break;
            contents.resize(std::min(maxBytes + 1, 2 * have + 4096));
        }
        const ssize_t n = ::read(fd.get(), contents.data() + have, contents.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            contents.clear();
            return err;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    contents.resize(have);
    if (have > maxBytes) {
        if (size) *size = have;
        contents.clear();
        return EFBIG;
    }
    return 0;
}

int WriteFileAtomically(const std::string& path, std::string_view data) {
    if (path.empty()) return ENOENT;
    std::string target;
    if (const int err = ResolveLinks(path, target)) return err;

    struct stat old {};
    const bool replacing = ::lstat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return errno;
    if (replacing) {
        if (const int err = RegularOnly(old)) return err;
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
        // A process that may write anyway still leaves a read-only file alone.
        if ((old.st_mode & 0222) == 0) return EACCES;
    }

    const std::string prefix = FolderPrefix(target);
    RemoveStaleTemporaries(prefix);
    std::string temp;
    int raw = -1;
    if (const int err = CreateTemporary(prefix, temp, raw)) return err;
    Descriptor fd(raw);

    int err = WriteAll(fd.get(), data);
    if (err == 0 && replacing) {
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
            // Not allowed to give the file away: keep at least its group, if
            // the process belongs to it; otherwise the file becomes ours.
            if (::fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid) != 0) {
            }
        }
        // A file system that keeps no modes (a FAT stick) still takes the save.
        if (::fchmod(fd.get(), old.st_mode & 0777) != 0 && errno != EPERM && errno != EOPNOTSUPP) err = errno;
    }
    if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
    // Renamed while still open and locked, so that no other save takes it
    // for a stale one in between.
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return err;
    }
    if (const int closeErr = fd.Close()) return closeErr;
    // The rename itself reaches the disk with the folder.
    Descriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return 0;
}

#endif

}  // namespace kvadrilon
