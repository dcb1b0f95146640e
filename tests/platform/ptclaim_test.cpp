// A Create that places its file at a name where the file system may neither move without
// replacing nor link: the claim of the name, who may take it over, and what is never replaced.
#include "kelmar/records.h"
#include "ptdb/ptbase.h"

#include "syscalls.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>
#include <utility>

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
// links, killed at the move, after `prepare`. False where no seccomp filter can do that here.
bool CreateKilledAtTheMove(const std::string& path, const std::function<bool()>& prepare = [] { return true; }) {
    int status = InChild([&] {
        if (!prepare() || !NoMoveWithoutReplacing(true, SECCOMP_RET_KILL_PROCESS)) return 77;
        PtBase db;
        db.Create(path);
        return 1;
    });
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS;
}

// The exit code of a Create of `path` in a child, after `prepare`: 0 where it answers PtOk, 1
// where not, 77 where `prepare` cannot be done here.
int CreateInChild(const std::string& path, const std::function<bool()>& prepare) {
    const int status = InChild([&] {
        if (!prepare()) return 77;
        PtBase db;
        return db.Create(path) == PtOk ? 0 : 1;
    });
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

        EXPECT_EQ(CreateInChild(path, [&] { return !nextWithoutLinks || NoMoveWithoutReplacing(true); }), 0);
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

// A file at the path is taken over only when it is a claim written under its lock whose Create
// was cut off, also one left without permissions where they could not be given; not one whose
// Create still runs (it is locked) or could not lock it, not an empty file (a claim before its
// text, whose Create may still run), nor another program's file that merely looks alike, nor a
// file of more than one name. A file that is not taken over is left exactly as it was,
// permissions included. Open names a claim only where it read its text.
TEST_F(PtClaim, CreateTakesOverOnlyAClaimWhoseCreateWasCutOff) {
    const std::string path = Path("return.q99"), otherName = Path("other-name");
    if (!CreateKilledAtTheMove(path)) GTEST_SKIP() << "no seccomp filter here to kill a Create at the move";
    const std::string claim = Contents(path);
    for (const std::string& name : Names()) fs::remove(Path(name));
    ASSERT_TRUE(CreateKilledAtTheMove(path, NoLocks));
    const std::string claimWithoutLock = Contents(path);
    ASSERT_NE(claimWithoutLock, claim) << "a claim made without a lock says so";
    for (const std::string& name : Names()) fs::remove(Path(name));
    const std::string note = "a note of mine\n";
    const std::string noteOfAClaimsSize = note + std::string(claim.size() - note.size(), '.');

    using P = fs::perms;
    const P rw = P::owner_read | P::owner_write;
    struct Case {
        const char* name;
        std::string contents;
        fs::perms perms;
        bool locked;       // as by the Create that made it and still runs
        bool otherName;    // the file has a second name
        bool takenOver;
        bool named;        // Open names the claim where it can read the file
        const char* says;  // what Create's refusal says besides
    };
    const char* empty = "it is empty, and may be what a Create of this name left";
    const Case cases[] = {
        {"a claim", claim, rw, false, false, true, true, ""},
        {"a claim without permissions, as where they cannot be given", claim, P::none, false, false, true, true, ""},
        {"a claim whose Create still runs", claim, rw, true, false, false, true, "may still be running"},
        {"a claim whose Create could not lock it", claimWithoutLock, P::owner_read, false, false, false, true,
         "may still be running"},
        {"a claim with a second name", claim, rw, false, true, false, false, ""},
        {"an empty file, as a Create cut off before its claim's text leaves it", "", rw, false, false, false, false,
         empty},
        {"... without permissions, as an earlier release left it", "", P::none, false, false, false, false, empty},
        {"... locked", "", rw, true, false, false, false, empty},
        {"part of a claim's text without permissions", claim.substr(0, 20), P::none, false, false, false, false, ""},
        {"part of a claim's text with permissions", claim.substr(0, 20), P::owner_read, false, false, false, false,
         ""},
        {"a claim's text with more after it", claim + "x", P::owner_read, false, false, false, false, ""},
        {"its owner's file without permissions", note, P::none, false, false, false, false, ""},
        {"... of a claim's size", noteOfAClaimsSize, P::none, false, false, false, false, ""},
        {"... with a second name", note, P::none, false, true, false, false, ""},
    };
    // Also for a user other than root, who needs permissions to look at a claim without them.
    const std::string noSecondUser = NoSecondUser(m_Dir);
    for (bool asRoot : {true, false}) {
        if (!asRoot && !noSecondUser.empty()) continue;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (asRoot ? "" : " (not as root)"));
            std::ofstream(path, std::ios::binary) << c.contents;
            fs::permissions(path, c.perms);
            if (c.otherName) fs::create_hard_link(path, otherName);
            const int lockFd = c.locked ? open(path.c_str(), O_RDONLY) : -1;
            struct flock whole {};
            whole.l_type = F_RDLCK;
            ASSERT_TRUE(!c.locked || fcntl(lockFd, F_OFD_SETLK, &whole) == 0);
            if (!asRoot && getuid() == 0) {
                ASSERT_EQ(chown(m_Dir.c_str(), 65534, 65534), 0);
                ASSERT_EQ(lchown(path.c_str(), 65534, 65534), 0);
            }
            struct stat before {};
            ASSERT_EQ(stat(path.c_str(), &before), 0);

            const auto [status, said] = InChildReporting([&](std::string& report) {
                if (!asRoot && !GiveUpRoot()) return 77;
                const bool unread = access(path.c_str(), R_OK) != 0;
                PtBase opener;
                const PtResult opened = opener.Open(path);
                const bool named = opener.LastError().find("the claim of its name") != std::string::npos;
                if (opened == PtOk || named != (c.named && !unread))
                    report += std::string("Open: ") + PtResultText(opened) + ", " + opener.LastError() + "\n";
                // An empty file is told by its size alone; any other it may not read is said to be so.
                if (unread && opened != (c.contents.empty() ? PtErrNotADatabase : PtErrReadOnly))
                    report += std::string("Open of a file it cannot read: ") + PtResultText(opened) + "\n";
                PtBase db;
                const PtResult r = db.Create(path);
                if (r != (c.takenOver ? PtOk : PtErrExists) || db.LastError().find(c.says) == std::string::npos)
                    report += std::string("Create: ") + PtResultText(r) + ", " + db.LastError() + "\n";
                return 0;
            });
            if (lockFd >= 0) close(lockFd);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_NE(WEXITSTATUS(status), 77) << "cannot give up root here";
            EXPECT_EQ(said, "");
            if (c.takenOver) {
                PtBase db;
                EXPECT_EQ(db.Open(path), PtOk) << db.LastError();
            } else {
                struct stat after {};
                ASSERT_EQ(stat(path.c_str(), &after), 0);
                EXPECT_EQ(after.st_mode, before.st_mode) << "its permissions were changed";
                EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
                EXPECT_TRUE(ReadAsOwner(path) == c.contents) << "the file was changed";
            }
            fs::remove(otherName);
            EXPECT_EQ(Names(), std::set<std::string>{"return.q99"}) << "no temporary file is left";
            fs::remove(path);
            if (getuid() == 0) {
                ASSERT_EQ(chown(m_Dir.c_str(), 0, 0), 0);
            }
        }
    }
    if (!noSecondUser.empty()) GTEST_SKIP() << "ran as root only: " << noSecondUser;
}

