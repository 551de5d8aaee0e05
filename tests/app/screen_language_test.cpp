// Every screen in each language shows no text of the other language: each screen is opened
// from the main menu, with all six wish slots in use, and so are the menu's sections and daily
// panels with their notices, the game list, and each game a step in (its questions, a pull, a
// taunt); then the connection is lost (so that the connectivity panel has spoken), and every
// text the widgets hold, shown or set by code in a hidden panel, is read. A text fails when
// it is, or begins with, a text of the other language's table that its own table does not
// have; an English screen also fails on the letters only Turkish has, a Turkish one on the
// commonest English words. Log lines are not screen texts and keep their words.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "localization/LanguageTable.h"
#include "localization/TextTranslator.h"
#include "names/SlotKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ScreenList.h"
#include "platform/services/Reachability.h"
#include "platform/widgets/Widgets.h"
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

// A screen and the steps that bring up what code writes only then: a click on a target, or
// a text typed into it.
struct Step {
    Step(const char* clicked) : target(clicked) {}
    static Step type(const char* into, const char* text) {
        Step step(into);
        step.typed = text;
        return step;
    }
    std::string target;
    std::string typed;
};
struct View {
    std::string screen;
    std::vector<Step> steps;
    float wait = 0;
};

std::vector<View> views(const std::vector<std::string>& screens) {
    std::vector<View> out;
    for (const std::string& screen : screens) out.push_back({screen, {}});
    const std::string menu = screens::kMainMenu;
    const std::vector<View> steps = {
        {menu, {"Canvas/TopBar/Ayar"}},
        {menu, {"Canvas/TopBar/WalletChip", "Canvas/Blm/Wallet/Watch"}},
        {menu, {"Canvas/Giris/ProfileCard"}},
        {menu, {"Canvas/Giris/Ideas"}},
        {menu, {"control.dileksil", "Canvas/Giris/Saved/Row1"}},
        {menu, {"Canvas/Giris/DailyRow/Gift"}},
        {menu, {"Canvas/Giris/DailyRow/Horoscope", "Canvas/Blm/Horoscope/Cover/Unlock/Video"}},
        {menu, {"Canvas/Giris/DailyRow/Horoscope", "Canvas/Blm/Horoscope/Cover/Unlock/Diamonds"}},
        {menu, {"Canvas/Giris/DailyRow/Wheel", "Canvas/Blm/Wheel/Entry/Video"}},
        {menu,
         {"Canvas/Giris/DailyRow/Wheel", "Canvas/Blm/Wheel/Entry/Diamonds",
          "Canvas/Blm/Wheel/Play/Spin"},
         20},
        {menu, {"Canvas/Giris/DailyRow/Angels", "Canvas/Blm/Angels/Unlock/Video"}},
        {menu,
         {"Canvas/Giris/DailyRow/Angels", "Canvas/Blm/Angels/Unlock/Diamonds",
          "Canvas/Blm/Angels/Deck/Draw"}},
        {menu, {"control.tmmbtn", "Canvas/Blm/Flow/Girisobj/Girispanel/Continue"}},
        {screens::kLove,
         {Step::type("Canvas/NamePanel/Name", "Deniz"), "Ask.DevamBtn", "Canvas/Questions/Answers/Yes"}},
        {screens::kQuiz, {"Canvas/Intro/Start", "Canvas/Game/OptionA"}},
        {screens::kPuzzle, {"Canvas/Intro/Start"}, 1},
        {screens::kSlots, {"Canvas/Intro/Start", "GameControl"}, 9.5f},
        {screens::kBattle, {"Canvas/Intro/Start"}, 8.5f},
    };
    out.insert(out.end(), steps.begin(), steps.end());
    return out;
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
        for (const View& view : views(screens)) {
            std::string steps;
            for (const Step& step : view.steps) steps += ", " + step.target;
            SCOPED_TRACE(std::string(language.table) + ": " + view.screen + steps);
            testing::AppRun run;
            run.store().set(pref::language, std::string(language.table));
            run.store().set(pref::languageIndex, language.index);
            run.store().set(pref::name, std::string("Ada"));
            run.store().set(pref::elmassayi, 30);
            for (int n = 1; n <= wishslots::kSlotCount; ++n)
                run.store().setText(wishslots::kWish.key(n), language.wish);
            run.store().set(pref::tmm, wishslots::kSlotCount);
            run.openMenu();
            run.type("control.mainInputField", language.wish);
            run.type("control.mainInputField2", language.obstacle);
            run.frames(1);
            if (view.screen != screens::kMainMenu) run.open(view.screen);
            for (const Step& step : view.steps) {
                if (step.typed.empty())
                    run.click(step.target);
                else
                    run.type(step.target, step.typed);
                run.frames(1);  // what the step shows or hides settles in the next frame
            }
            if (view.wait > 0) run.wait(view.wait);
            run.loseConnection();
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
