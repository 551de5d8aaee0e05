#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

TEST(Log, AppendsToItsFileAndLetsABigOldLogStepAside) {
    testing::TempDir dir;
    std::string path = dir.file("zuvo.log");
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
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[1].level, LogLevel::Error);
}

}  // namespace
}  // namespace zuvo
