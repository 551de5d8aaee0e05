// The design events of the app, row by row: for each, the screen action that sends it, run by
// the real executable in a data folder of its own, and the name and value read back from the
// analytics file it wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace zuvo {
namespace {

struct Row {
    const char* name;            // the event
    std::optional<float> value;  // nothing: sent without a value
    const char* state;           // the store before the main menu opens
    const char* action;          // what the user does on it
};

// Every row opens the main menu of a returning user whose check-in is done today (so that
// the daily reward leaves the continues alone) with the row's state, then acts.
std::string scenarioOf(const std::string& state, const std::string& action) {
    return "pref ilkk int 1\npref PlayDateOld text 2026-12-24\n" + state +
           "load baslangıc\nframes 1\n" + action;
}

// The buttons a user presses: a wish and the menu's continue, then the game list's portals or
// the paid continues; the wallet and its buttons.
#define CONTINUE                                                                      \
    "type Canvas/Giris/WishPanel/Wish \"new job\"\nframes 1\nclick Canvas/Giris/OK\n" \
    "click Canvas/Blm/Flow/Girisobj/Girispanel/Continue\n"
#define PAY "click Canvas/Blm/Flow/Girisobj/Dbittitext/"
#define WALLET "click Canvas/TopBar/WalletChip\nclick Canvas/Blm/Wallet/"

const Row kRows[] = {
    {"BURCLAR", 7, "pref burcsayi int 7\n", ""},
    {"ASK PANEL", 14, "pref devamsayi int 1\npref elmassayi int 14\n",
     CONTINUE "click Canvas/Blm/Flow/Scrool/Love\n"},
    {"BILGI PANEL", 14, "pref devamsayi int 1\npref elmassayi int 14\n",
     CONTINUE "click Canvas/Blm/Flow/Scrool/Quiz\n"},
    {"COZUM PANEL", 14, "pref devamsayi int 1\npref elmassayi int 14\n",
     CONTINUE "click Canvas/Blm/Flow/Scrool/Puzzle\n"},
    {"SANS PANEL", 14, "pref devamsayi int 1\npref elmassayi int 14\n",
     CONTINUE "click Canvas/Blm/Flow/Scrool/Luck\n"},
    {"Click Continue", 7, "pref devamsayi int 1\npref elmassayi int 7\n", CONTINUE},
    {"Wish : new job", std::nullopt, "pref devamsayi int 1\n", CONTINUE},
    {"Click Continue - Not Enought DT", 3, "pref devamsayi int 0\npref elmassayi int 3\n",
     CONTINUE},
    {"Click Continue Gold", 150, "pref devamsayi int 0\npref altinsayi int 250\n",
     CONTINUE PAY "PayGold\n"},
    {"Click Continue Gold - Not Enought Gold", 99, "pref devamsayi int 0\npref altinsayi int 99\n",
     CONTINUE PAY "PayGold\n"},
    {"Click Continue DT", 2, "pref devamsayi int 0\npref elmassayi int 12\n",
     CONTINUE PAY "PayDiamonds\n"},
    {"Click Continue DT - Not Enought DT", 9, "pref devamsayi int 0\npref elmassayi int 9\n",
     CONTINUE PAY "PayDiamonds\n"},
    {"Takip Et Kazan", 80, "pref altinsayi int 30\n", WALLET "Follow\n"},
    {"Zuvo Rate", 80, "pref altinsayi int 30\n", WALLET "Rate\n"},
    // The watch button's video pays the watch reward, and its event, at its end.
    {"izle kazan", 50, "pref altinsayi int 30\n", "wait 1.1\n" WALLET "Watch\nwait 5.1\n"},
    {"instagram", 45, "pref altinsayi int 45\n", WALLET "Instagram\n"},
    {"facebook", 45, "pref altinsayi int 45\n", WALLET "Social\n"},
    {"Gunluk Burc Tıklandı", 14, "pref elmassayi int 14\n",
     "click Canvas/Giris/DailyRow/Horoscope\n"},
    {"Kader Carkı Tıklandı", 14, "pref elmassayi int 14\n", "click Canvas/Giris/DailyRow/Wheel\n"},
    {"Melek Kartı Tıklandı", 14, "pref elmassayi int 14\n", "click Canvas/Giris/DailyRow/Angels\n"},
};

// The games' finishes: the roads of the scenarios folder, which play each game from a cold
// start to its reading.
struct Road {
    const char* name;
    float value;
    const char* file;
};
const Road kRoads[] = {
    {"ASK - COMPLETE", 0, "love_road.zuvo"},
    {"BILGI - COMPLETE", 0, "quiz_road.zuvo"},
    {"COZUM - COMPLETE", 0, "puzzle_road.zuvo"},
};

// One round of the slot machine from its screen to the OK of its reading, with two continues
// (the round spends one) and the slot counter before it.
std::string slotMachineRound(int tmm) {
    return "seed 20240601\npref ilkk int 1\npref devamsayi int 2\npref tmm int " +
           std::to_string(tmm) +
           "\nload sans\nframes 1\nclick Canvas/Intro/Start\n"
           "click GameControl\nwait 9.5\nclick GameControl\nwait 9.5\nclick GameControl\n"
           "wait 11.1\nclick GameControl.Devam\nclick GameControl.AnalizBtn\nwait 10\n"
           "advert close\nclick GameControl.tamambuton\nframes 1\n";
}

struct Event {
    std::string name;
    std::optional<float> value;
};

// Runs a scenario file in a fresh data folder, with the built-in time service standing at one
// moment (so the daily check-in decides alike on every day the tests run) and the given
// settings; the events of its analytics file.
std::vector<Event> eventsOf(const std::string& scenario, const testing::TempDir& folder,
                            nlohmann::json settings = nlohmann::json::object()) {
    settings["timeserver.fixed"] = "2026-12-24 10:00:00";
    folder.write("settings.json", settings.dump());
    std::string command = std::string(ZUVO_EXECUTABLE) + " --data-dir '" + folder.path() +
                          "' script '" + scenario + "' > '" + folder.file("out.txt") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << scenario;
    std::vector<Event> events;
    std::ifstream in(folder.file("analytics.jsonl"));
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object() || j.value("event", "") != "design") continue;
        Event e{j.value("name", ""), std::nullopt};
        if (j.contains("value")) e.value = j["value"].get<float>();
        events.push_back(e);
    }
    return events;
}

