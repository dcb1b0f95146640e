// Separate returns in separate threads: each thread has a database and maps of its own, while
// the process shares the store list, the class factories and the owner of objects without a
// database.
#include "base/EST99StErklAlternative.h"
#include "estbase/src/e99kind.h"
#include "forms/main/EST991A.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kThreads = 4;
constexpr int kForms = 2000;

// One thread's work: many main forms mapped and dropped unsaved, a few stored, a return with
// children saved to a file of its own and read back. Answers what went wrong, or "".
std::string OneReturn(const std::string& path, int t) {
    {
        PtBase db;
        if (db.Create(path) != PtOk) return "create: " + db.LastError();
        EST991A* kept = nullptr;
        for (int i = 0; i < kForms; ++i) {
            auto* form = new EST991A(&db);
            if (i % 50 == 0) form->CreateDummyObject();  // sub-object maps and set elements too
            if (i % 500 == 0) {
                form->m_ErbschaftBetrag = 1000.0 * t + i;
                if (form->Store(1, 0) != 0) return "store";
            }
            if (i == kForms / 2) {
                delete kept;
                kept = form;
            } else {
                delete form;
            }
        }
        // Maps made without a database belong to the one owner all threads share.
        for (int i = 0; i < 100; ++i) EST991A orphan(static_cast<PtBase*>(nullptr));

        EST99StErklAlternative variant(&db);
        for (int k = 0; k < 3; ++k) {
            EST99Kind* child = nullptr;
            if (variant.m_objSetEST99Kind.CreateNewElement(child, true, false) != 0) return "child";
            child->m_Vorname = ("Kind " + std::to_string(t) + "." + std::to_string(k)).c_str();
        }
        if (variant.Store(1, 0) != 0) return "store variant";
        db.SetRoot("return", variant.GetObject());
        if (db.Commit() != PtOk) return "commit: " + db.LastError();
        delete kept;  // after its database's commit, before the database
    }
    PtBase db;
    if (db.Open(path, PtOpenReadOnly) != PtOk) return "open: " + db.LastError();
    auto* record = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("return"));
    if (!record) return "no root";
    EST99StErklAlternative variant(record);
    if (variant.m_objSetEST99Kind.GetNum() != 3) return "children";
    EST99Kind* child = nullptr;
    if (variant.m_objSetEST99Kind.baseGet(child, 2, SeekAbsolute) != 0) return "child 2";
    if (child->m_Vorname != PtString(("Kind " + std::to_string(t) + ".2").c_str())) return "name";
    if (db.FindByClass(ClassIdVerweis1129).size() != kForms / 500) return "forms";
    return "";
}

TEST(Threads, SeparateReturnsInSeparateThreadsStayApart) {
    const fs::path dir = fs::temp_directory_path() / ("quarvik-threads-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<std::string> failures(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] { failures[t] = OneReturn((dir / ("r" + std::to_string(t))).string(), t); });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], "") << "thread " << t;
    EXPECT_EQ(GetGlobalStoreList()->Size(), 0u);
    fs::remove_all(dir);
}

}  // namespace
