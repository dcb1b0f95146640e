#pragma once
// What the database tests share: a fresh folder per test, and a body run in a child process.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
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

// Runs `body` in a child process that tells in `report` what went wrong: its wait status and
// that report.
inline std::pair<int, std::string> InChildReporting(const std::function<int(std::string& report)>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {-1, "no pipe"};
    std::string report;
    const int status = InChild(
        [&] {
            close(pipeEnds[0]);
            const int code = body(report);
            return write(pipeEnds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size()) ? code : 98;
        },
        [&](pid_t) {
            close(pipeEnds[1]);
            char buffer[4096];
            for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
            close(pipeEnds[0]);
        });
    return {status, report};
}

// What the file at `path` holds, read by its owner even where it gives no permission: it is
// lent them for the read and gets its own back.
inline std::string ReadAsOwner(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return {};
    const bool lend = access(path.c_str(), R_OK) != 0 && chmod(path.c_str(), 0400) == 0;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (lend) chmod(path.c_str(), st.st_mode & 07777);
    return text;
}