// Where the file system gives no locks, a claim cannot tell whether its Create still runs: it
// is never taken over, and the answer says what to do. The Create that made it goes on.
TEST_F(PtClaim, WhereNoLocksAreGivenNoClaimIsTakenOver) {
    const std::string path = Path("return.q99");
    if (!CreateKilledAtTheMove(path)) GTEST_SKIP() << "no seccomp filter here to kill a Create at the move";
    const std::string claim = Contents(path);
    for (bool moves : {true, false}) {
        SCOPED_TRACE(moves ? "a file system that moves without replacing" : "one that neither does that nor links");
        int status = InChild([&] {
            if (!NoLocks() || (!moves && !NoMoveWithoutReplacing(true))) return 77;
            PtBase db;
            if (db.Create(path) != PtErrExists) return 1;
            const std::string said = db.LastError();
            return said.find("the claim of its name by a Create that may still be running") != std::string::npos &&
                           said.find("the file may be deleted") != std::string::npos
                       ? 0
                       : 2;
        });
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 77) << "the filter that killed a Create was set, this one not";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused, 2: the answer does not say what the file is";
        EXPECT_TRUE(Contents(path) == claim) << "the claim was changed";
    }
    for (const std::string& name : Names()) fs::remove(Path(name));

    // Alone, a Create makes its claim and the file without a lock.
    EXPECT_EQ(CreateInChild(path, [] { return NoLocks() && NoMoveWithoutReplacing(true); }), 0);
    PtBase db;
    EXPECT_EQ(db.Open(path), PtOk) << db.LastError();
}

// Where links are refused, the two Creates of the race below meet right before they claim the
// name: each one's refused link waits here until both have come.
int s_Ready = -1, s_Go = -1;

void MeetAtTheLink(int, siginfo_t*, void* context) {
#ifdef __x86_64__
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RAX] = -EPERM;
#endif
    char go;
    if (s_Ready >= 0 && write(s_Ready, "r", 1) == 1 && read(s_Go, &go, 1) == 1) s_Ready = -1;
}

