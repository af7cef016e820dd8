// Runs a command of kvadrilon-cli (the program KV_CLI names) through the
// shell, and keeps the position files a test writes for it.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "files/position_file.h"
#include "test_positions.h"

namespace kvadrilon::testing {

struct CliResult {
    int status = -1;     // the exit status; -1 when it did not exit normally
    std::string output;  // standard output; standard error is dropped
};

inline CliResult RunCliCommand(const std::string& command, const std::string& arguments) {
    const std::string line = std::string(KV_CLI) + " " + command + " " + arguments + " 2>/dev/null";
    CliResult r;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return r;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Position files of the test's own, removed when it ends.
class PositionFileTest : public ::testing::Test {
protected:
    std::string Save(const std::string& name, const TestPosition& p) {
        // A name of this process's own, so that test runs side by side never share a file.
        static const std::string run = std::to_string(std::random_device{}());
        const std::string path =
            (std::filesystem::temp_directory_path() / ("kv-cli-" + run + "-" + name + ".pos")).string();
        EXPECT_EQ(SavePositionFile(path, p.board, p.stock).code, 0);
        files_.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const auto& f : files_) std::filesystem::remove(f);
    }
    std::vector<std::string> files_;
};

}  // namespace kvadrilon::testing
