// The one place that talks to the operating system's file layer beyond
// standard C and C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvadrilon {

// Reads the whole of a regular file of at most maxBytes bytes into contents.
// Returns 0, or an error number: EISDIR for a folder, EACCES for anything
// else that is not a regular file (a FIFO, a device, a socket), EFBIG for a
// file larger than maxBytes, otherwise the system's own.  Nothing is ever
// waited for: a FIFO or a device is refused before it is read, and a file
// is read only as far as the bound, so one that grows while it is read is
// refused too.  size receives the file's size when it is known.
int ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& contents,
                    std::uint64_t* size = nullptr);

// A save writes a temporary file of this name plus six letters or digits in
// the target's folder: short, so that any name the folder takes can be saved.
inline constexpr char TemporaryPrefix[] = ".kvadrilon-";
inline constexpr int TemporarySuffixLength = 6;
// A temporary of ours at least this old whose writer is gone (its lock is
// free) is what a save that was killed left behind; the next save into its
// folder removes it.  The age keeps a save that has only just created its
// file, and not yet locked it, safe from another one's tidying.
inline constexpr int StaleTemporarySeconds = 60;

// Replaces the regular file at path, or creates it, so that it holds data or
// is left as it was: the data go to a temporary file beside the target,
// which is flushed to disk and renamed over it.  A symbolic link is written
// through (the file it points to is replaced, the link stays).  Refused with
// EACCES: a target that is no regular file (EISDIR for a folder) and a
// read-only one, even for a process that may write anyway.  The new file
// takes the old one's permission bits (not setuid, setgid or sticky) and,
// where the process may, its owner and group.  Returns 0, or the error
// number; on failure the temporary file is removed.
int WriteFileAtomically(const std::string& path, std::string_view data);

// The write(2) of the save: a test puts its own in place to play a full disk
// or a quota.  Returns what write(2) does, with errno set on failure.
using WriteCall = std::ptrdiff_t (*)(int fd, const void* data, std::size_t size);
// Every later save uses call, or the system's write again for nullptr.
// Returns the call that was in place.
WriteCall SetWriteCall(WriteCall call);

}  // namespace kvadrilon
