// The translation lookup: one live instance across screen loads, a reload of the table at each
// creation, the lookup's error line, and the tables that cannot be loaded.
#include <gtest/gtest.h>

#include "localization/GameMultiLang.h"
#include "support/AppRun.h"
#include "support/TempDir.h"

namespace zuvo::testing {
namespace {

// A screen with the lookup and one translated label.
std::string screenWith(const std::string& key) {
    // The key goes in twice: the label shows the translation as its text, the text field as its
    // placeholder. The label starts as "laid out", so an empty title in a test means the
    // translator wrote an empty text, not that it never ran.
    return R"({"objects": [
        {"name": "GameMultiLang", "components": [{"type": "GameMultiLang"}]},
        {"name": "Canvas", "rect": {"fill": true}, "children": [
            {"name": "Title", "widget": {"type": "label", "text": "laid out"},
             "components": [{"type": "TextTranslator", "fields": {"key": ")" +
           key + R"("}}]},
            {"name": "Field", "widget": {"type": "textfield"},
             "components": [{"type": "RichTextTranslator", "fields": {"key": ")" +
           key + R"("}}]}]}]})";
}

class Lookup : public ::testing::Test {
  protected:
    // Two screens with the same content let a test load a fresh screen by moving from one to the
    // other. The Turkish table has CR LF line ends, so a CR left in a value would make the
    // comparisons with "Merhaba" fail.
    Lookup() {
        dir.write("scenes/screens.json", R"({"screens": ["one", "two"]})");
        dir.write("scenes/one.json", screenWith("hello"));
        dir.write("scenes/two.json", screenWith("hello"));
        dir.write("content/languages/en.txt", "hello=Hello\nbye=Bye\n");
        dir.write("content/languages/tr.txt", "hello=Merhaba\r\nbye=Hoşça kal\r\n");
    }
    AppRun& run() {
        // The app is built at the first call, not in the constructor, so a test can first replace
        // scenes or tables in the folder. Later calls return the same app with its store and
        // screen.
        if (!run_) run_ = std::make_unique<AppRun>(dir.path());
        return *run_;
    }
    // Declared before run_ because members are destroyed in reverse order: the app ends first,
    // then the folder it reads from.
    TempDir dir;

  private:
    std::unique_ptr<AppRun> run_;
};

TEST_F(Lookup, AFirstStartLoadsEnglishAndStoresLanguageNumberZero) {
    run().open("one");
    // The default of -1 tells a stored 0 from a missing number. The language code is not stored,
    // so English comes here from the lookup's own default table.
    EXPECT_EQ(run().store().getInt("_language_index", -1), 0);
    EXPECT_EQ(run().store().find("_language"), nullptr);
    EXPECT_EQ(run().text("Canvas/Title"), "Hello");
    EXPECT_EQ(run().object("Canvas/Field").widgetAs<TextField>()->placeholder, "Hello");
    EXPECT_EQ(run().text("Canvas/Field"), "") << "a field's own text stays the user's";
}

// Each of the three loads creates a lookup from the scene file, but the first one persists and
// stays the Instance. The pointer comparison shows that it is not replaced, and the count over the
// root objects shows that the later copies are gone.
TEST_F(Lookup, KeepsOneLiveInstanceAcrossLoads) {
    run().open("one");
    GameMultiLang* first = GameMultiLang::Instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().persistent());
    run().open("two");
    run().open("one");
    EXPECT_EQ(GameMultiLang::Instance, first);
    int copies = 0;
    run().engine().forEachRoot([&](GameObject& root) {
        if (root.getComponent<GameMultiLang>()) ++copies;
    });
    EXPECT_EQ(copies, 1) << "each later copy destroys its object at the end of its frame";
}

TEST_F(Lookup, EveryScreenLoadReloadsTheStoredChoice) {
    run().open("one");
    // Writing to the store alone does not touch the loaded table. "bye" stays English until "two"
    // is opened, whose lookup reads the stored code again even though the older instance remains
    // in charge.
    run().store().setText("_language", "tr");
    run().store().setInt("_language_index", 1);
    EXPECT_EQ(GameMultiLang::GetTraduction("bye"), "Bye")
        << "nothing reloads before a screen is created";
    run().open("two");
    EXPECT_EQ(run().text("Canvas/Title"), "Merhaba");
    EXPECT_EQ(GameMultiLang::GetTraduction("bye"), "Hoşça kal");
    EXPECT_EQ(run().store().getInt("_language_index"), 1) << "a stored number stays";
}

