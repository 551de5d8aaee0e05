#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

int linesOf(const std::string& path) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

// Past its size the file steps aside once and a new one starts: the two together hold every
// event since the step, and neither grows past the limit.
TEST(AnalyticsFile, StepsAsidePastItsSizeAndKeepsEveryEventOfTheLastGeneration) {
    testing::TempDir folder;
    std::string path = folder.file("analytics.jsonl");
    LocalAnalytics analytics(path);
    analytics.setMaxBytes(1024);
    for (int i = 0; i < 30; ++i) analytics.designEvent("Click Continue", static_cast<float>(i));
    ASSERT_TRUE(std::filesystem::exists(path + ".1"));
    EXPECT_LE(std::filesystem::file_size(path), 1024u);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), 1024u);
    EXPECT_EQ(linesOf(path) + linesOf(path + ".1"), 30);

    // A later run goes on from the size the file has.
    LocalAnalytics again(path);
    again.setMaxBytes(1024);
    int before = linesOf(path);
    again.designEvent("BURCLAR", 3);
    EXPECT_TRUE(linesOf(path) == before + 1 || linesOf(path) == 1);
    EXPECT_LE(std::filesystem::file_size(path), 1024u);
}

TEST(AnalyticsFile, ASizeTooSmallOrNotANumberIsRaisedToTheLeast) {
    for (double bad : {0.0, -5.0, 10.0, std::nan("")}) {
        testing::TempDir folder;
        std::string path = folder.file("analytics.jsonl");
        LocalAnalytics analytics(path);
        log().clearCapture();
        analytics.setMaxBytes(bad);
        EXPECT_EQ(log().lines().size(), 1u) << bad;
        for (int i = 0; i < 10; ++i) analytics.designEvent("izle kazan", 20);
        EXPECT_FALSE(std::filesystem::exists(path + ".1")) << "ten events fit in the least size";
    }
}

// A disk that refuses the events (here /dev/full, which is always full) costs them, but not
// without a word: the first loss is logged, and how many were lost when the file is let go.
TEST(AnalyticsFile, EventsLostToAFullDiskAreLoggedAndCounted) {
    log().clearCapture();
    {
        LocalAnalytics analytics("/dev/full");
        for (int i = 0; i < 5; ++i) analytics.designEvent("Click Continue", 1);
        ASSERT_EQ(log().lines().size(), 1u);
        EXPECT_NE(log().lines()[0].text.find("analytics file cannot be written"), std::string::npos)
            << log().lines()[0].text;
    }
    ASSERT_EQ(log().lines().size(), 2u);
    EXPECT_EQ(log().lines()[1].text,
              "analytics: 5 design events lost: /dev/full cannot be written");
}

// Once the file takes events again (here its folder comes back), the loss is counted at once
// and the later events are written; nothing is counted again when the file is let go.
TEST(AnalyticsFile, EventsLostUntilTheFileTakesThemAgainAreCountedThen) {
    testing::TempDir dir;
    const std::string path = dir.file("gone/analytics.jsonl");
    log().clearCapture();
    {
        LocalAnalytics analytics(path);
        for (int i = 0; i < 3; ++i) analytics.designEvent("Click Continue", 1);
        std::filesystem::create_directory(dir.file("gone"));
        analytics.designEvent("Click Continue", 2);
        analytics.designEvent("Click Continue", 3);
        EXPECT_EQ(linesOf(path), 2);
    }
    ASSERT_EQ(log().lines().size(), 2u);
    EXPECT_EQ(log().lines()[1].text,
              "analytics file written again: 3 design events were lost: " + path);
}

}  // namespace
}  // namespace zuvo
