// The name entry of the battle (which the love test carries too): the key "ask" follows the
// field a frame behind, the OK button needs two characters, the field's limit is the length of
// the scene's text, and the back key and the exit button leave for the main menu.
#include <gtest/gtest.h>

#include "games/battle/SavasController.h"
#include "support/AppFolder.h"
#include "support/AppRun.h"

namespace zuvo::testing {
namespace {

// A screen with the entry alone, its limit given by `playerName`.
class NameEntry : public ::testing::Test {
  protected:
    // Writes a scene whose SavasController finds its field, button and labels by path, then opens
    // it. playerName is spliced into the JSON as it stands, so a quote or backslash in it would
    // break the scene.
    explicit NameEntry(const std::string& playerName = "") {
        folder_.write("scenes/name_entry.json", R"({"objects": [
          {"name": "Engel", "widget": {"type": "text3d", "text": ""}},
          {"name": "Canvas", "rect": {"fill": true}, "children": [
            {"name": "Name", "rect": {"size": [400, 80]}, "widget": {"type": "textfield"}},
            {"name": "Shown", "rect": {"size": [400, 80]}, "widget": {"type": "label"}},
            {"name": "OK", "rect": {"size": [200, 80]},
             "widget": {"type": "button", "text": "OK", "onClick": [{"call": "SavasController.cikis"}]}}
          ],
           "components": [{"type": "SavasController", "fields": {
             "mainInputField": "Canvas/Name", "tmmbtn": "Canvas/OK", "glbtextEngel": "Engel",
             "isimtxt": "Canvas/Shown", "playerName": ")" +
                                                    playerName + R"("}}]}
        ]})");
        run_ = std::make_unique<AppRun>(folder_.path());
        // Seeded before the scene opens, so that an empty "ask" afterwards proves the first frame
        // wrote the empty text instead of leaving the key alone.
        run_->store().setText("ask", "a name from an earlier visit");
        run_->open("name_entry");
    }
    AppRun& run() { return *run_; }
    std::string stored() { return run().store().getText("ask"); }

  private:
    // Declared before run_, so it is destroyed after it and the folder outlives the app that was
    // opened on it.
    AppFolder folder_;
    std::unique_ptr<AppRun> run_;
};

TEST_F(NameEntry, StoresTheTextOfTheFrameBefore) {
    EXPECT_EQ(stored(), "") << "the first frame stores the empty text it starts with";
    run().type("Canvas/Name", "Deniz");
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(run().text("Canvas/Shown"), "Deniz");
    EXPECT_EQ(run().text("Engel"), "Deniz");
    run().frames(1);
    EXPECT_EQ(stored(), "Deniz");
    // setText runs no frame of its own. The next frame still stores the "Deniz" it read before,
    // and the one after that stores the empty text.
    run().object("Canvas/Name").widgetAs<TextField>()->setText("");
    run().frames(1);
    EXPECT_EQ(stored(), "Deniz");
    run().frames(1);
    EXPECT_EQ(stored(), "");
}

// "Ç" takes two bytes in UTF-8 and must still count as one character, so a check on the byte
// length would fail here.
TEST_F(NameEntry, OffersOkFromTwoCharacters) {
    struct Case {
        const char* name;
        bool ok;
    };
    for (const Case& c : {Case{"", false}, Case{"D", false}, Case{"Ç", false}, Case{"De", true},
                          Case{"Çi", true}, Case{"Deniz", true}}) {
        SCOPED_TRACE(c.name);
        run().object("Canvas/Name").widgetAs<TextField>()->setText(c.name);
        run().frames(1);
        EXPECT_EQ(run().shown("SavasController.tmmbtn"), c.ok);
    }
}

TEST_F(NameEntry, EmptyTextLeavesTheFieldUnlimited) {
    run().type("Canvas/Name", "Bartholomew Alexander");
    EXPECT_EQ(run().text("Canvas/Name"), "Bartholomew Alexander");
}

// TEST_F builds its fixture without arguments, so another playerName needs a subclass that passes
// it on.
class LimitedNameEntry : public NameEntry {
  protected:
    LimitedNameEntry() : NameEntry("Ayşegül") {}
};

// "Ayşegül" has 7 characters in 9 bytes. A limit taken in bytes and applied to characters would
// let "Gülşenayd" through.
TEST_F(LimitedNameEntry, LimitIsTheTextsLengthInCharacters) {
    run().type("Canvas/Name", "Gülşenaydan");
    EXPECT_EQ(run().text("Canvas/Name"), "Gülşena");
}

TEST_F(NameEntry, BackKeyLeavesForTheMainMenu) {
    run().type("Canvas/Name", "Deniz");
    run().back();
    EXPECT_EQ(run().screen(), screens::kMainMenu);
    EXPECT_EQ(stored(), "Deniz") << "the frame of the back key stores the name as usual";
}

// The name comes first because the button shows only from two characters. Its click reaches cikis
// through the scene's onClick.
TEST_F(NameEntry, ExitButtonLeavesForTheMainMenu) {
    run().type("Canvas/Name", "Deniz");
    run().click("SavasController.tmmbtn");
    EXPECT_EQ(run().screen(), screens::kMainMenu);
}

}  // namespace
}  // namespace zuvo::testing
