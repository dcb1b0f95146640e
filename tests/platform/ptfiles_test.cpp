// How a database meets its file on disk: links, permissions, locks and a Create cut off.
#include "kelmar/records.h"
#include "ptdb/ptbase.h"

#include "syscalls.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <set>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using PtFiles = TempFolderTest;

// A return of one form with `subs` sub-records, every amount 1, committed.
void MakeReturn(const std::string& path, int subs) {
    PtBase db;
    ASSERT_EQ(db.Create(path), PtOk) << db.LastError();
    auto* form = new StFormular(&db);
    form->SetDouble(PtKindBetrag, 0, 1.0);
    for (int k = 0; k < subs; ++k) {
        auto* sub = new StFormularDimension(&db);
        sub->m_DimensionNr = k + 1;
        sub->SetDouble(PtKindBetrag, 0, 1.0);
        sub->SetString(0, PtString(std::string(200, 'a' + k % 26)));
        form->m_SubRecords.Insert(sub, 1);
        PtGetPendingList().Append(sub);
    }
    PtGetPendingList().Append(form);
    db.SetRoot("return", form);
    ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
}

std::set<double> Amounts(PtBase& db) {
    std::set<double> amounts;
    if (PtObject* form = db.GetRoot("return")) {
        amounts.insert(form->GetDouble(PtKindBetrag, 0));
        for (PtObject* sub : form->m_SubRecords.Items()) amounts.insert(sub->GetDouble(PtKindBetrag, 0));
    }
    return amounts;
}

// A save killed after part of it reached the file: its journal is left hot. A page cache of
// one page makes the change spill into the file long before the end.
void KillASave(const std::string& path) {
    int status = InChild([&] {
        sqlite3* raw = nullptr;
        if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(raw, "PRAGMA cache_size = 1; BEGIN; PRAGMA user_version = 7; UPDATE value SET num = 7",
                         nullptr, nullptr, nullptr) == SQLITE_OK)
            kill(getpid(), SIGKILL);
        return 1;
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(path + "-journal"));
}

