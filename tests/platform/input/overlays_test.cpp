// The one ordered list of what lies over the screens: which overlay the pointer, the keys and
// the back key reach when several are up at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Overlays.h"

namespace zuvo {
namespace {

// An overlay that covers the screen or not, and may hold back presses inside a strip of the
// canvas while it does not (as the advert banner does).
class FakeOverlay : public Overlay {
  public:
    FakeOverlay(std::string name, std::vector<std::string>& heard)
        : name_(std::move(name)), heard_(heard) {}
    bool covering = false;
    bool keys = false;
    float stripBelow = 1e9f;  // presses at y >= this are taken even while not covering

    [[nodiscard]] bool covers() const override { return covering; }
    bool press(Vec2 p) override { return take("press", p); }
    bool release(Vec2 p) override { return take("release", p); }
    void back() override { heard_.push_back(name_ + " back"); }
    [[nodiscard]] bool takesKeys() const override { return keys; }
    [[nodiscard]] std::string name() const override { return name_; }

  private:
    bool take(const char* what, Vec2 p) {
        if (!covering && p.y < stripBelow) return false;
        heard_.push_back(name_ + " " + what);
        return true;
    }
    std::string name_;
    std::vector<std::string>& heard_;
};

class OverlaysTest : public ::testing::Test {
  protected:
    OverlaysTest() {
        list.put(OverlayPlace::Advert, &advert);
        list.put(OverlayPlace::ShareSheet, &sheet);
        list.put(OverlayPlace::Notice, &notice);
    }
    std::vector<std::string> heard;
    FakeOverlay advert{"advert", heard}, sheet{"sheet", heard}, notice{"notice", heard};
    Overlays list;
};

// An advert that comes up over an open share sheet takes the back key and the pointer; once it
// has gone the sheet takes them; with nothing covering, the screen does.
TEST_F(OverlaysTest, TheFirstPlaceThatCoversTakesThePointerAndTheBackKey) {
    sheet.covering = sheet.keys = true;
    advert.covering = true;
    EXPECT_EQ(list.covering(), &advert);
    EXPECT_FALSE(list.takesKeys()) << "the advert over the sheet lets no typing reach the sheet";
    EXPECT_TRUE(list.back());
    EXPECT_TRUE(list.press({10, 10}));
    EXPECT_EQ(heard, (std::vector<std::string>{"advert back", "advert press"}));

    advert.covering = false;
    heard.clear();
    EXPECT_EQ(list.covering(), &sheet);
    EXPECT_TRUE(list.takesKeys());
    EXPECT_TRUE(list.back());
    EXPECT_TRUE(list.release({10, 10}));
    EXPECT_EQ(heard, (std::vector<std::string>{"sheet back", "sheet release"}));

    sheet.covering = sheet.keys = false;
    heard.clear();
    EXPECT_EQ(list.covering(), nullptr);
    EXPECT_FALSE(list.back()) << "the screen's back";
    EXPECT_FALSE(list.press({10, 10}));
    EXPECT_TRUE(heard.empty());
}

// An overlay that does not cover the screen still takes the presses on its own part of it (the
// banner's strip), and an empty place is skipped.
TEST_F(OverlaysTest, APressOnABannerStopsThereWithoutCoveringTheScreen) {
    list.put(OverlayPlace::ShareSheet, nullptr);
    advert.stripBelow = 1180;
    EXPECT_TRUE(list.press({360, 1200}));
    EXPECT_FALSE(list.press({360, 600}));
    EXPECT_EQ(list.covering(), nullptr);
    EXPECT_FALSE(list.back());
    EXPECT_EQ(heard, (std::vector<std::string>{"advert press"}));
}

// What covers the whole screen lies over the banner: a press on the banner's strip goes to the
// open share sheet or picture browser, which come after the advert in the list.
TEST_F(OverlaysTest, WhatCoversTheScreenTakesAPressOnTheBannersStrip) {
    FakeOverlay gallery{"gallery", heard};
    list.put(OverlayPlace::Gallery, &gallery);
    advert.stripBelow = 1180;
    for (FakeOverlay* open : {&sheet, &gallery}) {
        heard.clear();
        open->covering = true;
        EXPECT_TRUE(list.press({360, 1200}));
        EXPECT_TRUE(list.release({360, 1200}));
        EXPECT_EQ(heard, (std::vector<std::string>{open->name() + " press",
                                                   open->name() + " release"}));
        open->covering = false;
    }
}

}  // namespace
}  // namespace zuvo
