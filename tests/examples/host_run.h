/*
 * Runs an example binary through a shell pipe and checks its exit code and its combined stdout and
 * stderr. A fixture gives each test a temporary folder of its own. RunHost builds the command
 * line, reads the output to the end and turns an abnormal end into -1. HostFolderTest creates the
 * folder in SetUp and removes it with its contents in TearDown. ExpectRefusals runs several
 * argument strings against one binary.
 */
#pragma once
// Runs an example host as a user would, in a folder of its own that goes afterwards.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct HostRun {
    int exitCode;
    std::string out;  // stdout and stderr
};

inline HostRun RunHost(const char* binary, const std::string& args) {
    // The arguments go into the shell unquoted, so a string with a space passes two arguments.
    std::string command = std::string(binary) + " " + args + " 2>&1";
    HostRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) run.out.append(buf.data(), n);
    int status = pclose(pipe);
    // exitCode stays -1 when popen fails and becomes -1 when the process did not exit normally,
    // for example when a signal ended it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class HostFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name plus the process id keeps folders of concurrent runs apart.
        dir = std::filesystem::temp_directory_path() /
              (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    struct Refusal {
        std::string args;
        int exitCode;
        const char* says;
    };
    // Each call exits with its code and says what it should.
    void ExpectRefusals(const char* binary, std::initializer_list<Refusal> cases) {
        for (const auto& c : cases) {
            HostRun run = RunHost(binary, c.args);
            EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.out;
            EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << "\n" << run.out;
        }
    }

    std::filesystem::path dir;
};
