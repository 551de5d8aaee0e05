#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace zuvo {
namespace {

TEST(Settings, TheUserFileOverridesDefaultsOfTheSameType) {
    Settings s(R"({"pages.site": "https://example.com", "window.width": 450})");
    s.overlay(R"({"pages.site": "https://example.org", "window.width": "wide", "extra": true})",
              "user.json");
    EXPECT_EQ(s.text("pages.site"), "https://example.org");
    EXPECT_EQ(s.number("window.width"), 450);
    EXPECT_EQ(log().lines().back().text, "setting ignored (wrong type): window.width in user.json");
    EXPECT_TRUE(s.flag("extra"));
    s.overlay("not json", "broken.json");
    EXPECT_EQ(log().lines().back().text, "settings file ignored (not valid JSON): broken.json");
    s.overlay("[1, 2]", "list.json");
    EXPECT_EQ(log().lines().back().text, "settings file ignored (not a JSON object): list.json");
    EXPECT_EQ(s.text("pages.site"), "https://example.org");
}

}  // namespace
}  // namespace zuvo
