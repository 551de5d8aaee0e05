/*
 * Writes log lines, then compares what the log keeps in memory with what reached its file. One
 * test follows a file through being moved aside, closed and reopened; the other has several
 * threads write at once. Both close the file before reading it back, so the comparison sees
 * finished output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

TEST(Log, AppendsToItsFileAndLetsABigOldLogStepAside) {
    testing::TempDir dir;
    std::string path = dir.file("zuvo.log");
    // One byte more than 1 MiB, written before the log opens the path, so the size is already over
    // the limit at opening.
    dir.write("zuvo.log", std::string((1 << 20) + 1, 'x'));
    Log log;
    log.setEcho(false);
    log.openFile(path);
    log.line("first");
    log.error("second");
    log.openFile("");  // closes the file
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), (1u << 20) + 1);
    std::ifstream in(path);
    std::string a, b;
    std::getline(in, a);
    std::getline(in, b);
    EXPECT_EQ(a, "first");
    EXPECT_EQ(b, "[error] second");

    log.openFile(path);  // small: appended to, not moved
    log.line("third");
    log.openFile("");
    EXPECT_EQ(std::filesystem::file_size(path),
              std::string("first\n[error] second\nthird\n").size());
    // The lines in memory outlast closing and reopening the file, so all three are still there.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[1].level, LogLevel::Error);
}

// Listener threads (the push socket's) log beside the frame loop: no line may be lost or torn.
TEST(Log, KeepsEveryLineWrittenFromSeveralThreadsAtOnce) {
    testing::TempDir dir;
    Log log;
    log.setEcho(false);
    log.openFile(dir.file("zuvo.log"));
    constexpr int kThreads = 4, kLines = 5000;
    std::vector<std::thread> writers;
    // `t` is captured by value because the loop goes on changing it; `log` is shared by reference
    // and outlives the threads, which are joined below.
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([&log, t] {
            for (int i = 0; i < kLines; ++i)
                log.line("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    for (auto& w : writers) w.join();
    log.openFile("");
    ASSERT_EQ(log.lines().size(), static_cast<std::size_t>(kThreads * kLines));
    // Every text holds its thread and line number, so all 20,000 differ. A duplicate or damaged
    // line would make the set smaller than the count.
    std::set<std::string> seen;
    for (const auto& l : log.lines()) seen.insert(l.text);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kLines));
    std::ifstream in(dir.file("zuvo.log"));
    std::size_t fileLines = 0;
    for (std::string l; std::getline(in, l);) {
        EXPECT_TRUE(seen.count(l)) << "torn line in the file: " << l;
        ++fileLines;
    }
    // Each file line was found in memory above; equal counts then show that none is missing from
    // the file.
    EXPECT_EQ(fileLines, seen.size());
}

}  // namespace
}  // namespace zuvo