// Two Creates of one name at the same moment: one makes the file and saves into it, the other
// is refused, on every file system, with locks or without.
TEST_F(PtClaim, OfTwoCreatesOfOneNameAtOnceOneWins) {
#ifndef __x86_64__
    GTEST_SKIP() << "the trap sets the refusal of the link on x86-64 only";
#endif
    const std::string path = Path("return.q99");
    // Children that found no filter here are gone before the start: a write to them must not
    // end this process.
    struct IgnorePipe {
        void (*was)(int) = signal(SIGPIPE, SIG_IGN);
        ~IgnorePipe() { signal(SIGPIPE, was); }
    } ignorePipe;
    enum Fs { Moves, ClaimsWithLocks, ClaimsWithoutLocks };
    const char* names[] = {"moves without replacing", "claims, with locks", "claims, without locks"};
    const int kRounds = 40;
    for (Fs kind : {Moves, ClaimsWithLocks, ClaimsWithoutLocks}) {
        SCOPED_TRACE(names[kind]);
        int wins[3] = {};
        for (int round = 0; round < kRounds; ++round) {
            int start[2], ready[2], go[2];
            ASSERT_EQ(pipe(start), 0);
            ASSERT_EQ(pipe(ready), 0);
            ASSERT_EQ(pipe(go), 0);
            pid_t pids[2];
            for (int who = 1; who <= 2; ++who) {
                pids[who - 1] = fork();
                if (pids[who - 1] != 0) continue;
                s_Ready = ready[1];
                s_Go = go[0];
                struct sigaction trap {};
                trap.sa_sigaction = MeetAtTheLink;
                trap.sa_flags = SA_SIGINFO;
                sigaction(SIGSYS, &trap, nullptr);
                if (kind != Moves && !AnswerSyscalls({{__NR_renameat2, Errno(EPERM)},
                                                      {__NR_link, SECCOMP_RET_TRAP},
                                                      {__NR_linkat, SECCOMP_RET_TRAP}}))
                    _exit(77);
                if (kind == ClaimsWithoutLocks && !NoLocks()) _exit(77);
                char started;
                if (read(start[0], &started, 1) != 1) _exit(76);
                PtBase db;
                const PtResult r = db.Create(path);
                if (s_Ready >= 0) (void)!write(s_Ready, "r", 1);  // refused before it came to the link
                if (r == PtErrExists) _exit(1);
                if (r != PtOk) _exit(2);
                auto* form = new StFormular(&db);
                form->SetDouble(PtKindBetrag, 0, who);
                PtGetPendingList().Append(form);
                db.SetRoot("return", form);
                _exit(db.Commit() == PtOk && db.Close() == PtOk ? 0 : 3);
            }
            for (int fd : {start[0], ready[1], go[0]}) close(fd);
            (void)!write(start[1], "ss", 2);
            // Both to the link (or refused before it), then both on.
            char got[2];
            for (ssize_t n = 0, more; kind != Moves && n < 2 && (more = read(ready[0], got, 2 - n)) > 0;) n += more;
            (void)!write(go[1], "gg", 2);
            for (int fd : {start[1], ready[0], go[1]}) close(fd);
            int winner = 0, refused = 0;
            for (int who = 1; who <= 2; ++who) {
                int status = 0;
                waitpid(pids[who - 1], &status, 0);
                ASSERT_TRUE(WIFEXITED(status));
                if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no seccomp filter here";
                if (WEXITSTATUS(status) == 0) winner = winner ? -1 : who;
                refused += WEXITSTATUS(status) == 1;
                EXPECT_LE(WEXITSTATUS(status), 1) << "round " << round << ": 2: Create failed, 3: saving failed";
            }
            ASSERT_GT(winner, 0) << "round " << round << ": " << (winner ? "both" : "neither") << " made the file";
            EXPECT_EQ(refused, 1);
            ++wins[winner];
            PtBase db;
            ASSERT_EQ(db.Open(path, PtOpenReadOnly), PtOk) << db.LastError();
            ASSERT_NE(db.GetRoot("return"), nullptr) << "round " << round << ": the winner's save is not in the file";
            EXPECT_EQ(db.GetRoot("return")->GetDouble(PtKindBetrag, 0), winner) << "round " << round;
            ASSERT_EQ(db.Close(), PtOk);
            for (const std::string& name : Names()) fs::remove(Path(name));
        }
        std::cout << "[          ] " << names[kind] << ": the first won " << wins[1] << ", the second " << wins[2]
                  << " of " << kRounds << "\n";
    }
}

