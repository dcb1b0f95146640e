// A Create that places its file at a name where the file system may neither move without
// replacing nor link: the claim of the name, who may take it over, and what is never replaced.
#include "ptdb/ptbase.h"

#include "syscalls.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using PtClaim = TempFolderTest;

// Every file SQLite opens in this process is named to `s_OnOpen` first: a way to act in the
// middle of a Create. For a child process only.
std::function<void(const std::string&)> s_OnOpen;
sqlite3_vfs* s_RealVfs = nullptr;
sqlite3_vfs s_ProbeVfs;

int ProbeOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if (name) s_OnOpen(name);
    return s_RealVfs->xOpen(s_RealVfs, name, file, flags, outFlags);
}

void ProbeOpens(std::function<void(const std::string&)> onOpen) {
    s_OnOpen = std::move(onOpen);
    s_RealVfs = sqlite3_vfs_find(nullptr);
    s_ProbeVfs = *s_RealVfs;
    s_ProbeVfs.zName = "open-probe";
    s_ProbeVfs.xOpen = ProbeOpen;
    sqlite3_vfs_register(&s_ProbeVfs, 1);
}

// Runs a Create of `path` in a child where the file system neither moves without replacing nor
// links, killed at the move. False where no seccomp filter can do that here.
bool CreateKilledAtTheMove(const std::string& path) {
    int status = InChild([&] {
        if (!NoMoveWithoutReplacing(true, SECCOMP_RET_KILL_PROCESS)) return 77;
        PtBase db;
        db.Create(path);
        return 1;
    });
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS;
}

std::string Contents(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Where the file system neither moves without replacing nor links, a Create killed at the move
// leaves its claim of the name. Open says what it is, and the next Create takes it over, there
// or on a file system that moves without replacing.
TEST_F(PtClaim, ACreateCutOffAtTheMoveLeavesAClaimThatTheNextCreateTakesOver) {
    const std::string path = Path("return.q99");
    for (bool nextWithoutLinks : {false, true}) {
        SCOPED_TRACE(nextWithoutLinks ? "taken over without links" : "taken over by a move without replacing");
        if (!CreateKilledAtTheMove(path)) GTEST_SKIP() << "no seccomp filter here to kill a Create at the move";
        ASSERT_TRUE(fs::is_regular_file(path));
        PtBase viewer;
        EXPECT_EQ(viewer.Open(path, PtOpenReadOnly), PtErrNotADatabase);
        EXPECT_NE(viewer.LastError().find("holds no database, only the claim of its name by a Create that is running "
                                          "or was cut off"),
                  std::string::npos)
            << viewer.LastError();
        EXPECT_NE(Contents(path).find("may be deleted"), std::string::npos) << "the claim says what it is";

        int status = InChild([&] {
            if (nextWithoutLinks && !NoMoveWithoutReplacing(true)) return 77;
            PtBase db;
            return db.Create(path) == PtOk ? 0 : 1;
        });
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        PtBase db;
        EXPECT_EQ(db.Open(path), PtOk) << db.LastError();
        EXPECT_EQ(db.ObjectCount(), 0u);
        ASSERT_EQ(db.Close(), PtOk);
        for (const std::string& name : Names()) {
            if (name == "return.q99") continue;
            EXPECT_EQ(name.rfind(".return.q99.new-", 0), 0u) << name;  // the killed Create's
            fs::remove(Path(name));
        }
        fs::remove(path);
    }
}

// A file at the path is taken over only when it is a claim whose Create was cut off: also one
// cut off in its first instant (empty, without permissions), not one whose Create still runs
// (it is locked), nor another program's file that merely looks alike.
TEST_F(PtClaim, CreateTakesOverOnlyAClaimWhoseCreateWasCutOff) {
    const std::string path = Path("return.q99");
    if (!CreateKilledAtTheMove(path)) GTEST_SKIP() << "no seccomp filter here to kill a Create at the move";
    const std::string claim = Contents(path);
    fs::remove(path);
    for (const std::string& name : Names()) fs::remove(Path(name));

    struct Case {
        const char* name;
        std::string contents;
        fs::perms perms;
        bool locked;  // as by the Create that made it and still runs
        bool takenOver;
    };
    const Case cases[] = {
        {"a claim", claim, fs::perms::owner_read | fs::perms::owner_write, false, true},
        {"a claim in its first instant", "", fs::perms::none, false, true},
        {"a claim with part of its text, without permissions", claim.substr(0, 20), fs::perms::none, false, true},
        {"a claim whose Create still runs", claim, fs::perms::owner_read | fs::perms::owner_write, true, false},
        {"an empty file", "", fs::perms::owner_read | fs::perms::owner_write, false, false},
        {"part of a claim's text with permissions", claim.substr(0, 20), fs::perms::owner_read, false, false},
        {"a claim's text with more after it", claim + "x", fs::perms::owner_read, false, false},
    };
    // Also for a user other than root, who needs permissions to take over a claim.
    for (bool asRoot : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (asRoot ? "" : " (not as root)"));
            std::ofstream(path, std::ios::binary) << c.contents;
            fs::permissions(path, c.perms);
            const int lockFd = c.locked ? open(path.c_str(), O_RDONLY) : -1;
            struct flock whole {};
            whole.l_type = F_RDLCK;
            ASSERT_TRUE(!c.locked || fcntl(lockFd, F_OFD_SETLK, &whole) == 0);
            if (!asRoot && getuid() == 0) {
                ASSERT_EQ(chown(m_Dir.c_str(), 65534, 65534), 0);
                ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
            }

            int status = InChild([&] {
                if (!asRoot && !GiveUpRoot()) return 77;
                PtBase opener;
                if (opener.Open(path) == PtOk) return 3;
                const bool namesTheClaim = opener.LastError().find("the claim of its name") != std::string::npos;
                if (namesTheClaim != (c.takenOver || c.locked)) return 4;
                PtBase db;
                const PtResult r = db.Create(path);
                if (r != (c.takenOver ? PtOk : PtErrExists)) return 5;
                return 0;
            });
            if (lockFd >= 0) close(lockFd);
            ASSERT_TRUE(WIFEXITED(status));
            if (WEXITSTATUS(status) == 77) continue;
            EXPECT_EQ(WEXITSTATUS(status), 0) << "3: opened, 4: the claim is not named as it should be, 5: Create";
            if (c.takenOver) {
                PtBase db;
                EXPECT_EQ(db.Open(path), PtOk) << db.LastError();
            } else {
                EXPECT_TRUE(Contents(path) == c.contents) << "the file was replaced";
            }
            EXPECT_EQ(Names(), std::set<std::string>{"return.q99"}) << "no temporary file is left";
            fs::remove(path);
            if (getuid() == 0) {
                ASSERT_EQ(chown(m_Dir.c_str(), 0, 0), 0);
            }
        }
}

