#pragma once
// What the database tests share: a fresh folder per test, and a body run in a child process.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (std::filesystem::temp_directory_path() / "ptdb-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        m_Dir = dir;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }
    std::string Path(const std::string& name) const { return (std::filesystem::path(m_Dir) / name).string(); }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_Dir)) names.insert(e.path().filename().string());
        return names;
    }

    std::string m_Dir;
};

// The wait status of `body` run in a child process; `meanwhile` runs in the parent, with the
// child's pid, before it waits.
inline int InChild(const std::function<int()>& body, const std::function<void(pid_t)>& meanwhile = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = body();
        } catch (...) {
        }
        _exit(code);
    }
    if (meanwhile) meanwhile(pid);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}
