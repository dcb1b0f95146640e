// How a database meets its file on disk: links, permissions, locks and a Create cut off.
#include "kelmar/records.h"
#include "ptdb/ptbase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <set>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class PtFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "ptfiles-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        m_Dir = dir;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }
    std::string Path(const std::string& name) const { return (fs::path(m_Dir) / name).string(); }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(m_Dir)) names.insert(e.path().filename().string());
        return names;
    }

    std::string m_Dir;
};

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

// The exit status of `body` run in a child process; `meanwhile` runs here before the wait.
int Forked(const std::function<int()>& body, const std::function<void()>& meanwhile = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        _exit(code);
    }
    if (meanwhile) meanwhile();
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// A save killed after part of it reached the file: its journal is left hot. A page cache of
// one page makes the change spill into the file long before the end.
void KillASave(const std::string& path) {
    int status = Forked([&] {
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

}  // namespace