// SQLite keeps the journal of an interrupted save beside the file that a link leads to, in
// another folder here; the link's own folder holds none.
TEST_F(PtFiles, OpenThroughALinkFinishesAnInterruptedSave) {
    struct Case {
        const char* name;
        PtOpenMode mode;
        bool headerHalfWritten;  // the save had written part of page 1, which its journal puts right
    };
    const Case cases[] = {
        {"read-only", PtOpenReadOnly, false},
        {"read-only-header", PtOpenReadOnly, true},
        {"read-write-header", PtOpenReadWrite, true},
    };
    fs::create_directory(Path("files"));
    fs::create_directory(Path("links"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("files/" + std::string(c.name));
        const std::string link = Path("links/" + std::string(c.name));
        MakeReturn(file, 40);
        KillASave(file);
        if (c.headerHalfWritten) {
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(59);
            f.put(2);  // the text encoding: UTF-16le
        }
        fs::create_symlink(fs::path("..") / "files" / c.name, link);

        PtBase db;
        ASSERT_EQ(db.Open(link, c.mode), PtOk) << db.LastError();
        EXPECT_EQ(Amounts(db), std::set<double>{1.0}) << "the last completed save";
        EXPECT_EQ(db.ObjectCount(), 41u);
        ASSERT_EQ(db.Close(), PtOk);
        EXPECT_FALSE(fs::exists(file + "-journal"));
    }
}

// Killed right before each system call of a Create in turn: the path holds nothing, a database
// that opens, or, where the file system neither moves without replacing nor links, the claim of
// the name, which Open names and the next Create takes over, or, killed before the claim had its
// text, an empty file that no Create takes over. Every step is reached by count.
TEST_F(PtFiles, CreateKilledAtAnyMomentLeavesNothingOrAWholeFile) {
    const std::string path = Path("return.q99");
    const std::string hidden = ".return.q99.new-";
    for (bool links : {true, false}) {
        SCOPED_TRACE(links ? "a file system that moves without replacing" : "one that neither does that nor links");
        const auto started = std::chrono::steady_clock::now();
        int nothing = 0, whole = 0, emptyFiles = 0, claims = 0, calls = 0;
        for (int n = 1;; ++n) {
            SCOPED_TRACE("killed before call " + std::to_string(n));
            bool reached = false;
            const int status = KilledBeforeSyscall([&] { return links || NoMoveWithoutReplacing(true); },
                                                   [&] {
                                                       PtBase db;
                                                       return db.Create(path) == PtOk ? 0 : 1;
                                                   },
                                                   n, reached);
            if (status == -1) GTEST_SKIP() << "this process cannot trace its children (ptrace is refused here)";
            if (WIFEXITED(status) && WEXITSTATUS(status) == 78) GTEST_SKIP() << "no seccomp filter here";
            if (!reached) {
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an uncut Create answers PtOk";
                calls = n - 1;
                PtBase db;
                EXPECT_EQ(db.Open(path), PtOk) << db.LastError();
                ASSERT_EQ(db.Close(), PtOk);
                for (const std::string& name : Names()) fs::remove(Path(name));  // the next file system starts bare
                break;
            }
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

            struct stat st {};
            if (lstat(path.c_str(), &st) != 0) {
                ++nothing;
                PtBase again;
                EXPECT_EQ(again.Create(path), PtOk) << again.LastError();
            } else {
                PtBase viewer;
                const PtResult opened = viewer.Open(path, PtOpenReadOnly);
                if (opened == PtOk) {
                    ++whole;
                    ASSERT_EQ(viewer.Close(), PtOk);
                    PtBase writer, second;
                    EXPECT_EQ(writer.Open(path), PtOk) << writer.LastError();
                    EXPECT_EQ(second.Create(path), PtErrExists) << second.LastError();
                } else if (st.st_size == 0) {
                    // Killed before its claim's text: an empty file that no Create takes over,
                    // since its Create might still run, and that both answers say what it is.
                    ++emptyFiles;
                    EXPECT_FALSE(links) << "an empty file where the file system moves without replacing";
                    EXPECT_EQ(opened, PtErrNotADatabase) << viewer.LastError();
                    PtBase again;
                    EXPECT_EQ(again.Create(path), PtErrExists) << again.LastError();
                    EXPECT_NE(again.LastError().find("it is empty, and may be what a Create of this name left when "
                                                     "it was cut off"),
                              std::string::npos)
                        << again.LastError();
                } else {
                    ASSERT_EQ(opened, PtErrNotADatabase) << "neither a database nor a claim: " << viewer.LastError();
                    EXPECT_NE(viewer.LastError().find("the claim of its name by a Create"), std::string::npos)
                        << viewer.LastError();
                    EXPECT_FALSE(links) << "a claim where the file system moves without replacing";
                    ++claims;
                    PtBase again;
                    EXPECT_EQ(again.Create(path), PtOk) << again.LastError();
                }
            }
            // What a killed Create leaves besides is a hidden file of its own name that nothing trips on.
            for (const std::string& name : Names()) {
                EXPECT_TRUE(name == "return.q99" || name.starts_with(hidden)) << name;
                fs::remove(Path(name));
            }
            if (HasFailure()) return;  // the first fault is the one to read; the next ones follow from it
        }
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        std::cout << "[          ] " << (links ? "moves without replacing" : "neither moves so nor links")
                  << ": a Create makes " << calls << " system calls; killed before each, " << nothing
                  << " left nothing, " << whole << " a whole file, " << emptyFiles << " an empty file, " << claims
                  << " a claim (" << ms << " ms)\n";
        EXPECT_GT(calls, 0);
        EXPECT_GT(nothing, 0);
        EXPECT_GT(whole, 0);
        if (links) {
            EXPECT_EQ(emptyFiles + claims, 0);
        } else {
            EXPECT_GT(emptyFiles, 0);
            EXPECT_GT(claims, 0);
        }
    }
}

// SQLite opens a file by its full path and keeps the journal's name beside it: a longer path is
// refused at once, with the limit. Create, which makes the file under a hidden name first, takes
// less by as much as that name is longer: 18 bytes for short names, none from 217 bytes on.
TEST_F(PtFiles, APathTooLongIsRefusedWithItsLimit) {
    const size_t longest = static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - std::strlen("-journal");
    const std::string top = fs::canonical(m_Dir).string();
    // A path of `length` bytes whose file name has `name` bytes, in folders of short names.
    auto pathOf = [&](size_t length, size_t name) {
        std::string folder = top;
        while (length - folder.size() - 1 - name > 100) folder += "/folder";
        folder += "/" + std::string(length - folder.size() - 2 - name, 'p');
        fs::create_directories(folder);
        return folder + "/" + std::string(name, 'r');
    };
    auto says = [](PtBase& db, size_t limit) {
        return db.LastError().find("the path is too long") != std::string::npos &&
               db.LastError().find("at most " + std::to_string(limit)) != std::string::npos;
    };
    const struct {
        size_t name, longest;
    } creates[] = {{20, longest - 18}, {199, longest - 18}, {200, longest - 17}, {240, longest}};
    for (const auto& c : creates)
        for (size_t length : {c.longest, c.longest + 1}) {
            SCOPED_TRACE("Create, a name of " + std::to_string(c.name) + " bytes, " + std::to_string(length));
            PtBase db;
            if (length <= c.longest) {
                EXPECT_EQ(db.Create(pathOf(length, c.name)), PtOk) << db.LastError();
            } else {
                EXPECT_EQ(db.Create(pathOf(length, c.name)), PtErrIO);
                EXPECT_TRUE(says(db, c.longest)) << db.LastError();
                EXPECT_FALSE(fs::exists(pathOf(length, c.name)));
            }
        }
    for (size_t length : {longest, longest + 1})
        for (PtOpenMode mode : {PtOpenReadWrite, PtOpenReadOnly}) {
            SCOPED_TRACE("Open, " + std::to_string(length) + " bytes" + (mode == PtOpenReadOnly ? ", read-only" : ""));
            const std::string path = pathOf(length, 20);
            if (!fs::exists(path)) {
                MakeReturn(Path("short.q99"), 1);
                fs::rename(Path("short.q99"), path);
            }
            PtBase db;
            if (length <= longest) {
                ASSERT_EQ(db.Open(path, mode), PtOk) << db.LastError();
                EXPECT_EQ(Amounts(db), std::set<double>{1.0});
            } else {
                EXPECT_EQ(db.Open(path, mode), PtErrIO);
                EXPECT_TRUE(says(db, longest)) << db.LastError();
            }
        }
    // The limit holds for the full path: a short one from a deep folder is no shorter.
    const std::string deep = fs::path(pathOf(longest - 17, 20)).parent_path().string();
    int status = InChild([&] {
        if (chdir(deep.c_str()) != 0) return 2;
        PtBase db;
        return db.Create(std::string(20, 'n')) == PtErrIO && says(db, longest - 18) ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// SQLite makes the full path one name at a time within its limit, following symbolic links and
// "..": a path that leads through a longer form, a relative one from a long current folder and
// one beyond what the system takes for a path cannot be opened however short the file's full
// path is. Each is refused in words, with the length and the limit. Create also takes less than
// the system does, as it first makes the file under a longer hidden name.
TEST_F(PtFiles, APathSQLiteCannotMakeFullIsRefusedInWords) {
    const std::string top = fs::canonical(m_Dir).string();
    const std::string name(200, 'y');
    const std::string far = top + "/" + name + "/" + name + "/" + name;  // more than SQLite holds
    fs::create_directories(far);
    fs::create_directory_symlink(top, far + "/back");
    std::string backAtOnce = top;  // as long as `far` but never longer on the way
    while (backAtOnce.size() < far.size()) backAtOnce += "/" + name + "/..";
    std::string farBeyond = top;  // need not exist: the system refuses its length first
    while (farBeyond.size() < 4200) farBeyond += "/" + name;
    std::string backAtOnceBeyond = top;  // longer than the system takes, but short once resolved
    while (backAtOnceBeyond.size() < 4200) backAtOnceBeyond += "/.";
    // A path of `length` bytes to top/return.q99 that is short once resolved.
    auto resolvingShort = [&](size_t length) {
        std::string path = top + ((length - top.size()) % 2 == 0 ? "/" : "");
        while (path.size() + 11 < length) path += "/.";
        return path + "/return.q99";
    };
    // Deeper than the system takes a path, reached through two links of half its depth each, and
    // back from its bottom by a third: the kernel follows them, SQLite cannot.
    const int levels = 22;
    const std::string deepName(200, 'z');
    std::string half = deepName;
    for (int i = 1; i < levels / 2; ++i) half += "/" + deepName;
    {
        int folder = open(top.c_str(), O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        ASSERT_EQ(symlinkat(half.c_str(), folder, "down"), 0);
        for (int level = 1; level <= levels; ++level) {
            ASSERT_EQ(mkdirat(folder, deepName.c_str(), 0755), 0);
            const int next = openat(folder, deepName.c_str(), O_DIRECTORY | O_CLOEXEC);
            close(folder);
            folder = next;
            ASSERT_GE(folder, 0);
            if (level == levels / 2) {
                ASSERT_EQ(symlinkat(half.c_str(), folder, "down"), 0);
            }
        }
        ASSERT_EQ(symlinkat(top.c_str(), folder, "back"), 0);
        close(folder);
    }
    const size_t deepest = top.size() + levels * (deepName.size() + 1) + 5;  // ".../back" before it leads back

    const size_t way = static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - 1;
    const size_t fileLimit = way + 1 - std::strlen("-journal"), createLimit = fileLimit - 18;
    const std::string createSays = "Create takes a full path of at most " + std::to_string(createLimit);
    const std::string openSays = "a database file's full path may have at most " + std::to_string(fileLimit);
    const struct Case {
        const char* name;
        std::string folder, path;  // the current folder, and the path from there
        std::vector<std::string> says;  // what both say; nothing here and below: it opens
        std::vector<std::string> createSays = {}, openSays = {};  // what one of them says besides
    } cases[] = {
        {"back through a symbolic link", top, far + "/back/return.q99",
         {"on the way there", "it has " + std::to_string(far.size() + 5), "at most " + std::to_string(way)}},
        {"back by \"..\"", top, far + "/../../../return.q99",
         {"on the way there", "it has " + std::to_string(far.size()), "at most " + std::to_string(way)}},
        {"back by \"..\" after each name", top, backAtOnce + "/return.q99", {}},
        {"relative, from a long current folder", far, "../../../return.q99",
         {"current folder", "has " + std::to_string(far.size()), "at most " + std::to_string(way)}},
        {"beyond what the system takes", top, farBeyond + "/return.q99",
         {"more than the system takes", "has " + std::to_string(farBeyond.size() + 11)},
         {createSays}, {openSays}},
        {"beyond what the system takes, and short once resolved", top, backAtOnceBeyond + "/return.q99",
         {"more than the system takes", "has " + std::to_string(backAtOnceBeyond.size() + 11), "(4095)"},
         {createSays}, {openSays}},
        {"beyond what the system takes with the hidden name, and short once resolved", top, resolvingShort(4078), {},
         {"it has 4078 bytes", "Create takes at most 4077", "hidden name 18 bytes longer"}},
        {"all the system takes, and short once resolved", top, resolvingShort(4095), {},
         {"it has 4095 bytes", "Create takes at most 4077"}},
        {"beyond what the system takes on the way, through links", top, top + "/down/down/back/return.q99",
         {"on the way there", "it has " + std::to_string(deepest), "at most " + std::to_string(way)}},
    };
    const std::set<std::string> before = Names();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [status, said] = InChildReporting([&](std::string& report) {
            if (chdir(c.folder.c_str()) != 0) return 2;
            for (bool create : {true, false}) {
                if (!create) MakeReturn(top + "/return.q99", 1);
                PtBase db;
                const PtResult r = create ? db.Create(c.path) : db.Open(c.path);
                std::vector<std::string> says = c.says;
                for (const std::string& s : create ? c.createSays : c.openSays) says.push_back(s);
                const PtResult expected = says.empty() ? PtOk : PtErrIO;
                if (r != expected) report += std::string(create ? "Create" : "Open") + ": " + PtResultText(r) + "\n";
                if (create && r != PtOk && Names() != before) report += "Create left something in the folder\n";
                const std::string& e = db.LastError();  // the path itself is long: its end only
                for (const std::string& s : says)
                    if (e.find(s) == std::string::npos)
                        report += "\"..." + e.substr(e.size() - std::min<size_t>(e.size(), 200)) + "\" does not say " +
                                  s + "\n";
                db.Close();
                fs::remove(top + "/return.q99");
            }
            return 0;
        });
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(said, "");
    }
    // Too deep for the folder's removal by path: from the bottom up, each in the one above it.
    std::vector<int> folders{open(top.c_str(), O_DIRECTORY | O_CLOEXEC)};
    for (int level = 1; level <= levels && folders.back() >= 0; ++level)
        folders.push_back(openat(folders.back(), deepName.c_str(), O_DIRECTORY | O_CLOEXEC));
    for (size_t level = folders.size() - 1; level > 0; --level) {
        for (const char* link : {"down", "back"}) unlinkat(folders[level], link, 0);
        close(folders[level]);
        unlinkat(folders[level - 1], deepName.c_str(), AT_REMOVEDIR);
    }
    unlinkat(folders[0], "down", 0);
    close(folders[0]);
}

// Each save keeps a journal named after the file: a name that leaves no room for it in its
// folder is refused at once, not at the first save.
TEST_F(PtFiles, ANameWithNoRoomForItsJournalIsRefused) {
    const long limit = pathconf(m_Dir.c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 16);
    const size_t room = static_cast<size_t>(limit) - std::strlen("-journal");
    for (size_t length : {room, room + 1, static_cast<size_t>(limit), static_cast<size_t>(limit) + 1}) {
        SCOPED_TRACE(length);
        const std::string path = Path(std::string(length, 'r'));
        PtBase db;
        const PtResult r = db.Create(path);
        if (length <= room) {
            ASSERT_EQ(r, PtOk) << db.LastError();
            PtGetPendingList().Append(new StFormular(&db));
            EXPECT_EQ(db.Commit(), PtOk) << db.LastError();
            ASSERT_EQ(db.Close(), PtOk);
            fs::remove(path);
        } else {
            EXPECT_EQ(r, PtErrIO);
            EXPECT_NE(db.LastError().find("the name is too long"), std::string::npos) << db.LastError();
        }
        EXPECT_TRUE(Names().empty()) << "nothing is left in the folder";
    }
    // A file of such a name that came from elsewhere may be looked at, but not opened for saving.
    MakeReturn(Path("short.q99"), 1);
    const std::string longName = Path(std::string(room + 1, 'r'));
    fs::rename(Path("short.q99"), longName);
    PtBase writer;
    EXPECT_EQ(writer.Open(longName), PtErrReadOnly);
    EXPECT_NE(writer.LastError().find("the name is too long"), std::string::npos) << writer.LastError();
    PtBase viewer;
    EXPECT_EQ(viewer.Open(longName, PtOpenReadOnly), PtOk) << viewer.LastError();
    EXPECT_EQ(Amounts(viewer), std::set<double>{1.0});
}

// What a host meets where the file or its folder may not be used, and what the answer says.
TEST_F(PtFiles, AnswersSayWhatToDo) {
    if (const std::string why = NoSecondUser(m_Dir); !why.empty()) GTEST_SKIP() << why;
    if (getuid() == 0) {
        ASSERT_EQ(chown(m_Dir.c_str(), 65534, 65534), 0);
    }
    struct Case {
        const char* name;
        std::function<PtResult(PtBase&)> call;
        PtResult expected;
        std::vector<std::string> says;
    };
    auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    const std::string unreadable = Path("unreadable.q99"), shut = Path("shut"), fixed = Path("fixed");
    const std::string held = Path("held.q99"), free = Path("free.q99");
    const std::string fixedFolder = (fs::canonical(m_Dir) / "fixed").string();  // as a link resolves
    const std::vector<Case> cases = {
        {"a file that may not be read", [&](PtBase& db) { return db.Open(unreadable, PtOpenReadOnly); }, PtErrReadOnly,
         {quoted(unreadable), "no permission to read this file"}},
        {"a folder that may not be read", [&](PtBase& db) { return db.Open(shut + "/return.q99"); }, PtErrReadOnly,
         {"no permission to read the folder " + quoted(shut)}},
        {"creating in a folder that may not be read", [&](PtBase& db) { return db.Create(shut + "/new.q99"); },
         PtErrReadOnly, {"no permission to read the folder " + quoted(shut)}},
        {"creating in a folder that may not be written", [&](PtBase& db) { return db.Create(fixed + "/new.q99"); },
         PtErrReadOnly, {"no permission to write in the folder " + quoted(fixed)}},
        {"writing a file in a folder that may not be written",
         [&](PtBase& db) { return db.Open(fixed + "/return.q99"); }, PtErrReadOnly,
         {"no permission to write in its folder " + quoted(fixedFolder), "read-only"}},
        {"... through a link from a folder that may be written", [&](PtBase& db) { return db.Open(Path("link.q99")); },
         PtErrReadOnly, {"no permission to write in its folder " + quoted(fixedFolder)}},
        {"... reading it", [&](PtBase& db) { return db.Open(fixed + "/return.q99", PtOpenReadOnly); }, PtOk, {}},
        {"a link in that folder to a file in one that may be written",
         [&](PtBase& db) { return db.Open(fixed + "/link.q99"); }, PtOk, {}},
        {"a file open for writing in another database", [&](PtBase& db) { return db.Open(held); }, PtErrLocked,
         {quoted(held), "open for writing in another program or in another database of this program"}},
        {"... reading it", [&](PtBase& db) { return db.Open(held, PtOpenReadOnly); }, PtErrLocked,
         {"open for writing in another program"}},
    };

    const auto [status, failures] = InChildReporting([&](std::string& report) {
        if (!GiveUpRoot()) return 77;
        MakeReturn(unreadable, 1);
        fs::permissions(unreadable, fs::perms::none);
        if (access(unreadable.c_str(), R_OK) == 0) return 77;  // still allowed everything
        for (const std::string& folder : {shut, fixed}) {
            fs::create_directory(folder);
            MakeReturn(folder + "/return.q99", 1);
        }
        MakeReturn(free, 1);
        fs::create_symlink(fixed + "/return.q99", Path("link.q99"));
        fs::create_symlink(free, fixed + "/link.q99");
        fs::permissions(shut, fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(fixed, fs::perms::owner_read | fs::perms::owner_exec);
        PtBase holder;  // a file is locked from its Create on
        if (holder.Create(held) != PtOk) return 3;

        for (const Case& c : cases) {
            PtBase db;
            PtResult r = c.call(db);
            if (r != c.expected)
                report += std::string(c.name) + ": " + PtResultText(r) + ", \"" + db.LastError() + "\"\n";
            for (const std::string& s : c.says)
                if (db.LastError().find(s) == std::string::npos)
                    report += std::string(c.name) + ": \"" + db.LastError() + "\" does not say " + s + "\n";
        }
        fs::permissions(shut, fs::perms::owner_all);
        fs::permissions(fixed, fs::perms::owner_all);
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot give up access rights here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(failures, "");
}

// LastError tells of the last call that failed: a call that succeeds empties it.
TEST_F(PtFiles, ACallThatSucceedsClearsTheLastError) {
    const std::string path = Path("return.q99");
    MakeReturn(path, 1);
    struct Case {
        const char* name;
        std::function<PtResult(PtBase&)> call;
        bool onFile;  // also on a database that has a file
    };
    const Case cases[] = {
        {"Create", [&](PtBase& db) { return db.Create(Path("new.q99")); }, false},
        {"Open", [&](PtBase& db) { return db.Open(path); }, false},
        {"Commit", [](PtBase& db) { return db.Commit(); }, true},
        {"Rollback", [](PtBase& db) { return db.Rollback(); }, true},
        {"Close", [](PtBase& db) { return db.Close(); }, true},
    };
    for (bool onFile : {false, true})
        for (const Case& c : cases) {
            if (onFile && !c.onFile) continue;
            SCOPED_TRACE(std::string(c.name) + (onFile ? " on a file" : " in memory"));
            PtBase db;
            if (onFile) {
                ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
            }
            ASSERT_NE(db.Open(Path("missing.q99")), PtOk);
            ASSERT_NE(db.LastError(), "");
            EXPECT_EQ(c.call(db), PtOk) << db.LastError();
            EXPECT_EQ(db.LastError(), "");
        }
}

}  // namespace
