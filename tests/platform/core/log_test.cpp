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

// A long run (an offline menu logs its retries every second) never grows the file past its
// size: it steps aside while the run goes on, as at a start.
TEST(Log, AFileGrowingPastItsSizeStepsAsideDuringTheRun) {
    testing::TempDir dir;
    const std::string path = dir.file("zuvo.log");
    Log log;
    log.setEcho(false);
    log.openFile(path);
    const std::string line(99, 'r');
    const std::size_t lines = 3 * Log::kRotateBytes / (line.size() + 1);
    for (std::size_t i = 0; i < lines; ++i) log.line(line);
    log.line("last");
    log.openFile("");
    EXPECT_LE(std::filesystem::file_size(path), Log::kRotateBytes);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), Log::kRotateBytes);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(text.ends_with("\nlast\n"));
}

// Outside text (a push message's sender, a time service's answer) cannot forge a line: control
// characters and line breaks are written as escapes.
TEST(Log, ControlCharactersAreEscapedSoThatOneLineStaysOne) {
    testing::TempDir dir;
    const std::string path = dir.file("zuvo.log");
    Log log;
    log.setEcho(false);
    log.openFile(path);
    log.line("Bildirim geldi: Ada\n[error] preference store: forged\r\x1b[2J\ttab\x7f");
    log.openFile("");
    EXPECT_EQ(log.lines().back().text,
              "Bildirim geldi: Ada\\n[error] preference store: forged\\r\\x1b[2J\\ttab\\x7f");
    std::ifstream in(path);
    std::vector<std::string> fileLines;
    for (std::string l; std::getline(in, l);) fileLines.push_back(l);
    ASSERT_EQ(fileLines.size(), 1u);
    EXPECT_EQ(fileLines[0], log.lines().back().text);
    // Text in other scripts is not control text.
    log.line("Yıldızlar — ☆");
    EXPECT_EQ(log.lines().back().text, "Yıldızlar — ☆");
}

}  // namespace
}  // namespace zuvo