bool anySent(const std::vector<Event>& events, const std::string& name) {
    for (const auto& e : events)
        if (e.name == name) return true;
    return false;
}

void expectSent(const std::vector<Event>& events, const std::string& name,
                std::optional<float> value) {
    const Event* last = nullptr;
    for (const auto& e : events)
        if (e.name == name) last = &e;
    ASSERT_TRUE(last) << name << " was not sent";
    EXPECT_EQ(last->value, value) << name;
}

TEST(DesignEvents, EachRowIsSentByItsScreenActionWithItsValue) {
    for (const Row& row : kRows) {
        testing::TempDir folder;
        folder.write("row.zuvo", scenarioOf(row.state, row.action));
        expectSent(eventsOf(folder.file("row.zuvo"), folder), row.name, row.value);
    }
}

// The maker's website is named after its address, which is a setting.
TEST(DesignEvents, TheMakersWebsiteIsNamedAfterItsAddress) {
    testing::TempDir folder;

    folder.write("row.zuvo", scenarioOf("pref altinsayi int 45\n", WALLET "Site\n"));
    expectSent(
        eventsOf(folder.file("row.zuvo"), folder, {{"pages.site", "https://example.org/zuvo"}}),
        "https://example.org/zuvo", 45);
}

TEST(DesignEvents, EveryFinishedGameSendsItsCompleteEventWithTheContinueCount) {
    for (const Road& road : kRoads) {
        testing::TempDir folder;
        expectSent(eventsOf(std::string(ZUVO_SOURCE_DIR) + "/tests/scenarios/" + road.file, folder),
                   road.name, road.value);
    }
}

// The battle, the daily check-in, the rewarded videos and the adverts send nothing of their
// own: their roads send only the main menu's events on the way to them.
TEST(DesignEvents, TheBattleTheCheckInTheVideosAndTheAdvertsSendNone) {
    for (const char* road : {"battle_win.zuvo", "adverts.zuvo"}) {
        testing::TempDir folder;
        auto events = eventsOf(std::string(ZUVO_SOURCE_DIR) + "/tests/scenarios/" + road, folder);
        EXPECT_FALSE(events.empty()) << road;
        for (const auto& e : events)
            EXPECT_TRUE(e.name == "BURCLAR" || e.name == "Click Continue" ||
                        e.name.starts_with("Wish : "))
                << road << " sent " << e.name;
    }
}

// Only a result that fills the last slot counts as the slot machine's completion.
TEST(DesignEvents, TheSlotMachineIsCompleteOnlyWhenItsResultFillsTheLastSlot) {
    struct Case {
        int tmm;  // the slot counter before the round; the round fills the next slot
        bool sent;
    };
    for (Case c : {Case{5, true}, Case{0, false}, Case{4, false}, Case{6, false}}) {
        testing::TempDir folder;
        folder.write("round.zuvo", slotMachineRound(c.tmm));
        auto events = eventsOf(folder.file("round.zuvo"), folder);
        EXPECT_EQ(anySent(events, "SANS - COMPLETE"), c.sent) << "slot counter " << c.tmm;
        if (c.sent) expectSent(events, "SANS - COMPLETE", 1);
    }
}

}  // namespace
}  // namespace zuvo