// Where permissions cannot be changed (a mount that keeps them fixed, a file system without
// chmod), a claim needs none changed: Create succeeds, and one cut off at the move leaves a claim
// that Open names and the next Create takes over. A claim without permissions, as an earlier
// release left it there, only root reads, and its owner where it can lend itself permissions
// (through the descriptor alone, also where /proc is not there): anyone else may neither read
// it nor take it over, so it is left as it is, and the answers say why.
TEST_F(PtClaim, WhereChmodIsRefusedTheClaimStillServes) {
    const std::string path = Path("return.q99");
    const bool root = getuid() == 0;
    const struct Refusal {
        const char* name;
        int error;
        bool byPath;  // only a chmod that names a path
    } refusals[] = {
        {"chmod refused", EPERM, false},
        {"no chmod", ENOSYS, false},
        {"no /proc: a chmod by a path finds nothing", ENOENT, true},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        if (refusal.byPath && !ChmodsThroughDescriptors()) {
            std::cout << "[          ] skipped \"" << refusal.name << "\": this kernel has no fchmodat2\n";
            continue;
        }
        auto noChmod = [&] { return NoChmod(refusal.error, refusal.byPath); };
        int status = InChild([&] {
            if (!noChmod() || !NoMoveWithoutReplacing(true)) return 77;
            PtBase db;
            if (db.Create(path) != PtOk) return 1;
            PtGetPendingList().Append(new StFormular(&db));
            return db.Commit() == PtOk ? 0 : 2;
        });
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no seccomp filter here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: Create failed, 2: saving failed";
        {
            PtBase db;
            EXPECT_EQ(db.Open(path), PtOk) << db.LastError();
            EXPECT_EQ(db.ObjectCount(), 1u);
        }
        fs::remove(path);

        for (bool withPermissions : {true, false}) {
            SCOPED_TRACE(withPermissions ? "a claim as this release makes it" : "a claim without permissions");
            ASSERT_TRUE(CreateKilledAtTheMove(path, noChmod));
            if (!withPermissions) fs::permissions(path, fs::perms::none);
            const std::string claim = ReadAsOwner(path);
            const bool readable = withPermissions || root;
            PtBase viewer;
            EXPECT_EQ(viewer.Open(path, PtOpenReadOnly), readable ? PtErrNotADatabase : PtErrReadOnly);
            EXPECT_NE(viewer.LastError().find(readable ? "the claim of its name" : "no permission to read this file"),
                      std::string::npos)
                << viewer.LastError();
            const auto [status2, said] = InChildReporting([&](std::string& report) {
                if (!noChmod()) return 77;
                PtBase db;
                const PtResult r = db.Create(path);
                report = db.LastError();
                return r == PtOk ? 0 : r == PtErrExists ? 1 : 2;
            });
            ASSERT_TRUE(WIFEXITED(status2));
            if (readable || refusal.byPath) {
                EXPECT_EQ(WEXITSTATUS(status2), 0) << "the claim left was not taken over: " << said;
            } else {
                EXPECT_EQ(WEXITSTATUS(status2), 1) << said;
                for (const char* words : {"may not read it", "only a Create run as root can take it over"})
                    EXPECT_NE(said.find(words), std::string::npos) << said;
                EXPECT_TRUE(ReadAsOwner(path) == claim) << "the claim was changed";
                EXPECT_EQ(fs::status(path).permissions(), fs::perms::none);
            }
            for (const std::string& name : Names()) fs::remove(Path(name));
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

// A Create of `path` that saves a root named `root`: 0, or 1 where Create fails, 2 where its save
// does.
int CreateAndSave(const std::string& path, const char* root) {
    PtBase db;
    if (db.Create(path) != PtOk) return 1;
    auto* form = new StFormular(&db);
    PtGetPendingList().Append(form);
    db.SetRoot(root, form);
    return db.Commit() == PtOk && db.Close() == PtOk ? 0 : 2;
}

// The calls of a Create that meet its name as another program sees it, on a file system that
// neither moves without replacing nor links: from its first look at the name to the making of its
// hidden file, and from the placing of that file to its move (or, refused, to its end). The calls
// between work on the hidden file alone.
class NameCalls {
public:
    explicit NameCalls(std::string path) : m_Path(std::move(path)) {}
    // Whether `call`, the next call of the traced Create, is one of them.
    bool Meets(const Syscall& call) {
        switch (m_Stage) {
        case Before:
            if (!Names(call)) return false;
            m_Stage = Looking;
            return true;
        case Looking:
            if (call.nr != __NR_openat || (call.args[2] & O_CREAT) == 0 || Names(call)) return true;
            m_Stage = Hidden;
            return false;
        case Hidden:
            if (call.nr != __NR_renameat2) return false;
            m_Stage = Placing;
            return true;
        case Placing:
            if (call.nr == __NR_rename) m_Stage = Placed;
            return true;
        case Placed: break;
        }
        return false;
    }

private:
    bool Names(const Syscall& call) const {
        switch (call.nr) {
        case __NR_openat:
        case __NR_newfstatat: return TracedText(call.pid, call.args[1]) == m_Path;
#ifdef __NR_lstat
        case __NR_lstat:
        case __NR_stat: return TracedText(call.pid, call.args[0]) == m_Path;
#endif
        default: return false;
        }
    }

    enum { Before, Looking, Hidden, Placing, Placed } m_Stage = Before;
    std::string m_Path;
};

// A Create, with its save, in a process of its own, held right before its `hold`-th call at its
// name (from 0) until Go: where it came there ('m') or ended before ('d'), and then its exit code.
class CreateHeldAt {
public:
    CreateHeldAt(const std::string& path, const char* root, const std::function<bool()>& prepare, int hold) {
        int ready[2], go[2];
        if (pipe(ready) != 0 || pipe(go) != 0) return;
        m_Pid = fork();
        if (m_Pid == 0) {
            close(ready[0]);
            close(go[1]);
            bool held = false;
            NameCalls names(path);
            int count = 0;
            const int status = TracedSyscalls(prepare, [&] { return CreateAndSave(path, root); },
                                              [&](const Syscall& call) {
                                                  char c;
                                                  if (!names.Meets(call) || count++ != hold) return AtSyscall{};
                                                  held = write(ready[1], "m", 1) == 1 && read(go[0], &c, 1) == 1;
                                                  return AtSyscall{};
                                              });
            if (!held) (void)!write(ready[1], "d", 1);
            _exit(status == -1 ? 77 : WIFEXITED(status) ? WEXITSTATUS(status) : 99);
        }
        close(ready[1]);
        close(go[0]);
        m_Ready = ready[0];
        m_Go = go[1];
        if (read(m_Ready, &m_Where, 1) != 1) m_Where = '?';
    }
    ~CreateHeldAt() { Go(); }
    bool Held() const { return m_Where == 'm'; }
    // Lets it go on, and answers its exit code.
    int Go() {
        if (m_Pid <= 0) return m_Code;
        if (m_Where == 'm') (void)!write(m_Go, "g", 1);
        close(m_Ready);
        close(m_Go);
        int status = 0;
        waitpid(std::exchange(m_Pid, -1), &status, 0);
        return m_Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_Pid = -1;
    int m_Ready = -1, m_Go = -1;
    char m_Where = '?';
    int m_Code = -1;
};

// Where one Create's lock is refused and another's works, never both succeed. Both are stopped
// before each of their calls at the name in turn: the first is stopped there, the other comes and
// is held at one of its own (or runs whole), the first goes on to its end, and then the other.
// The roles take both sides, and the refusal also comes late: the other comes while the first
// waits in its lock call, which then fails. Exactly one answers PtOk, and its save is in the file.
TEST_F(PtClaim, OfTwoCreatesOnlyOneOfWhichLocksNeverBothSucceed) {
#if !defined(__x86_64__) || !defined(__NR_rename)
    GTEST_SKIP() << "the calls are told and failed on x86-64 only";
#else
    const std::string path = Path("return.q99");
    auto fileSystem = [](bool locks) {
        return [locks] { return NoMoveWithoutReplacing(true) && (locks || NoLocks()); };
    };
    struct Round {
        const char* name;
        bool firstLocks;   // the first one's lock works
        bool lateRefusal;  // ... until its lock call, which fails after the other came
    };
    const Round rounds[] = {
        {"the first one's lock is refused", false, false},
        {"the first one's lock works, the other's is refused", true, false},
        {"the first one's lock is refused late", true, true},
    };
    for (const Round& round : rounds) {
        int runs = 0, firstPoints = 0;
        for (int stop = 0;; ++stop) {
            bool met = false;
            for (int hold = 0;; ++hold) {
                SCOPED_TRACE(std::string(round.name) + ": the first before its call " + std::to_string(stop) +
                             " at the name, the other before its " + std::to_string(hold));
                NameCalls names(path);
                int counted = 0;
                met = false;
                std::optional<CreateHeldAt> other;
                const int status = TracedSyscalls(
                    fileSystem(round.firstLocks), [&] { return CreateAndSave(path, "first"); },
                    [&](const Syscall& call) {
                        const bool meets = names.Meets(call);
                        if (met) return AtSyscall{};
                        if (round.lateRefusal ? call.nr != __NR_fcntl || call.args[1] != F_OFD_SETLK
                                              : !meets || counted++ != stop)
                            return AtSyscall{};
                        met = true;
                        other.emplace(path, "other", fileSystem(!round.firstLocks || round.lateRefusal), hold);
                        return round.lateRefusal ? AtSyscall{AtSyscall::Fail, ENOLCK} : AtSyscall{};
                    });
                if (status == -1) GTEST_SKIP() << "this process cannot trace its children (ptrace is refused here)";
                ASSERT_TRUE(WIFEXITED(status)) << status;
                if (WEXITSTATUS(status) == 78) GTEST_SKIP() << "no seccomp filter here";
                if (!met) {  // the first made fewer calls at the name, and its file
                    for (const std::string& name : Names()) fs::remove(Path(name));
                    break;
                }
                ++runs;
                const bool held = other->Held();
                const int first = WEXITSTATUS(status);
                const int comer = other->Go();
                ASSERT_NE(comer, 77) << "the other Create cannot be traced";
                EXPECT_LE(first, 1) << "the first one's save failed";
                EXPECT_LE(comer, 1) << "the other one's save failed";
                EXPECT_TRUE((first == 0) != (comer == 0)) << (first == 0 ? "both answered PtOk" : "neither answered PtOk");
                PtBase db;
                ASSERT_EQ(db.Open(path, PtOpenReadOnly), PtOk) << db.LastError();
                EXPECT_EQ(db.GetRoot("first") != nullptr, first == 0) << "the first one's save";
                EXPECT_EQ(db.GetRoot("other") != nullptr, comer == 0) << "the other one's save";
                ASSERT_EQ(db.Close(), PtOk);
                for (const std::string& name : Names()) fs::remove(Path(name));
                if (HasFailure() || !held) break;  // not held: it ran whole
            }
            if (!met || HasFailure() || round.lateRefusal) break;
            ++firstPoints;
        }
        std::cout << "[          ] " << round.name << ": the first stopped at " << firstPoints << " calls, "
                  << runs << " meetings\n";
        EXPECT_GT(runs, round.lateRefusal ? 3 : 30) << round.name;
    }
#endif
}

// The calls of a Create that touch files, and may fail on some file system: open, look, lock,
// read, write, sync, move, link, remove, chmod. A close is not among them: it frees the
// descriptor even where it fails.
bool TouchesFiles(long nr) {
    static const std::set<long> calls = {
#ifdef __NR_open
        __NR_open, __NR_stat, __NR_lstat, __NR_access, __NR_rename, __NR_link, __NR_unlink, __NR_readlink,
        __NR_chmod,
#endif
#ifdef __NR_fchmodat2
        __NR_fchmodat2,
#endif
        __NR_openat, __NR_fstat, __NR_newfstatat, __NR_statx, __NR_faccessat, __NR_faccessat2, __NR_fcntl,
        __NR_read, __NR_write, __NR_pread64, __NR_pwrite64, __NR_lseek, __NR_fsync, __NR_fdatasync,
        __NR_ftruncate, __NR_renameat, __NR_renameat2, __NR_linkat, __NR_unlinkat, __NR_fchmod, __NR_fchmodat,
        __NR_getcwd, __NR_readlinkat};
    return calls.contains(nr);
}

// The path a call of a traced child names, where it names one: unlink, unlinkat, stat and lstat
// in both forms.
std::string PathOfCall(const Syscall& call) {
    switch (call.nr) {
#ifdef __NR_unlink
    case __NR_unlink:
    case __NR_lstat:
    case __NR_stat: return TracedText(call.pid, call.args[0]);
#endif
    case __NR_unlinkat:
    case __NR_newfstatat: return TracedText(call.pid, call.args[1]);
    default: return {};
    }
}

// Whatever file call of a Create fails, and however, it leaves nothing of its own behind and
// changes nothing that may be another's. Every file call fails with EIO in turn; those at the name
// also with ENOSPC and EINTR, a write there comes short, and the look at the claim just made
// fails where another program's file has taken the name first. The name is free, or holds the claim
// that a cut-off Create left (with permissions, or without them for its owner, who lends them).
// Afterwards the path holds nothing, the whole file, or that claim as it was, and no hidden file
// is left; the claim is taken over by the next Create. Only a failed removal of the claim or of
// the hidden file leaves that, and a failed look at the claim just made leaves it as it was,
// empty: the next Create takes over the one and refuses the other in words.
TEST_F(PtClaim, ACreateWhoseFileCallFailsLeavesNothingOfItsOwn) {
#ifndef __x86_64__
    GTEST_SKIP() << "a call is made to fail on x86-64 only";
#else
    const std::string path = Path("return.q99");
    if (!CreateKilledAtTheMove(path)) GTEST_SKIP() << "no seccomp filter here to kill a Create at the move";
    const std::string claim = Contents(path);
    for (const std::string& name : Names()) fs::remove(Path(name));
    const std::string noSecondUser = NoSecondUser(m_Dir);
    const bool root = getuid() == 0;
    enum State { Free, Claimed, ClaimedBare };
    const struct Round {
        const char* name;
        bool claims;  // the file system neither moves without replacing nor links
        State state;
    } rounds[] = {
        {"a file system that moves without replacing, the name free", false, Free},
        {"one that neither does that nor links, the name free", true, Free},
        {"... the name claimed by a cut-off Create", true, Claimed},
        {"... that claim without permissions, its owner's Create not root", true, ClaimedBare},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        const bool asOwner = round.state == ClaimedBare;
        if (asOwner && !noSecondUser.empty()) {
            std::cout << "[          ] skipped \"" << round.name << "\": " << noSecondUser << "\n";
            continue;
        }
        if (asOwner && root) {
            ASSERT_EQ(chown(m_Dir.c_str(), 65534, 65534), 0);
        }
        auto place = [&] {
            if (round.state == Free) return;
            std::ofstream(path, std::ios::binary) << claim;
            if (asOwner) {
                fs::permissions(path, fs::perms::none);
                if (root) (void)!lchown(path.c_str(), 65534, 65534);
            }
        };
        auto prepare = [&] {
            return (!asOwner || GiveUpRoot()) && (!round.claims || NoMoveWithoutReplacing(true));
        };
        int calls = 0, runs = 0;
        for (int n = 1;; ++n) {
            // EIO first; the call found then tells what else it may answer. Right after the claim is
            // made, another program's empty file may also have taken the name just before.
            struct Attempt {
                AtSyscall answer;
                bool theirsFirst = false;
            };
            std::vector<Attempt> answers{{{AtSyscall::Fail, EIO}}};
            bool past = false;
            for (size_t a = 0; a < answers.size(); ++a) {
                place();
                struct stat before {};
                const bool there = lstat(path.c_str(), &before) == 0;
                bool reached = false, atTheName = false, afterTheClaimsOpen = false;
                long failedNr = -1;
                std::string failedPath;
                ino_t theirs = 0;
                NameCalls names(path);
                int count = 0, sinceTheClaimsOpen = -1;
                const int status = TracedSyscalls(
                    prepare, [&] { PtBase db; return db.Create(path) == PtOk ? 0 : 1; },
                    [&](const Syscall& call) {
                        const bool meets = names.Meets(call);
                        if (sinceTheClaimsOpen >= 0) ++sinceTheClaimsOpen;
                        if (call.nr == __NR_openat && (call.args[2] & O_CREAT) != 0 &&
                            TracedText(call.pid, call.args[1]) == path)
                            sinceTheClaimsOpen = 0;
                        if (!TouchesFiles(call.nr) || (round.state != Free && !meets) || ++count != n)
                            return AtSyscall{};
                        reached = true;
                        atTheName = meets && round.claims;
                        afterTheClaimsOpen = sinceTheClaimsOpen == 1;
                        failedNr = call.nr;
                        failedPath = PathOfCall(call);
                        if (answers[a].theirsFirst && unlink(path.c_str()) == 0) {
                            std::ofstream{path};
                            struct stat st {};
                            if (lstat(path.c_str(), &st) == 0) theirs = st.st_ino;
                        }
                        return answers[a].answer;
                    });
                if (status == -1) GTEST_SKIP() << "this process cannot trace its children (ptrace is refused here)";
                ASSERT_TRUE(WIFEXITED(status)) << status;
                if (WEXITSTATUS(status) == 78) GTEST_SKIP() << "no seccomp filter here";
                if (!reached) {
                    past = true;  // the Create made fewer such calls
                    for (const std::string& name : Names()) fs::remove(Path(name));
                    break;
                }
                ++runs;
                if (a == 0 && atTheName) {
                    answers.push_back({{AtSyscall::Fail, ENOSPC}});
                    answers.push_back({{AtSyscall::Fail, EINTR}});
                    if (failedNr == __NR_pwrite64 || failedNr == __NR_write)
                        answers.push_back({{AtSyscall::Answer, 0, 1}});
                    if (afterTheClaimsOpen && round.state == Free) answers.push_back({{AtSyscall::Fail, EIO}, true});
                }
                const AtSyscall& answer = answers[a].answer;
                SCOPED_TRACE("file call " + std::to_string(n) + " (system call " + std::to_string(failedNr) + " " +
                             failedPath + ") " +
                             (answer.what == AtSyscall::Answer ? "came short" : std::strerror(answer.error)) +
                             (answers[a].theirsFirst ? ", another program's empty file at the name" : ""));
                const bool removal = !failedPath.empty() && fs::path(failedPath).filename() == "return.q99";
                struct stat st {};
                if (answers[a].theirsFirst) {
                    EXPECT_TRUE(lstat(path.c_str(), &st) == 0 && st.st_ino == theirs && st.st_size == 0)
                        << "their file was removed or changed";
                }
                if (lstat(path.c_str(), &st) == 0) {
                    PtBase viewer;
                    const PtResult opened = viewer.Open(path, PtOpenReadOnly);
                    viewer.Close();
                    const bool theClaim = there && st.st_ino == before.st_ino;
                    if (opened != PtOk && theClaim) {
                        EXPECT_TRUE(ReadAsOwner(path) == claim) << "the claim was changed";
                        // Permissions lent are given back unless that very call failed.
                        const bool back = (st.st_mode & 07777) == (before.st_mode & 07777);
                        const bool lentLeft = asOwner && (st.st_mode & 07777) == 0600 &&
                                              (failedNr == __NR_fstat || failedNr == __NR_newfstatat ||
                                               failedNr == __NR_fchmodat2 || failedNr == __NR_chmod ||
                                               failedNr == __NR_fchmodat);
                        EXPECT_TRUE(back || lentLeft) << "its permissions: " << std::oct << (st.st_mode & 07777);
                    } else if (opened != PtOk && st.st_size == 0) {
                        EXPECT_TRUE(afterTheClaimsOpen) << "an empty file left: " << viewer.LastError();
                        const auto [refused, said] = InChildReporting([&](std::string& report) {
                            PtBase db;
                            const PtResult r = db.Create(path);
                            report = db.LastError();
                            return r == PtErrExists ? 0 : 1;
                        });
                        EXPECT_TRUE(WIFEXITED(refused) && WEXITSTATUS(refused) == 0 &&
                                    said.find("it is empty, and may be what a Create") != std::string::npos)
                            << said;
                    } else if (opened != PtOk) {
                        EXPECT_TRUE(removal) << "left at the path: " << PtResultText(opened) << ", "
                                             << viewer.LastError();
                    }
                    if (opened != PtOk && st.st_size != 0) {
                        EXPECT_EQ(CreateInChild(path, prepare), 0) << "the claim left was not taken over";
                    }
                } else {
                    EXPECT_FALSE(there) << "the claim that was there is gone";
                    EXPECT_NE(WEXITSTATUS(status), 0) << "answered PtOk, and made no file";
                }
                for (const std::string& name : Names()) {
                    if (name != "return.q99") {
                        EXPECT_TRUE(fs::path(failedPath).filename() == name) << "left: " << name;
                    }
                }
                for (const std::string& name : Names()) fs::remove(Path(name));
                if (HasFailure()) break;
            }
            if (past || HasFailure()) break;
            calls = n;
        }
        if (asOwner && root) {
            ASSERT_EQ(chown(m_Dir.c_str(), 0, 0), 0);
        }
        std::cout << "[          ] " << round.name << ": " << calls << " file calls, " << runs
                  << " failed in turn\n";
        EXPECT_GT(calls, round.state == Free ? 10 : 4);
    }
#endif
}

// Permissions are lent only to a file that must be read to tell whether it is a claim, and only
// through the file that was looked at: its owner's file without permissions that is of no
// claim's size never gets any, wherever its Create is killed, and another program's file that
// takes the name at any moment of a takeover keeps none.
TEST_F(PtClaim, PermissionsAreLentOnlyToTheFileLookedAt) {
    const std::string path = Path("return.q99"), theirs = Path("theirs");
    if (!CreateKilledAtTheMove(path)) GTEST_SKIP() << "no seccomp filter here to kill a Create at the move";
    const std::string claim = Contents(path);
    fs::remove(path);
    for (const std::string& name : Names()) fs::remove(Path(name));
    const std::string noSecondUser = NoSecondUser(m_Dir);
    if (!noSecondUser.empty()) GTEST_SKIP() << "a Create that is not root is needed: " << noSecondUser;
    const bool root = getuid() == 0;
    if (root) {
        ASSERT_EQ(chown(m_Dir.c_str(), 65534, 65534), 0);
    }
    // A file without permissions, of the user the Create runs as.
    auto place = [&](const std::string& at, const std::string& contents) {
        std::ofstream(at, std::ios::binary) << contents;
        fs::permissions(at, fs::perms::none);
        return !root || lchown(at.c_str(), 65534, 65534) == 0;
    };
    auto prepare = [] { return GiveUpRoot() && NoMoveWithoutReplacing(true); };
    auto create = [&] {
        PtBase db;
        return db.Create(path) == PtOk ? 0 : 1;
    };
    const std::string note = "a note of mine\n";
    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed before call " + std::to_string(n));
        ASSERT_TRUE(place(path, note));
        struct stat before {}, after {};
        ASSERT_EQ(lstat(path.c_str(), &before), 0);
        bool reached = false;
        const int status = KilledBeforeSyscall(prepare, create, n, reached);
        if (status == -1) GTEST_SKIP() << "this process cannot trace its children (ptrace is refused here)";
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 78) << "cannot give up root here";
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << "permissions were left behind";
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_TRUE(ReadAsOwner(path) == note);
        for (const std::string& name : Names()) fs::remove(Path(name));
        if (!reached || HasFailure()) break;
    }
    const std::string theirText = note + std::string(claim.size() - note.size(), '.');
    for (int n = 1;; ++n) {
        SCOPED_TRACE("their file takes the name before call " + std::to_string(n));
        ASSERT_TRUE(place(path, claim));  // a claim without permissions, to be taken over
        ASSERT_TRUE(place(theirs, theirText));
        const int held = open(theirs.c_str(), O_PATH | O_CLOEXEC);
        ASSERT_GE(held, 0);
        bool reached = false;
        const int status = TracedSyscalls(prepare, create, [&](const Syscall& call) {
            if (call.n == n) reached = rename(theirs.c_str(), path.c_str()) == 0;
            return AtSyscall{};
        });
        ASSERT_TRUE(WIFEXITED(status)) << status;
        struct stat st {}, now {};
        ASSERT_EQ(fstat(held, &st), 0);
        close(held);
        EXPECT_EQ(st.st_mode & 07777, 0u) << "their file was given permissions";
        if (lstat(path.c_str(), &now) == 0 && now.st_ino == st.st_ino) {
            EXPECT_TRUE(ReadAsOwner(path) == theirText) << "their file was changed";
        }
        for (const std::string& name : Names()) fs::remove(Path(name));
        if (!reached || HasFailure()) break;
    }
    if (root) {
        ASSERT_EQ(chown(m_Dir.c_str(), 0, 0), 0);
    }
}

}  // namespace