// The path of the file that a trapped rename meets: another program's file takes the claim's
// place there, and the rename fails.
const char* s_TrapPath = nullptr;
bool s_TrapReplaces = false;

void FailTheMove(int, siginfo_t*, void* context) {
    if (s_TrapReplaces) {
        unlink(s_TrapPath);
        const int fd = open(s_TrapPath, O_WRONLY | O_CREAT | O_EXCL, 0644);
        (void)!write(fd, "theirs", 6);
        close(fd);
    }
#ifdef __x86_64__
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RAX] = -EIO;
#endif
}

// A Create whose move over its claim fails removes the claim, and only that: a file that another
// program put at the path meanwhile stays.
TEST_F(PtClaim, AFailingCreateRemovesOnlyWhatItMade) {
#ifndef __x86_64__
    GTEST_SKIP() << "the trap sets the failure of the rename on x86-64 only";
#endif
    const std::string path = Path("return.q99");
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "another program's file took the claim's place" : "the claim is still there");
        int status = InChild([&] {
            s_TrapPath = path.c_str();
            s_TrapReplaces = replaced;
            struct sigaction trap {};
            trap.sa_sigaction = FailTheMove;
            trap.sa_flags = SA_SIGINFO;
            sigaction(SIGSYS, &trap, nullptr);
            if (!NoMoveWithoutReplacing(true, SECCOMP_RET_TRAP)) return 77;
            PtBase db;
            if (db.Create(path) != PtErrIO) return 1;
            return db.LastError().find("would not move the new file to that name") == std::string::npos ? 2 : 0;
        });
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no seccomp filter here";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        if (replaced) {
            EXPECT_EQ(Names(), std::set<std::string>{"return.q99"});
            EXPECT_TRUE(Contents(path) == "theirs") << "the file was replaced";
        } else {
            EXPECT_TRUE(Names().empty()) << "the claim and the new file are gone";
        }
        fs::remove(path);
    }
}

// A file that appears at the path while Create makes its own is never replaced, also where the
// file system cannot refuse to replace when it moves a file.
TEST_F(PtClaim, CreateNeverReplacesAFileThatAppearsMeanwhile) {
    const std::string theirs = "another program's file";
    bool skipped = false;
    enum Move { Renamed, Linked, OverItsClaim };
    for (Move move : {Renamed, Linked, OverItsClaim})
        for (bool appears : {false, true}) {
            const char* how[] = {"moved", "moved by a link", "moved over its own claim of the name"};
            SCOPED_TRACE(std::string(how[move]) + (appears ? ", file appears" : ""));
            const std::string path = Path("return.q99");
            int status = InChild([&] {
                if (move != Renamed && !NoMoveWithoutReplacing(move == OverItsClaim)) return 77;
                ProbeOpens([&](const std::string& name) {
                    if (appears && fs::path(name).filename() != "return.q99") std::ofstream(path) << theirs;
                });
                PtBase db;
                PtResult r = db.Create(path);
                if (r != (appears ? PtErrExists : PtOk)) return 1;
                if (appears && db.LastError().find("exists already") == std::string::npos) return 2;
                return 0;
            });
            ASSERT_TRUE(WIFEXITED(status));
            if (WEXITSTATUS(status) == 77) {
                skipped = true;
                continue;
            }
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(Names(), std::set<std::string>{"return.q99"}) << "no temporary file is left";
            if (appears) {
                std::ifstream f(path);
                EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(f), {}) == theirs) << "the file was replaced";
            } else {
                PtBase db;
                EXPECT_EQ(db.Open(path), PtOk) << db.LastError();
            }
            fs::remove(path);
        }
    if (skipped) GTEST_SKIP() << "no seccomp filter here to make renameat2 fail";
}

}  // namespace
