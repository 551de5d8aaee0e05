// Where the app keeps its files: a data folder given relative to where the app was started is
// made absolute at once, so that every path built from it (a shared card's among them) still
// names the same file for a program started elsewhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Paths.h"

namespace zuvo::testing {
namespace {

TEST(Paths, ARelativeDataFolderIsMadeAbsolute) {
    const auto cwd = std::filesystem::current_path();
    const struct {
        const char* given;
        std::filesystem::path expected;
    } cases[] = {
        {"data", cwd / "data"},
        {"./a/../data", cwd / "data"},
        {"/tmp/zuvo-data", "/tmp/zuvo-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const Paths p = Paths::resolve(c.given);
        EXPECT_EQ(p.data, c.expected.string());
        EXPECT_EQ(p.config, p.data);
        EXPECT_EQ(p.state, p.data);
    }
}

}  // namespace
}  // namespace zuvo::testing
