// The sign and gender choosers of the profile section.
#include <gtest/gtest.h>

#include "localization/Keys.h"
#include "shell/ProfileChoosers.h"
#include "support/AppRun.h"
#include "support/TableText.h"

namespace zuvo::testing {
namespace {

class Choosers : public ::testing::Test {
  protected:
    // Tests store a sign, gender or language before calling this, because the choosers take them
    // over when they are created.
    void openProfile() {
        run.openMenu();
        run.click("Canvas/Giris/ProfileCard");
        run.frames(1);
    }
    // Both accessors look the component up in the current screen, so they can be used only once
    // openProfile has loaded it.
    Dropdown& signs() { return *run.component<BurcDrop_>().burcdrop; }
    Dropdown& genders() { return *run.component<CinsDrop_>().cinsdrop; }
    AppRun run;
};

TEST_F(Choosers, OpenOnTheFirstOptionsWithNothingStored) {
    openProfile();
    ASSERT_EQ(signs().options.size(), 12u);
    for (std::size_t i = 0; i < keys::kSigns.size(); ++i)
        EXPECT_EQ(signs().options[i], tableText("en", keys::kSigns[i]));
    EXPECT_EQ(signs().value(), 0);
    // The fallback of -1 tells a stored 0 from a missing key: merely opening the chooser writes
    // its index to the store.
    EXPECT_EQ(run.store().getInt("burcsayi", -1), 0);
    ASSERT_EQ(genders().options.size(), 2u);
    EXPECT_EQ(genders().options[1], tableText("en", "kadin"));
    EXPECT_EQ(run.store().getInt("cinssayi", -1), 0);
}

TEST_F(Choosers, OpenOnTheStoredSignAndStoreANewChoice) {
    run.store().setInt("burcsayi", 6);
    openProfile();
    EXPECT_EQ(run.text("BurcDrop_.burcdrop"), tableText("en", "aslan"));
    EXPECT_EQ(run.store().getInt("burcsayi"), 6);
    run.select("BurcDrop_.burcdrop", 11);
    EXPECT_EQ(run.store().getInt("burcsayi"), 11);
    run.select("CinsDrop_.cinsdrop", 1);
    EXPECT_EQ(run.store().getInt("cinssayi"), 1);
    run.frames(1);
    EXPECT_TRUE(run.object("control.cinsk").activeSelf())
        << "the profile card follows the gender on every frame";
}

TEST_F(Choosers, RefuseIndicesThatNameNoOption) {
    run.store().setInt("burcsayi", 3);
    run.store().setInt("cinssayi", 1);
    openProfile();
    auto& sign = run.component<BurcDrop_>();
    auto& gender = run.component<CinsDrop_>();
    // Twelve options give the indices 0 to 11, so 12 is one past the end and -1 one before the
    // start. The handler is called directly, as the dropdown itself is not involved.
    for (int bad : {12, -1}) {
        sign.Dropdown_IndexChangeed(bad);
        EXPECT_EQ(sign.burcsayi, 3) << bad;
    }
    gender.Dropdown_IndexChangeed(2);
    EXPECT_EQ(gender.cinssayi, 1);
    // A frame is run so that a refused index, had it been kept anywhere, would reach the store or
    // the dropdown.
    run.frames(1);
    EXPECT_EQ(run.store().getInt("burcsayi"), 3);
    EXPECT_EQ(signs().value(), 3);
}

TEST_F(Choosers, ASelectionThatMissesTheHandlerIsUndone) {
    openProfile();
    // This changes the dropdown without calling the handler, so the component still holds 0 and
    // puts it back in the next frame.
    signs().setValueWithoutNotify(5);
    run.frames(1);
    EXPECT_EQ(signs().value(), 0);
    EXPECT_EQ(run.store().getInt("burcsayi"), 0);
}

TEST_F(Choosers, FollowTheLanguageOnTheirNextCreationAndKeepTheIndices) {
    run.store().setInt("burcsayi", 6);
    run.store().setText("_language", "tr");
    run.store().setInt("_language_index", 1);
    openProfile();
    // Index 6 names the same sign in both languages; only its text comes from the other table.
    EXPECT_EQ(run.text("BurcDrop_.burcdrop"), tableText("tr", "aslan"));
    EXPECT_EQ(genders().options[0], tableText("tr", "erkek"));
    EXPECT_EQ(run.store().getInt("burcsayi"), 6);
}

}  // namespace
}  // namespace zuvo::testing