TEST_F(Lookup, AMissingKeyGivesAnEmptyTextAndTheErrorLine) {
    run().open("one");
    EXPECT_EQ(GameMultiLang::GetTraduction("nope"), "");
    EXPECT_TRUE(
        run().logged("There is no key with name: [nope] in your text files", LogLevel::Error));
    EXPECT_EQ(GameMultiLang::GetTraduction(" hello"), "") << "a space makes another key";
}

// With no stored language the component's defaultLang field decides. The scene must be rewritten
// before the first run(), which builds the app.
TEST_F(Lookup, TheDefaultTableIsConfigurable) {
    dir.write("scenes/one.json",
              R"({"objects": [{"name": "GameMultiLang", "components": [{"type": "GameMultiLang",
                  "fields": {"defaultLang": "tr"}}]}]})");
    run().open("one");
    EXPECT_EQ(GameMultiLang::GetTraduction("hello"), "Merhaba");
}

struct BrokenTable {
    const char* what;
    std::string table;     // stored "_language"
    std::string contents;  // written as that table, unless empty
    std::string errorLine;
};

class Broken : public Lookup, public ::testing::WithParamInterface<BrokenTable> {};

// The table is written and its code stored before the screen opens, since the load happens as the
// lookup is created. A failed load does not fall back to English: the table is empty, so the
// label's key is missing too and a second error line follows.
TEST_P(Broken, LeaveTheTableEmptyWithAnErrorLine) {
    const BrokenTable& b = GetParam();
    if (!b.contents.empty()) dir.write("content/languages/" + b.table + ".txt", b.contents);
    run().store().setText("_language", b.table);
    run().open("one");
    EXPECT_TRUE(run().logged(b.errorLine, LogLevel::Error)) << b.what;
    EXPECT_TRUE(GameMultiLang::Fields.empty());
    EXPECT_EQ(run().text("Canvas/Title"), "");
    EXPECT_TRUE(
        run().logged("There is no key with name: [hello] in your text files", LogLevel::Error));
}

// The byte case passes its length, 8: six characters of "hello=" and two bytes that cannot occur
// in UTF-8. In the other two cases the empty contents mean that no file is written.
INSTANTIATE_TEST_SUITE_P(
    Lookup, Broken,
    ::testing::Values(BrokenTable{"missing", "xx", "", "Language table not found: Languages/xx"},
                      BrokenTable{"outside the folder", "../../scenes/one", "",
                                  "Language table not found: Languages/../../scenes/one"},
                      BrokenTable{"not text", "bin", std::string("hello=\xff\xfe", 8),
                                  "Language table is not text: Languages/bin"}));

// Reading stops at the second "bye", so the first value stays and "hello", which comes after it,
// is never loaded. That is why the title is empty although its key is in the file.
TEST_F(Lookup, ADuplicateKeyKeepsWhatCameBefore) {
    dir.write("content/languages/en.txt", "bye=Bye\nbye=Again\nhello=Hello\n");
    run().open("one");
    EXPECT_EQ(GameMultiLang::GetTraduction("bye"), "Bye");
    EXPECT_EQ(run().text("Canvas/Title"), "");
    // Only the start of the line is compared, so the wording after the key may change without
    // breaking this test.
    bool reported = false;
    for (const auto& line : log().lines())
        reported |=
            line.level == LogLevel::Error && line.text.starts_with("Languages/en: the key [bye]");
    EXPECT_TRUE(reported);
}

// The lookup that failed on "xx" lives on into the second screen. Its empty table must not stick:
// creating "two" loads the table named in the store at that moment.
TEST_F(Lookup, ALaterGoodLoadRecovers) {
    run().store().setText("_language", "xx");
    run().open("one");
    ASSERT_TRUE(GameMultiLang::Fields.empty());
    run().store().setText("_language", "en");
    run().open("two");
    EXPECT_EQ(run().text("Canvas/Title"), "Hello");
}

}  // namespace
}  // namespace zuvo::testing
