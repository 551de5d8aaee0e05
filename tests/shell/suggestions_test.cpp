// The wish suggestions: two lists of 24 buttons, one shown at random, each filling the wish.
#include <gtest/gtest.h>

#include "shell/RandomButton.h"
#include "support/AppFolder.h"
#include "support/AppRun.h"
#include "support/TableText.h"

namespace zuvo::testing {
namespace {

void openSuggestions(AppRun& run) {
    run.openMenu();
    run.click("Canvas/Giris/Ideas");
    run.frames(1);  // the panel is created in the frame after it is first shown
}

TEST(Suggestions, TheFirstAndLastButtonsFillTheWish) {
    AppRun run;
    openSuggestions(run);
    run.call("RandomButton.b1");
    // The menu writes the wish to the store while it runs a frame, so without this one the store
    // check would come too early.
    run.frames(1);
    EXPECT_EQ(run.text("RandomButton.dilekinput"), tableText("en", "ara"));
    EXPECT_EQ(run.store().getText("globalHyl"), tableText("en", "ara"))
        << "as if it had been typed";
    // The table key's number is one less than the button's, and the first key has no number: b1
    // reads ara, b48 reads ara47.
    run.call("RandomButton.b48");
    EXPECT_EQ(run.text("RandomButton.dilekinput"), tableText("en", "ara47"));
}

TEST(Suggestions, AButtonOfTheShownListFillsTheWishAndClosesThePanel) {
    AppRun run;
    openSuggestions(run);
    auto& panel = run.component<RandomButton>();
    // The second button of whichever list was drawn: B2 expects ara1, B26 expects ara25. B1 would
    // not fit the key built below, as its key is plain ara, not ara0.
    int button = panel.Buttonsrandom == 1 ? 2 : 26;
    run.click("Canvas/Blm/Suggestions/List" + std::to_string(panel.Buttonsrandom) + "/B" +
              std::to_string(button));
    EXPECT_EQ(run.text("control.mainInputField"),
              tableText("en", "ara" + std::to_string(button - 1)));
    EXPECT_TRUE(run.shown("control.giris"));
    EXPECT_FALSE(run.shown("control.blm"));
}

TEST(Suggestions, ShowOneListAndBothAboutEquallyOften) {
    AppRun run;
    int shown[3] = {0, 0, 0};
    constexpr int kCreations = 200;
    for (int i = 0; i < kCreations; ++i) {
        openSuggestions(run);
        auto& panel = run.component<RandomButton>();
        ASSERT_TRUE(panel.Buttonsrandom == 1 || panel.Buttonsrandom == 2);
        EXPECT_NE(panel.buttonlist1->activeSelf(), panel.buttonlist2->activeSelf());
        EXPECT_EQ(panel.buttonlist1->activeSelf(), panel.Buttonsrandom == 1);
        ++shown[panel.Buttonsrandom];
    }
    // Multiplying first keeps the integer division exact: 200 * 35 / 100 is 70. A fair draw
    // averages 100 with a deviation of about 7, so falling to 70 by chance is very unlikely.
    EXPECT_GT(shown[1], kCreations * 35 / 100);
    EXPECT_GT(shown[2], kCreations * 35 / 100);
}

TEST(Suggestions, AMissingSuggestionEmptiesTheWish) {
    AppFolder folder;
    Resources real(ZUVO_SOURCE_DIR);
    std::string table = *real.read("content/languages/en.txt");
    auto at = table.find("\nara5=");
    ASSERT_NE(at, std::string::npos);
    // The match starts at the newline before the key, which stays; the erase takes the key's line
    // with its own newline, so the neighbouring entries remain whole lines.
    table.erase(at + 1, table.find('\n', at + 1) - at);
    folder.write("content/languages/en.txt", table);

    AppRun run(folder.path());
    openSuggestions(run);
    // Fills the wish first, so that the empty text after b6 shows it was cleared and not merely
    // never set.
    run.call("RandomButton.b1");
    ASSERT_FALSE(run.text("control.mainInputField").empty());
    run.call("RandomButton.b6");
    EXPECT_EQ(run.text("control.mainInputField"), "");
    EXPECT_TRUE(
        run.logged("There is no key with name: [ara5] in your text files", LogLevel::Error));
}

}  // namespace
}  // namespace zuvo::testing
