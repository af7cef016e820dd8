// What the position files meet outside the game: names that are no regular
// file, files far too large, links, read-only files, FIFOs, long names,
// temporaries left by a killed save, a full disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "messages/core_messages.h"
#include "messages/message_texts.h"
#include "files/file_system.h"
#include "files/position_file.h"
#include "test_positions.h"

namespace kvadrilon {
namespace {

namespace fs = std::filesystem;

// What the player reads of a refusal.
std::string Said(const FileError& error) { return RussianText(FileMessage(error)); }

// Owns one folder for the life of a test and deletes it with its contents at the end. Keep a
// single instance: a copy would delete the folder while the first still uses it.
class TempDir {
public:
    TempDir() {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders.
        path_ = fs::temp_directory_path() / ("kvadrilon-fs-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The overload with an error code does not throw for a failed removal; an exception
        // leaving a destructor would end the whole run. Links are removed as links, so their
        // targets, such as /dev/zero, are not touched.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Only joins the names and creates nothing. A name may hold a subfolder, as in
    // "real/game.pos".
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file that cannot be opened gives an empty string, so comparing the result with a text that is
// not empty also proves that the file is there.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The stream is closed on return, so the bytes are visible to the code under test in the next
// step.
void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The names in a folder, hidden ones too.
std::vector<std::string> Names(const fs::path& folder) {
    // The iterator gives entries in no fixed order; sorting lets a caller compare the result with
    // a written list.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Loads in a child process and gives its answer, "code text" or "position";
// "hung" when it takes more than a few seconds, so that a reader that waits
// for ever fails this test instead of stopping the run.
std::string LoadInChild(const std::string& path) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    // The load runs in a process of its own because a thread stuck in a blocking open or an
    // endless read could not be stopped cleanly.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const LoadResult loaded = LoadPositionFile(path);
        std::string answer = "position";
        if (const auto* error = std::get_if<FileError>(&loaded))
            answer = std::to_string(error->code) + " " + Said(*error);
        // The answer is short enough to fit in the pipe, so the write does not wait for the
        // reader. The child then leaves by _exit and must not return: returning would run the
        // caller's destructors and delete the test's folder under the parent.
        [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    // The parent has closed its own write end by now. Were it still open, the pipe would never
    // report its end after the child exits, and each load would count as hung.
    std::string answer;
    // A steady clock is not moved by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        // Waits 100 ms at most, so the deadline is looked at again about ten times a second even
        // when the child stays silent. A child that exits also wakes the poll, and the read then
        // returns 0.
        pollfd p{pipeEnds[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0) ended = true;
        else answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    // Has to come before waitpid, which would otherwise wait for ever on a stuck child. The wait
    // is needed in both cases, so that no finished child is left behind.
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Part of an answer that arrived before the deadline is dropped: without the pipe's end the
    // load does not count as finished.
    return ended ? answer : "hung";
}

// The refusal has to come before any waiting or bulk reading: opening a FIFO that has no writer
// blocks, and /dev/zero has no end.
TEST(HostileFiles, NamesThatAreNoRegularFileOrTooLargeAreRefusedAtOnce) {
    TempDir dir;
    // A valid position to pad with spaces. The padded files differ only in length, so the size
    // alone decides between loading and refusal.
    const std::string start = EncodePosition(TBoard{}, FullStock());
    ASSERT_EQ(::mkfifo(dir.File("fifo.pos").c_str(), 0600), 0);
    fs::create_directory(dir.File("folder.pos"));
    fs::create_symlink("/dev/zero", dir.File("zero-link.pos"));
    // Exactly at the bound a file loads; one byte more and it is refused.
    WriteAll(dir.File("bound.pos"), start + std::string(MaxPositionFileBytes - start.size(), ' '));
    WriteAll(dir.File("over.pos"), start + std::string(MaxPositionFileBytes - start.size() + 1, ' '));
    WriteAll(dir.File("sparse.pos"), "");
    // Sets the length to 2^40 = 1099511627776 bytes without writing them. The shift is done in
    // off_t because 1 << 40 does not fit in an int.
    const bool sparse = ::truncate(dir.File("sparse.pos").c_str(), off_t{1} << 40) == 0;

    // The same "code text" form that LoadInChild returns, so a row checks the code and the words
    // together.
    const std::string denied = std::to_string(FileAccessDenied) + " File access denied";
    const std::string tooLarge = std::to_string(FileTooLarge) + " Файл слишком велик для файла позиции";
    struct Case {
        std::string path;
        // The beginning of the expected answer, not always the whole: the sparse file's row stops
        // at the comma after the size.
        std::string answer;
    };
    std::vector<Case> cases = {
        {dir.File("fifo.pos"), denied},
        {"/dev/zero", denied},
        {"/dev/full", denied},
        {dir.File("zero-link.pos"), denied},
        {dir.File("folder.pos"), denied},
        {dir.File("bound.pos"), "position"},
        {dir.File("over.pos"), tooLarge + ": его размер в байтах — 1048577, а загружаются файлы не больше 1 МБ."},
    };
    // A file system without sparse files of 1 TiB leaves that case out.
    if (sparse) cases.push_back({dir.File("sparse.pos"), tooLarge + ": его размер в байтах — 1099511627776,"});
    for (const Case& c : cases) {
        const std::string answer = LoadInChild(c.path);
        // substr cuts at the end of a shorter string without throwing, so "hung" simply compares
        // unequal.
        EXPECT_EQ(answer.substr(0, c.answer.size()), c.answer) << c.path;
    }
}

// ReadRegularFile returns 0 or an errno value, and the limit is inclusive: 4 bytes pass a limit of
// 4 and fail a limit of 3.
TEST(HostileFiles, TheSameBoundsHoldForAnyFileReadWhole) {
    TempDir dir;
    WriteAll(dir.File("text"), "four");
    std::string contents;
    std::uint64_t size = 0;
    EXPECT_EQ(ReadRegularFile(dir.File("text"), 4, contents, &size), 0);
    EXPECT_EQ(contents, "four");
    // On EFBIG the true size is still reported, which lets a message name it, and the text left in
    // contents by the previous read is cleared.
    EXPECT_EQ(ReadRegularFile(dir.File("text"), 3, contents, &size), EFBIG);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(contents, "");
    EXPECT_EQ(ReadRegularFile(dir.File("none"), 3, contents), ENOENT);
    // A folder and a device are told apart by their codes, EISDIR and EACCES.
    EXPECT_EQ(ReadRegularFile(dir.path().string(), 3, contents), EISDIR);
    EXPECT_EQ(ReadRegularFile("/dev/null", 3, contents), EACCES);
}

// A disk that takes the first bytes of a write and then is full, and one
// that takes nothing over the quota.
std::ptrdiff_t FullAfterAFewBytes(int fd, const void* data, std::size_t size) {
    // The state lasts between calls, since one save makes several. The first call with more than
    // 10 bytes writes 10 and reports a short write; the caller comes back with the rest and gets
    // ENOSPC.
    static bool first = true;
    if (first && size > 10) {
        first = false;
        return ::write(fd, data, 10);
    }
    // Arms the function again, so that the next save also starts with a short write.
    first = true;
    errno = ENOSPC;
    return -1;
}
std::ptrdiff_t OverQuota(int, const void*, std::size_t) {
    errno = EDQUOT;
    return -1;
}

// Holds two different position texts: earlier, the start position, and game, the one being saved.
// Reading a file back therefore shows whether a save replaced it or left it alone. Each test gets
// a new fixture and with it an empty folder.
class SaveCorners : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestPosition p = testing::CompleteBoard(4);
        testing::Lift(p, {5, 40});
        earlier = EncodePosition(TBoard{}, FullStock());
        game = EncodePosition(p.board, p.stock);
        board = p.board;
        stock = p.stock;
    }
    // A code of 0 means saved; other codes are a refusal or a system error.
    FileError Save(const std::string& path) const { return SavePositionFile(path, board, stock); }
    // No temporary of ours is left in the folder.
    void ExpectNoTemporary(const fs::path& folder) const {
        // With 0 as the start, rfind can match only at the beginning of the name, so it returns 0
        // just for names that start with the prefix.
        for (const std::string& name : Names(folder))
            EXPECT_NE(name.rfind(TemporaryPrefix, 0), 0u) << "left behind: " << (folder / name);
    }

    TempDir dir;
    std::string earlier, game;
    TBoard board{};
    TStock stock{};
};

// Each row prepares a target, saves to it and looks at what is left. The rows share one folder, so
// each needs names of its own.
TEST_F(SaveCorners, EachTargetIsSavedThroughOrRefusedAndKept) {
    struct Case {
        const char* what;
        std::function<std::string()> prepare;  // the name saved to
        // 0 for a save that succeeds, otherwise FileAccessDenied or the errno value of the failed
        // write.
        int code;
        std::function<void(const std::string&)> check;
        // Stands in for the system's write during this row's save; null keeps the ordinary one.
        WriteCall write = nullptr;
    };
    const auto keepsEarlier = [&](const std::string& path) { EXPECT_EQ(ReadAll(path), earlier) << path; };
    // In the rows for long names, 246 + 4 and 251 + 4 characters make 250 and 255 bytes, the
    // latter being the usual Linux limit for one name. A temporary named by lengthening the
    // target's name would not fit there.
    const Case cases[] = {
        {"a link to a file in another folder is written through",
         [&] {
             fs::create_directory(dir.File("real"));
             WriteAll(dir.File("real/game.pos"), earlier);
             // The link's target is relative, so it counts from the folder of the link and not
             // from the working directory.
             fs::create_symlink("real/game.pos", dir.File("link.pos"));
             return dir.File("link.pos");
         },
         0,
         [&](const std::string& path) {
             // Renaming a new file over the link's own name would turn the link into a plain file
             // and leave the real one old. The folder of the real file is searched for temporaries
             // here because the common check at the end looks only at the top folder.
             EXPECT_TRUE(fs::is_symlink(path));
             EXPECT_EQ(ReadAll(dir.File("real/game.pos")), game);
             ExpectNoTemporary(dir.File("real"));
         }},
        {"a link that points to no file yet makes that file",
         [&] {
             fs::create_symlink("made.pos", dir.File("dangling.pos"));
             return dir.File("dangling.pos");
         },
         0,
         [&](const std::string& path) {
             EXPECT_TRUE(fs::is_symlink(path));
             EXPECT_EQ(ReadAll(dir.File("made.pos")), game);
         }},
        {"a read-only file is refused, even for a process that may write anyway",
         [&] {
             WriteAll(dir.File("read-only.pos"), earlier);
             // Root may open such a file for writing, so the refusal has to come from the
             // permission bits and not from a failed open.
             fs::permissions(dir.File("read-only.pos"), fs::perms::owner_read | fs::perms::group_read);
             return dir.File("read-only.pos");
         },
         FileAccessDenied,
         [&](const std::string& path) {
             keepsEarlier(path);
             EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::group_read);
         }},
        {"a FIFO is refused and stays a FIFO",
         [&] {
             EXPECT_EQ(::mkfifo(dir.File("fifo.pos").c_str(), 0600), 0);
             return dir.File("fifo.pos");
         },
         FileAccessDenied, [&](const std::string& path) { EXPECT_TRUE(fs::is_fifo(path)); }},
        {"a folder is refused and stays a folder",
         [&] {
             // The inner folder shows afterwards that the contents survived too, not just the
             // name.
             fs::create_directories(dir.File("folder.pos/inside"));
             return dir.File("folder.pos");
         },
         FileAccessDenied, [&](const std::string& path) { EXPECT_TRUE(fs::is_directory(path + "/inside")); }},
        {"a name of 250 bytes is saved", [&] { return dir.File(std::string(246, 'n') + ".pos"); }, 0,
         [&](const std::string& path) { EXPECT_EQ(ReadAll(path), game); }},
        {"a name of 255 bytes is saved", [&] { return dir.File(std::string(251, 'n') + ".pos"); }, 0,
         [&](const std::string& path) { EXPECT_EQ(ReadAll(path), game); }},
        {"a full disk, after part of the data, keeps the earlier file",
         [&] {
             // The 10 bytes that do get written must not end up in this file.
             WriteAll(dir.File("full.pos"), earlier);
             return dir.File("full.pos");
         },
         ENOSPC,
         [&](const std::string& path) {
             keepsEarlier(path);
             EXPECT_EQ(Said(SystemFileError(ENOSPC)), "На диске не осталось места: файл не записан.");
         },
         &FullAfterAFewBytes},
        {"a quota keeps the earlier file",
         [&] {
             WriteAll(dir.File("quota.pos"), earlier);
             return dir.File("quota.pos");
         },
         EDQUOT,
         [&](const std::string& path) {
             keepsEarlier(path);
             EXPECT_EQ(Said(SystemFileError(EDQUOT)), "Дисковая квота исчерпана: файл не записан.");
         },
         &OverQuota},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.prepare();
        // The replacement holds for the whole process, so it is set after the preparation and
        // taken back before any check; the next row then starts with the ordinary write.
        SetWriteCall(c.write);
        const FileError error = Save(path);
        SetWriteCall(nullptr);
        EXPECT_EQ(error.code, c.code) << Said(error);
        // Whatever the code, a refusal must have words for the player.
        EXPECT_FALSE(error.code != 0 && Said(error).empty());
        c.check(path);
        ExpectNoTemporary(dir.path());
    }
}

TEST_F(SaveCorners, ADeviceNodeIsRefusedAndStays) {
    // Saving to /dev/null itself would replace the device if this failed.
    if (::mknod(dir.File("null.pos").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device nodes can be made here";
    EXPECT_EQ(Save(dir.File("null.pos")).code, FileAccessDenied);
    EXPECT_TRUE(fs::is_character_file(dir.File("null.pos")));
}

TEST_F(SaveCorners, TheNewFileTakesThePermissionBitsOwnerAndGroupButNotSetuid) {
    const std::string path = dir.File("game.pos");
    WriteAll(path, earlier);
    // 06640 is setuid and setgid on top of 0640.
    ASSERT_EQ(::chmod(path.c_str(), 06640), 0);
    const bool root = ::geteuid() == 0;
    // Giving a file to another owner needs root, so for other users only the mode is compared.
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    }
    ASSERT_EQ(Save(path).code, 0);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask 07777 keeps the setuid, setgid and sticky bits in view, so equality with 0640 also
    // proves that none of them is set.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadAll(path), game);
    if (root) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
    }
    // A new file gets the usual mode under the umask.
    const mode_t mask = ::umask(022);
    // With the umask at 022 the usual 0666 becomes 0644. The umask is set here so that the result
    // does not depend on the environment, and put back right after because it belongs to the whole
    // process.
    ASSERT_EQ(Save(dir.File("new.pos")).code, 0);
    ::umask(mask);
    ASSERT_EQ(::stat(dir.File("new.pos").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A leftover goes only if it has the prefix followed by exactly six letters or digits, is old
// enough and is not locked. The names below each miss one of these: "abc" is too short, "abcdefg"
// too long, and "ab_def" has an underscore.
TEST_F(SaveCorners, ASaveRemovesOnlyOurOwnStaleTemporaries) {
    const auto make = [&](const std::string& name, bool old) {
        WriteAll(dir.File(name), "part of a position");
        // Sets the file's time back one hour, which counts as old; a file just written does not.
        if (old) fs::last_write_time(dir.File(name), fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    make(".kvadrilon-Ab3dE9", true);   // a killed save's: removed
    make(".kvadrilon-fresh1", false);  // a save that is still writing, not locked yet
    make(".kvadrilon-locked", true);   // a save that is still writing, locked
    make(".kvadrilon-abc", true);      // not our pattern
    make(".kvadrilon-abcdefg", true);
    make(".kvadrilon-ab_def", true);
    make(".game.pos.Xy12Zw", true);
    make("other.pos", true);
    fs::create_directory(dir.File(".kvadrilon-folder"));
    // A flock lock belongs to this opening of the file, so the save, which opens the file anew,
    // meets the lock even within the same process.
    const int locked = ::open(dir.File(".kvadrilon-locked").c_str(), O_RDONLY);
    ASSERT_GE(locked, 0);
    ASSERT_EQ(::flock(locked, LOCK_EX), 0);

    ASSERT_EQ(Save(dir.File("game.pos")).code, 0);
    ::close(locked);
    // The expected list is in byte order: "_" sorts before "c", so "ab_def" comes ahead of "abc".
    EXPECT_EQ(Names(dir.path()),
              (std::vector<std::string>{".game.pos.Xy12Zw", ".kvadrilon-ab_def", ".kvadrilon-abc", ".kvadrilon-abcdefg",
                                        ".kvadrilon-folder", ".kvadrilon-fresh1", ".kvadrilon-locked", "game.pos",
                                        "other.pos"}));

    // Once its writer is gone, the next save removes it.
    ASSERT_EQ(Save(dir.File("game.pos")).code, 0);
    // Closing the descriptor released the lock, and the file is still an hour old, so nothing
    // protects it now. The fresh one is kept again because of its age.
    EXPECT_FALSE(fs::exists(dir.File(".kvadrilon-locked")));
    EXPECT_TRUE(fs::exists(dir.File(".kvadrilon-fresh1")));
}

}  // namespace
}  // namespace kvadrilon
