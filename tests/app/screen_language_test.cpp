// Every screen in each language shows no text of the other language: each screen is opened
// from the main menu with the connection lost (so that the connectivity panel has spoken), and
// every text its widgets hold, shown or set by code in a hidden panel, is read. A text fails when
// it is, or begins with, a text of the other language's table that its own table does not
// have; an English screen also fails on the letters only Turkish has, a Turkish one on the
// commonest English words. Log lines are not screen texts and keep their words.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "localization/LanguageTable.h"
#include "localization/TextTranslator.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ScreenList.h"
#include "platform/services/Reachability.h"
#include "platform/widgets/Widgets.h"
#include "shell/Connectivity.h"
#include "support/AppRun.h"

namespace zuvo {
namespace {

std::set<std::string> tableValues(const char* table) {
    std::ifstream in(std::string(ZUVO_SOURCE_DIR) + "/content/languages/" + table + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    LanguageFields fields;
    EXPECT_EQ(readLanguageTable(text.str(), fields), "") << table;
    std::set<std::string> values;
    for (const auto& [key, value] : fields) values.insert(value);
    return values;
}

struct Language {
    const char* table;
    int index;
    const char* other;
    const char* wish;
    const char* obstacle;
    // What only the other language writes.
    std::regex foreign;
};

// Which text of `texts` the widget text `shown` is or begins with, if any.
std::string foreignLead(const std::string& shown, const std::set<std::string>& texts) {
    for (const std::string& t : texts) {
        if (t.size() < 4) continue;
        if (shown == t || (t.back() == ' ' && shown.starts_with(t))) return t;
    }
    return {};
}

TEST(ScreenLanguage, NoScreenShowsTextOfTheOtherLanguage) {
    const Language languages[] = {
        {"en", 0, "tr", "a new job", "fear", std::regex("ş|ğ|ı|İ|Ş|Ğ")},
        {"tr", 1, "en", "yeni bir iş", "korku",
         std::regex("\\b(the|The|you|You|your|Your|and|of|is)\\b")},
    };
    const auto screens = readScreenList(Resources(ZUVO_SOURCE_DIR));
    ASSERT_FALSE(screens.empty());
    for (const Language& language : languages) {
        const std::set<std::string> own = tableValues(language.table);
        std::set<std::string> otherOnly;
        for (const std::string& v : tableValues(language.other))
            if (!own.contains(v)) otherOnly.insert(v);
        for (const std::string& screen : screens) {
            SCOPED_TRACE(std::string(language.table) + ": " + screen);
            testing::AppRun run;
            run.store().set(pref::language, std::string(language.table));
            run.store().set(pref::languageIndex, language.index);
            run.store().set(pref::name, std::string("Ada"));
            run.openMenu();
            run.type("control.mainInputField", language.wish);
            run.type("control.mainInputField2", language.obstacle);
            run.services().reachability.set = Reach::None;
            if (screen != screens::kMainMenu) run.open(screen);
            run.wait(InternetConnection::kCheckSeconds + 0.1f);
            int texts = 0;
            for (const auto& root : run.harness().engine().scene()->roots) {
                forEachObject(*root, [&](GameObject& o) {
                    // A hidden translated widget takes its text when it is first shown.
                    if (!o.activeInHierarchy() && (o.getComponent<TextTranslator>() ||
                                                   o.getComponent<RichTextTranslator>()))
                        return;
                    const Widget* w = o.widget();
                    const std::string* shown = w ? w->shownText() : nullptr;
                    if (!shown || shown->empty()) return;
                    ++texts;
                    if (own.contains(*shown)) return;
                    const std::string lead = foreignLead(*shown, otherOnly);
                    EXPECT_EQ(lead, "") << o.path() << " shows \"" << *shown << "\"";
                    if (lead.empty()) {
                        EXPECT_FALSE(std::regex_search(*shown, language.foreign))
                            << o.path() << " shows \"" << *shown << "\"";
                    }
                });
            }
            EXPECT_GT(texts, 0) << "no text was read";
        }
    }
}

}  // namespace
}  // namespace zuvo
