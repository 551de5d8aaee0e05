// The daily features on the real main menu, against time services started by the tests.
#include <gtest/gtest.h>

#include <set>

#include "daily/KaderCark.h"
#include "daily/MelekKarti.h"
#include "daily/RowKdr.h"
#include "daily/TimeManager.h"
#include "games/slots/GameControl.h"
#include "games/slots/Row.h"
#include "support/AppFolder.h"
#include "support/AppRun.h"
#include "support/LoopbackServer.h"
#include "timeserver/TimeServer.h"

#include <fstream>

namespace zuvo::testing {
namespace {

// A time service standing still at `moment`, and the settings that point the app at it.
struct FixedTime {
    // The moment is parsed once and handed over as a fixed time, so later requests in a test get
    // the same answer. EXPECT is used because GoogleTest's ASSERT macros return from the function,
    // which a constructor does not allow.
    explicit FixedTime(const std::string& moment) {
        TimeServerOptions o;
        o.fixed = parseMoment(moment);
        std::string error;
        server = TimeServer::start(o, error);
        EXPECT_TRUE(server) << error;
    }
    // Builds a JSON object that points the app's three time addresses at this one server. The
    // refill address feeds the countdown; the probe and date addresses feed the check-in.
    [[nodiscard]] std::string settings() const {
        const std::string base = "http://" + server->hostAndPort();
        return R"({"time.refillUrl": ")" + base + R"(/time", "time.dateUrl": ")" + base +
               R"(/datetime", "time.probeUrl": ")" + base + R"(/probe"})";
    }
    // Owns the running server. Tests declare the FixedTime before the AppRun, so the app is
    // destroyed first and its addresses stay valid for its whole life.
    std::unique_ptr<TimeServer> server;
};

const char* kRefillButton = "Canvas/Giris/DailyRow/Refill";
const char* kRefillLabel = "Canvas/Giris/DailyRow/Refill/Time";
const char* kRefillCaption = "Canvas/Giris/DailyRow/Refill/Caption";

// ---- the refill countdown, in a 09:00:00 to 21:00:00 window -----------------------------------

struct CountdownCase {
    const char* now;
    bool interactable;
    const char* label;      // after the first frames
    float secondsToRefill;  // 0: never on this visit
    int language = 0;       // the label is in the user's language
    bool caption = false;   // the bare countdown has its caption over it
};

TEST(RefillCountdown, CountsToTheNextEdgeOfTheWindowAndRefillsToThree) {
    const CountdownCase cases[] = {
        {"2026-12-24 08:30:00", false, "New wishes in: 00:29:59", 1800},
        {"2026-12-24 20:59:50", true, "00:00:09", 10, 0, true},
        {"2026-12-24 09:00:00", true, "11:59:59", 12 * 3600, 0, true},
        {"2026-12-24 21:00:00", true, "", 1},  // a countdown of nothing: the refill comes at once
        {"2026-12-24 21:30:00", false, "Your wishes are loading...", 0},
        {"2026-12-24 08:30:00", false, "Yeni dileklere : 00:29:59", 1800, 1},
        {"2026-12-24 21:30:00", false, "Dileklerin yükleniyor...", 0, 1},
        {"2026-12-24 20:15:00", true, "00:44:59", 2700, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.now) + ", language " + std::to_string(c.language));
        FixedTime time(c.now);
        AppRun run(ZUVO_SOURCE_DIR, time.settings());
        run.store().set(pref::languageIndex, c.language);
        run.store().set(pref::language, std::string(c.language == 1 ? "tr" : "en"));
        run.store().set(pref::PlayDateOld, "2026-12-24");  // today's check-in is done
        run.store().set(pref::devamsayi, 7);               // more than a refill gives
        run.openMenu();
        run.frames(3);  // the fetch, its answer, the first counting frame
        if (c.label[0]) {
            EXPECT_EQ(run.text(kRefillLabel), c.label);
            EXPECT_EQ(run.shown(kRefillCaption), c.caption);
        }
        if (c.caption) {
            EXPECT_EQ(run.text(kRefillCaption),
                      c.language == 1 ? "Yeni dileklere : " : "New wishes in: ");
        }
        auto* button = run.object(kRefillButton).widgetAs<Button>();
        if (c.secondsToRefill != 1) {
            EXPECT_EQ(button->interactable, c.interactable);
        }
        run.harness().dt = 0.5f;
        run.wait(c.secondsToRefill > 0 ? c.secondsToRefill + 1 : 60);
        if (c.secondsToRefill > 0) {
            EXPECT_EQ(run.store().get(pref::devamsayi), 3);
            EXPECT_TRUE(
                run.logged("==> Validating time to make sure no speed hack!", LogLevel::Info));
        } else {
            EXPECT_EQ(run.store().get(pref::devamsayi), 7);
            EXPECT_EQ(run.text(kRefillLabel), c.label);
        }
    }
}

// A refill must not reuse the old answer: the log has to show another fetch, and the label has to
// be counting again.
TEST(RefillCountdown, AfterARefillTheNextCountdownComesFromAFreshFetch) {
    // Two seconds before the closing edge, so the countdown runs out inside the three-second wait.
    FixedTime time("2026-12-24 20:59:58");
    AppRun run(ZUVO_SOURCE_DIR, time.settings());
    run.openMenu();
    run.harness().dt = 0.25f;
    run.wait(3);
    // The service's clock stands still, so the fresh answer starts the same countdown again.
    EXPECT_GE(run.timesLogged("==> Zaman Kontrol Ediliyor..", LogLevel::Info), 2);
    EXPECT_GE(run.timesLogged("==> step 2. Got the info from internet!", LogLevel::Info), 3);
    // Only the hours and minutes are compared, because the seconds shown depend on the frame at
    // which the wait ends.
    EXPECT_EQ(run.text(kRefillLabel).substr(0, 6), "00:00:");
}

// Three ways for a fetch to fail: no separator, a separator followed by an unreadable time, and no
// connection. In each the label keeps its first text and an error is logged.
TEST(RefillCountdown, AnswersItCannotUseKeepTheWaitingLabel) {
    LoopbackServer s;
    s.server.Get("/noslash",
                 [](auto&, auto& res) { res.set_content("2026-12-24 10:00:00", "text/plain"); });
    // This answer has the slash, so it gets past the split into date and time and fails only when
    // "ten o'clock" is read as a time.
    s.server.Get("/badtime",
                 [](auto&, auto& res) { res.set_content("2026-12-24/ten o'clock", "text/plain"); });
    s.run();
    struct Case {
        std::string url;
        // The start of the expected log line, not the whole of it, so the app may add details
        // after it.
        const char* error;
    } cases[] = {
        {s.url("/noslash"),
         "==> The time service's answer has no \"/\" between a date and a time: 2026-12-24 "
         "10:00:00"},
        {s.url("/badtime"), "==> The time service's time is not a time of day: \"ten o'clock\""},
        {refusedUrl(), "==> The time service did not answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Only the refill address is replaced, since these cases concern the countdown alone.
        AppRun run(ZUVO_SOURCE_DIR, R"({"time.refillUrl": ")" + c.url + R"("})");
        run.openMenu();
        run.frames(5);
        EXPECT_EQ(run.text(kRefillLabel), "...");
        const auto& lines = log().lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
            // rfind with position 0 can match only at the start of the text, which makes it a
            // prefix test. The three prefixes differ, so one case's line cannot satisfy another.
            return l.level == LogLevel::Error && l.text.rfind(c.error, 0) == 0;
        }));
    }
}

// The window is checked before any request is made: with a start time that cannot be read, the
// error is logged and the line that announces a fetch never appears.
TEST(RefillCountdown, AWindowThatIsNotATimeStopsBeforeTheFetch) {
    AppFolder folder;
    std::ifstream in(folder.path() + "/scenes/parts/daily_services.json");
    std::string part((std::istreambuf_iterator<char>(in)), {});
    // The 10 characters are the eight of 09:00:00 and its two quotes. If the scene part no longer
    // holds that text, find returns npos and replace throws, so the test cannot pass on an
    // unedited copy.
    part.replace(part.find("\"09:00:00\""), 10, "\"nine\"");
    folder.write("scenes/parts/daily_services.json", part);
    FixedTime time("2026-12-24 08:30:00");
    // The app runs from the copied folder instead of the source tree, so that it loads the edited
    // scene part.
    AppRun run(folder.path(), time.settings());
    run.openMenu();
    run.frames(5);
    EXPECT_TRUE(run.logged(
        "==> The refill window is not a time of day: StartTime \"nine\", EndTime \"21:00:00\"",
        LogLevel::Error));
    EXPECT_FALSE(run.logged("==> Zaman Kontrol Ediliyor..", LogLevel::Info));
    EXPECT_EQ(run.text(kRefillLabel), "...");
}

// The refill chip is a way to the wish's OK: with no wish of two characters it opens nothing,
// with one it opens what OK opens (the way on to the games, not the game list itself).
TEST(RefillCountdown, TheChipGoesWhereTheWishesOkGoesAndOnlyWhenItCould) {
    FixedTime time("2026-12-24 12:00:00");
    AppRun run(ZUVO_SOURCE_DIR, time.settings());
    run.store().set(pref::devamsayi, 2);
    run.openMenu();
    run.frames(3);
    for (const char* wish : {"", "a"}) {
        SCOPED_TRACE(wish);
        run.type("control.mainInputField", wish);
        run.click(kRefillButton);
        EXPECT_FALSE(run.shown("control.Scrool"));
        EXPECT_FALSE(run.shown("control.girisobj"));
        EXPECT_TRUE(run.shown("control.mainInputField"));
    }
    run.type("control.mainInputField", "peace");
    run.click(kRefillButton);
    EXPECT_TRUE(run.shown("control.girisobj"));
    EXPECT_TRUE(run.shown("control.girispanel"));
    EXPECT_FALSE(run.shown("control.Scrool"));
}

TEST(TimeService, OneLiveInstanceOutlivesTheMenuAndASecondCopyGoes) {
    FixedTime time("2026-12-24 10:00:00");
    AppRun run(ZUVO_SOURCE_DIR, time.settings());
    run.openMenu();
    TimeManager* first = TimeManager::sharedInstance;
    // Without this check the comparison after reopening the menu could pass with null on both
    // sides.
    ASSERT_NE(first, nullptr);
    run.open(screens::kMainMenu);
    run.frames(2);
    EXPECT_EQ(TimeManager::sharedInstance, first);
    // An unchanged pointer does not prove that the second copy went away, so the objects that
    // persist across scenes are counted as well.
    int copies = 0;
    for (auto& o : run.harness().engine().persistentObjects())
        if (o->getComponent<TimeManager>()) ++copies;
    EXPECT_EQ(copies, 1);
}

// ---- the check-in -----------------------------------------------------------------------------

struct CheckInCase {
    const char* what;
    // The stored date as the app finds it at start, in the current form, in one of two older ones,
    // or as text that is no date.
    std::string stored;
    int rewards;
    // Whether "Other Days" is logged, once. The rows expect it when the stored day is the one just
    // before the service's day, and not after a gap of five days, though both are rewarded.
    bool otherDays;
    // A reward moves the date to the service's day. A later date or unreadable text earns nothing
    // and is left as it was.
    std::string storedAfter;
};

TEST(CheckIn, RewardsOncePerCalendarDayOfTheService) {
    // The two older forms order day and month differently: 12/23/2026 and 23.12.2026 both mean 23
    // December, one day before the service's date, so both are rewarded and rewritten in the
    // current form.
    const CheckInCase cases[] = {
        {"yesterday", "2026-12-23", 1, true, "2026-12-24"},
        {"five days ago", "2026-12-19", 1, false, "2026-12-24"},
        {"today", "2026-12-24", 0, false, "2026-12-24"},
        {"tomorrow", "2026-12-25", 0, false, "2026-12-25"},
        {"the older English form", "12/23/2026 12:00:00 AM", 1, true, "2026-12-24"},
        {"the older Turkish form", "23.12.2026 00:00:00", 1, true, "2026-12-24"},
        {"garbage", "once upon a time", 0, false, "once upon a time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixedTime time("2026-12-24 10:00:00");
        AppRun run(ZUVO_SOURCE_DIR, time.settings());
        run.store().set(pref::PlayDateOld, c.stored);
        // A reward sets the counter to 2 instead of adding to it, so 5 must become 2; without a
        // reward it stays 5.
        run.store().set(pref::devamsayi, 5);
        // These three flags start at 1 so that a reset is visible: a rewarded day closes the
        // horoscope and the wheel again and clears the wheel's finished mark.
        run.store().set(pref::gunlukekran, 1);
        run.store().set(pref::kaderekran, 1);
        run.store().set(pref::kdrint, 1);
        run.openMenu();
        run.frames(10);
        const bool rewarded = c.rewards == 1;
        EXPECT_EQ(run.store().get(pref::devamsayi), rewarded ? 2 : 5);
        EXPECT_EQ(run.store().get(pref::gunlukekran), rewarded ? 0 : 1);
        EXPECT_EQ(run.store().get(pref::kaderekran), rewarded ? 0 : 1);
        EXPECT_EQ(run.store().get(pref::kdrint), rewarded ? 0 : 1);
        EXPECT_EQ(run.timesLogged("Other Days", LogLevel::Info), c.otherDays ? 1 : 0);
        EXPECT_EQ(run.store().get(pref::PlayDateOld), c.storedAfter);
        if (rewarded) {
            // A reward draws a message number from 1 to 30; 0 stands for none drawn yet.
            EXPECT_GE(run.store().get(pref::message), 1);
            EXPECT_LE(run.store().get(pref::message), 30);
        }
    }
}

TEST(CheckIn, TheFirstRunIsRewardedAtOnceAndTheDateStoredWhenItArrives) {
    FixedTime time("2026-12-24 10:00:00");
    AppRun run(ZUVO_SOURCE_DIR, time.settings());
    // Marks the store as a first run, which is rewarded without a date to compare with.
    run.store().set(pref::ilkk, 1);
    run.open(screens::kMainMenu);  // the first frame: the reward, before any answer
    EXPECT_TRUE(run.logged("First Reward", LogLevel::Info));
    EXPECT_EQ(run.store().get(pref::devamsayi), 2);
    EXPECT_EQ(run.store().get(pref::PlayDateOld), "");
    // A marker value: a second reward that day would set the counter back to 2, so finding 1 later
    // proves there was none.
    run.store().set(pref::devamsayi, 1);
    run.frames(10);
    EXPECT_EQ(run.store().get(pref::PlayDateOld), "2026-12-24");
    EXPECT_EQ(run.timesLogged("First Game", LogLevel::Info), 1);
    EXPECT_EQ(run.store().get(pref::devamsayi), 1);  // no second reward that day
    EXPECT_NE(run.text("Canvas/Blm/DailyGift/Panel/Message"), "");
    EXPECT_EQ(run.text("Canvas/Blm/DailyGift/Panel/Date"), "2026-12-24");

    // Erasing everything later in the same run is a first run again: rewarded, not just dated.
    run.store().eraseAll();
    run.store().set(pref::ilkk, 1);
    // The server still answers with the same day, so the reward and the date must come back
    // because the store was emptied, not because the day changed.
    run.frames(2);
    EXPECT_EQ(run.timesLogged("First Game", LogLevel::Info), 2);
    EXPECT_EQ(run.store().get(pref::devamsayi), 2);
    EXPECT_EQ(run.store().get(pref::PlayDateOld), "2026-12-24");
}

// Erasing everything from the settings starts over as a fresh install does: through the splash
// and the intro to a first day of two continues.
TEST(CheckIn, AfterErasingEverythingTheFirstDayGivesWhatAFreshInstallGets) {
    FixedTime time("2026-12-24 10:00:00");
    AppRun run(ZUVO_SOURCE_DIR, time.settings());
    run.store().set(pref::ilkk, 1);
    run.open(screens::kMainMenu);
    run.frames(10);  // the day is known and stored
    ASSERT_EQ(run.store().get(pref::PlayDateOld), "2026-12-24");
    run.click("control.ayar");
    run.click("Canvas/Blm/Settings/Reset");
    run.click("Canvas/Blm/Settings/Confirm/Yes");
    EXPECT_EQ(run.store().get(pref::PlayDateOld), "") << "the leaving menu grants nothing";
    run.wait(2.5f);
    ASSERT_EQ(run.screen(), "masal");
    run.wait(4.0f);
    run.type("masal.mainInputField", "Ali");
    run.click("masal.tmmbtn");
    run.frames(10);
    ASSERT_EQ(run.screen(), "baslangıc");
    EXPECT_EQ(run.store().get(pref::devamsayi), 2);
    EXPECT_EQ(run.text("control.devamtext"), "x2");
    EXPECT_EQ(run.store().get(pref::PlayDateOld), "2026-12-24");
}

// A service that answers its day in another form cannot date the first reward, but the first
// reward still comes once: a return to the menu does not set the continues to 2 again.
TEST(CheckIn, ADayInAnotherFormEndsTheFirstRewardAllTheSame) {
    LoopbackServer s;
    s.server.Get("/probe", [](auto&, auto& res) { res.set_content("ok", "text/plain"); });
    s.server.Get("/datetime", [](auto&, auto& res) {
        res.set_content("{\"datetime\":\"24.12.2026 10:00\"}", "application/json");
    });
    s.run();
    AppRun run(ZUVO_SOURCE_DIR, R"({"time.probeUrl": ")" + s.url("/probe") +
                                    R"(", "time.dateUrl": ")" + s.url("/datetime") + R"("})");
    run.store().set(pref::ilkk, 1);
    run.open(screens::kMainMenu);
    run.frames(6);
    EXPECT_EQ(run.store().get(pref::devamsayi), 2);
    EXPECT_NE(run.store().get(pref::PlayDateOld), "");
    for (int visit = 0; visit < 3; ++visit) {
        run.store().set(pref::devamsayi, 0);  // spent
        run.open(screens::kMainMenu);
        run.frames(6);
        EXPECT_EQ(run.store().get(pref::devamsayi), 0) << "visit " << visit;
    }
    EXPECT_EQ(run.timesLogged("First Reward", LogLevel::Info), 1);
    EXPECT_EQ(run.timesLogged("The date service's day cannot be read: \"24.12.2026\"",
                              LogLevel::Error),
              1);
}

TEST(CheckIn, DateAnswersWithoutADayLeaveTheDateUnknown) {
    LoopbackServer s;
    // The probe has to succeed, or the check-in would stop at the offline panel and never ask for
    // the date.
    s.server.Get("/probe", [](auto&, auto& res) { res.set_content("ok", "text/plain"); });
    s.server.Get("/nomarker", [](auto&, auto& res) {
        res.set_content("{\"date\":\"2026-12-24\"}", "application/json");
    });
    // The marker is there, but "2026-12" is shorter than the ten characters of a full date, so no
    // day can be taken from it.
    s.server.Get("/short", [](auto&, auto& res) {
        res.set_content("{\"datetime\":\"2026-12\"}", "application/json");
    });
    s.server.Get("/error500", [](auto&, auto& res) {
        res.status = 500;  // a status is not a network error: the good body counts
        res.set_content("{\"datetime\":\"2026-12-24T10:00:00\"}", "application/json");
    });
    s.run();
    const struct {
        const char* path;
        // The date the panel should show. It also decides the reward: an empty string means the
        // counter stays at 5.
        const char* sDate;
    } cases[] = {{"/nomarker", ""}, {"/short", ""}, {"/error500", "2026-12-24"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        AppRun run(ZUVO_SOURCE_DIR, R"({"time.probeUrl": ")" + s.url("/probe") +
                                        R"(", "time.dateUrl": ")" + s.url(c.path) + R"("})");
        // A day is due for a reward, so only an unknown date can hold it back.
        run.store().set(pref::PlayDateOld, "2026-12-23");
        run.store().set(pref::devamsayi, 5);
        run.openMenu();
        run.frames(6);
        EXPECT_EQ(run.text("Canvas/Blm/DailyGift/Panel/Date"), c.sDate);
        EXPECT_EQ(run.store().get(pref::devamsayi), c.sDate[0] ? 2 : 5);
    }
}

// The user who has just run out of continues opens the gift: the notice left behind in the
// closed wish section does not cover it.
TEST(CheckIn, TheGiftShowsAfterTheNoContinuesNotice) {
    FixedTime time("2026-12-24 10:00:00");
    AppRun run(ZUVO_SOURCE_DIR, time.settings());
    run.store().set(pref::devamsayi, 0);
    run.openMenu();
    run.frames(6);
    run.type("control.mainInputField", "peace");
    run.click("control.tmmbtn");
    run.click("Canvas/Blm/Flow/Girisobj/Girispanel/Continue");
    ASSERT_TRUE(run.shown("control.dbittitext"));
    run.wait(2.5f);  // a refresh of the connection while the notice shows
    run.back();
    run.click("Canvas/Giris/DailyRow/Gift");
    EXPECT_TRUE(run.shown("Canvas/Blm/DailyGift/Panel"));
    run.wait(2.5f);  // and stays shown across the next refresh
    EXPECT_TRUE(run.shown("Canvas/Blm/DailyGift/Panel"));
}

TEST(CheckIn, OfflineShowsItsPanelAndTriesAgainEveryFrame) {
    AppRun run(ZUVO_SOURCE_DIR, R"({"time.probeUrl": ")" + refusedUrl() + R"("})");
    run.store().set(pref::PlayDateOld, "2026-12-23");
    run.store().set(pref::devamsayi, 5);
    run.openMenu();
    run.frames(4);
    // The message comes from each failed attempt, so seeing it at least twice within a few frames
    // shows that the probe is repeated.
    EXPECT_GE(run.timesLogged("İnternete Bağlanmadı", LogLevel::Info), 2);
    EXPECT_TRUE(run.object("Canvas/Blm/DailyGift/Offline").activeSelf());
    EXPECT_FALSE(run.object("Canvas/Blm/DailyGift/Panel").activeSelf());
    EXPECT_EQ(run.store().get(pref::devamsayi), 5);
}

// The gift panel's "Daily message" heading stands over a message only.
TEST(CheckIn, TheDailyMessagesHeadingWaitsForAMessage) {
    const struct {
        const char* what;
        // The valid numbers are 1 to 30, so 0 and 31 are the nearest values on either side that
        // have no message.
        int stored;
        bool shown;
    } cases[] = {{"never drawn", 0, false},
                 {"drawn on an earlier day", 3, true},
                 {"a number beyond the table", 31, false}};
    FixedTime time("2026-12-24 10:00:00");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppRun run(ZUVO_SOURCE_DIR, time.settings());
        run.store().set(pref::message, c.stored);
        run.openMenu();  // today's reward is done
        run.frames(3);   // the probe's answer shows the panel
        run.click("Canvas/Giris/DailyRow/Gift");
        ASSERT_TRUE(run.shown("Canvas/Blm/DailyGift/Panel"));
        EXPECT_EQ(run.shown("Canvas/Blm/DailyGift/Panel/MessageTitle"), c.shown);
        EXPECT_EQ(run.text("Canvas/Blm/DailyGift/Panel/Message").empty(), !c.shown);
    }
    // The first reward draws one, and the heading comes with it.
    AppRun run(ZUVO_SOURCE_DIR, time.settings());
    run.store().set(pref::ilkk, 1);
    run.open(screens::kMainMenu);
    run.frames(3);
    run.click("Canvas/Giris/DailyRow/Gift");
    EXPECT_TRUE(run.shown("Canvas/Blm/DailyGift/Panel/MessageTitle"));
}

// ---- the daily extras -------------------------------------------------------------------------

TEST(Horoscope, OpensForFiveDiamondsOrAVideo) {
    // The price is 5 diamonds: 4 is one short and must be left untouched, while 5 is just enough
    // and goes down to 0.
    for (int diamonds : {4, 5}) {
        SCOPED_TRACE(diamonds);
        AppRun run;
        run.store().set(pref::PlayDateOld, "2026-12-24");
        run.store().set(pref::elmassayi, diamonds);
        run.openMenu();
        run.click("Canvas/Giris/DailyRow/Horoscope");
        EXPECT_EQ(run.store().get(pref::gunlukte), 1);
        EXPECT_TRUE(run.lastEvent("Gunluk Burc Tıklandı"));
        run.click("Canvas/Blm/Horoscope/Cover/Unlock/Diamonds");
        run.frames(1);
        EXPECT_EQ(run.store().get(pref::gunlukekran), diamonds == 5 ? 1 : 0);
        EXPECT_EQ(run.store().get(pref::elmassayi), diamonds == 5 ? 0 : 4);
        EXPECT_EQ(run.shown("Canvas/Blm/Horoscope/Cover/NoDiamonds"), diamonds == 4);
        EXPECT_EQ(run.shown("Canvas/Blm/Horoscope/Reading"), diamonds == 5);
    }
    AppRun run;
    run.store().set(pref::PlayDateOld, "2026-12-24");
    run.openMenu();
    run.wait(2);  // the first video has loaded
    run.click("Canvas/Giris/DailyRow/Horoscope");
    run.click("Canvas/Blm/Horoscope/Cover/Unlock/Video");
    run.wait(7);  // the video plays to its end
    EXPECT_EQ(run.store().get(pref::gunlukekran), 1);
    EXPECT_TRUE(run.shown("Canvas/Blm/Horoscope/Reading"));
    EXPECT_EQ(run.store().get(pref::altinsayi), 0);  // a video on the page unlocks, not pays
}

TEST(Horoscope, ItsCoverShowsTheBadgeOfTheUsersSign) {
    // Signs run from 0 to 11. Values outside that range, here 12 and -1, fall back to badge 0.
    const struct {
        int sign;
        const char* badge;
    } cases[] = {
        {0, "zodiac0"}, {5, "zodiac5"}, {11, "zodiac11"}, {12, "zodiac0"}, {-1, "zodiac0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        AppRun run;
        run.store().set(pref::burcsayi, c.sign);
        run.openMenu();
        run.click("Canvas/Giris/DailyRow/Horoscope");
        EXPECT_EQ(run.object("Canvas/Blm/Horoscope/Cover/Sign").widgetAs<Image>()->sprite, c.badge);
    }
}

// Watching one video must lead to the next being loaded. The second is played away from the daily
// pages, where it pays 20 into altinsayi instead of unlocking anything.
TEST(Horoscope, ItsOwnVideoUnlocksItAndAsksForTheNextOne) {
    AppRun run;
    run.openMenu();
    run.wait(2);  // the first video has loaded
    run.click("Canvas/Giris/DailyRow/Horoscope");
    run.click("Canvas/Blm/Horoscope/Cover/Unlock/Video");
    run.wait(7);
    // The rest of the test depends on the first video having played, so it stops here if it did
    // not.
    ASSERT_EQ(run.store().get(pref::gunlukekran), 1);
    run.click("Canvas/Blm/Horoscope/Close");
    run.wait(2);
    // Away from the daily pages the next video pays, because the horoscope asked for it.
    run.call("RewardedAds.Clickonrewardshow");
    run.wait(7);
    EXPECT_FALSE(run.logged("Reward based video ad is not ready yet", LogLevel::Info));
    EXPECT_EQ(run.store().get(pref::altinsayi), 20);
}

TEST(DailyPanels, TheBackKeyLeavesAPanelAsItsCloseButtonDoes) {
    const struct {
        const char* panel;
        // The stored flag that is 1 while the panel's page is open; the back key must return it to
        // 0.
        IntKey page;
        const char* unlock;  // the diamonds button; empty where the unlock lasts the day
        // Checked only for a panel with an unlock button in this table: leaving the angels takes
        // the unlock away again.
        IntKey unlocked;
    } cases[] = {
        {"Horoscope", pref::gunlukte, "", pref::gunlukekran},
        {"Wheel", pref::kaderdesin, "", pref::kaderekran},
        {"Angels", pref::melektesin, "Canvas/Blm/Angels/Unlock/Diamonds", pref::melekekran},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        AppRun run;
        run.store().set(pref::elmassayi, 10);
        run.openMenu();
        run.click(std::string("Canvas/Giris/DailyRow/") + c.panel);
        if (c.unlock[0]) run.click(c.unlock);
        ASSERT_EQ(run.store().get(c.page), 1);
        run.back();
        run.frames(1);
        EXPECT_FALSE(run.shown("Canvas/Blm"));
        EXPECT_EQ(run.store().get(c.page), 0);
        if (c.unlock[0]) {
            EXPECT_EQ(run.store().get(c.unlocked), 0);
        }
    }
}

TEST(Wheel, OnePullOfItsOwnReelsScoresAndFinishes) {
    AppRun run;
    run.store().set(pref::PlayDateOld, "2026-12-24");
    // Exactly the price of entry, so the balance must end at 0.
    run.store().set(pref::elmassayi, 5);
    run.openMenu();
    run.click("Canvas/Giris/DailyRow/Wheel");
    EXPECT_TRUE(run.shown("Canvas/Blm/Wheel/Entry"));
    // Before any pull the wheel shows its first picture alone.
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(run.shown("Canvas/Blm/Wheel/Picture/P" + std::to_string(n)), n == 1) << n;
    run.click("Canvas/Blm/Wheel/Entry/Diamonds");
    run.frames(1);
    EXPECT_TRUE(run.shown("Canvas/Blm/Wheel/Play"));
    EXPECT_EQ(run.store().get(pref::elmassayi), 0);
    // Sounds from the clicks so far are dropped, so the list compared below holds the pull's sound
    // alone.
    run.services().audio.played.clear();
    run.click("Canvas/Blm/Wheel/Play/Spin");
    EXPECT_TRUE(run.logged("BASILDIIII", LogLevel::Info));
    EXPECT_EQ(run.services().audio.played, std::vector<std::string>{"pull"});
    EXPECT_EQ(run.text("Canvas/Blm/Wheel/Play/Pulls"), "x0");
    run.click("Canvas/Blm/Wheel/Play/Spin");  // a second pull does nothing
    EXPECT_EQ(run.timesLogged("BASILDIIII", LogLevel::Info), 1);
    // Long enough for the reels to stop and the score to appear.
    run.wait(19);
    EXPECT_EQ(run.store().get(pref::kdrint), 1);
    EXPECT_TRUE(run.shown("Canvas/Blm/Wheel/Done/Score"));
    const std::string score = run.text("Canvas/Blm/Wheel/Done/Score");
    // The suffix " / 100" is six characters long; the score before it is random and not checked.
    EXPECT_EQ(score.substr(score.size() - 6), " / 100");
    const int picture = run.store().get(pref::imgint);
    EXPECT_GE(picture, 1);
    EXPECT_LE(picture, 8);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(run.shown("Canvas/Blm/Wheel/Picture/P" + std::to_string(n)), n == picture) << n;
    // Still finished when the menu opens again the same day.
    run.openMenu();
    run.click("Canvas/Giris/DailyRow/Wheel");
    EXPECT_TRUE(run.shown("Canvas/Blm/Wheel/Done"));
}

// The wait from the pull to the finished panel shows how far it has gone, and the panel's
// Close comes back as soon as the reels have stopped and the result is known.
TEST(Wheel, ItsWaitShowsItsProgressAndCloseReturnsWithTheResult) {
    AppRun run;
    run.store().set(pref::PlayDateOld, "2026-12-24");
    run.store().set(pref::kaderekran, 1);
    run.openMenu();
    run.click("Canvas/Giris/DailyRow/Wheel");
    auto& wheel = run.component<kaderCark>();
    EXPECT_EQ(wheel.waitBar->fillAmount(), 0.0f);
    run.click("Canvas/Blm/Wheel/Play/Spin");
    run.wait(0.5f);  // the reels start at the bottom of the lever's swing
    EXPECT_FALSE(wheel.resultsChecked);
    EXPECT_FALSE(run.shown("Canvas/Blm/Wheel/Close"));
    float waited = 0;
    while (!wheel.resultsChecked && waited < 17) {
        run.wait(0.25f);
        waited += 0.25f;
    }
    ASSERT_TRUE(wheel.resultsChecked) << "the reels stop well before the wait ends";
    run.frames(1);
    EXPECT_TRUE(run.shown("Canvas/Blm/Wheel/Close"));
    EXPECT_TRUE(run.shown("Canvas/Blm/Wheel/Play")) << "the wait goes on";
    EXPECT_GT(wheel.waitBar->fillAmount(), 0.0f);
    EXPECT_LT(wheel.waitBar->fillAmount(), 1.0f);
    EXPECT_NEAR(wheel.waitBar->fillAmount(), 1 - wheel.bittisuresi / kaderCark::kEndSeconds, 0.01f);
    run.wait(18);
    EXPECT_TRUE(run.shown("Canvas/Blm/Wheel/Done"));
    EXPECT_EQ(wheel.waitBar->fillAmount(), 1.0f);
}

// What the wheel's finished panel shows: the picture's number, which pictures show, the score.
struct WheelSeen {
    int picture;
    std::vector<bool> shown;
    std::string score;
    friend bool operator==(const WheelSeen&, const WheelSeen&) = default;
    friend std::ostream& operator<<(std::ostream& out, const WheelSeen& s) {
        out << "picture " << s.picture << ", score '" << s.score << "', shown:";
        for (bool b : s.shown) out << ' ' << b;
        return out;
    }
};

WheelSeen wheelSeen(AppRun& run) {
    WheelSeen s{run.store().get(pref::imgint), {}, run.text("Canvas/Blm/Wheel/Done/Score")};
    for (int n = 1; n <= 8; ++n)
        s.shown.push_back(run.shown("Canvas/Blm/Wheel/Picture/P" + std::to_string(n)));
    return s;
}

// A user who leaves the wheel's page while its reels spin finds on coming back what the user
// who stayed sees: the picture of the symbols the reels stopped on and the score, and so does
// a later visit of the menu that day.
TEST(Wheel, LeavingWhileTheReelsSpinChangesNothingOfTheResult) {
    for (std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        WheelSeen stayed, left;
        for (bool leaves : {false, true}) {
            AppRun run;
            run.seed(seed);
            run.store().set(pref::PlayDateOld, "2026-12-24");
            run.store().set(pref::kaderekran, 1);
            run.openMenu();
            run.click("Canvas/Giris/DailyRow/Wheel");
            run.click("Canvas/Blm/Wheel/Play/Spin");
            run.wait(0.5f);
            if (leaves) {
                run.back();
                ASSERT_FALSE(run.shown("Canvas/Blm/Wheel"));
                run.wait(25);
                run.click("Canvas/Giris/DailyRow/Wheel");
                run.frames(1);
            } else {
                run.wait(25);
            }
            ASSERT_TRUE(run.shown("Canvas/Blm/Wheel/Done/Score"));
            (leaves ? left : stayed) = wheelSeen(run);
            if (leaves) {
                run.openMenu();
                run.click("Canvas/Giris/DailyRow/Wheel");
                run.frames(1);
                EXPECT_EQ(wheelSeen(run), stayed) << "seen again in a later visit";
            }
        }
        EXPECT_EQ(left, stayed);
        EXPECT_NE(stayed.score, "");
    }
}

// The symbol a reel stopped on is the one drawn in the middle of its window, and nothing of
// the strip shows beyond the reach of its frame.
TEST(Wheel, ItsReelsShowTheirStripInTheirWindows) {
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        AppRun run;
        run.seed(seed);
        // Setting the unlock directly skips the paid entry, so the play page is open at once.
        run.store().set(pref::kaderekran, 1);
        run.openMenu();
        run.click("Canvas/Giris/DailyRow/Wheel");
        run.click("Canvas/Blm/Wheel/Play/Spin");
        run.wait(1);
        auto& wheel = run.component<kaderCark>();
        EXPECT_FALSE(wheel.allStopped());
        run.wait(10);  // the longest spin
        ASSERT_TRUE(wheel.allStopped());
        for (RowKdr* reel : wheel.rows) {
            std::vector<std::string> centre;
            for (const auto& cell : reel->gameObject().children()) {
                if (!cell->activeInHierarchy()) continue;
                ASSERT_TRUE(cell->rect);
                const float y = cell->rect->position.y;
                // Positions are measured from the middle of the window, so a visible cell may lie
                // at most 120 above or below it.
                EXPECT_LE(std::abs(y), 120.0f) << cell->path();
                // The comparison is exact on purpose: a stopped reel has to rest with a cell at
                // precisely 0, not near it.
                if (y == 0.0f) centre.push_back(cell->widgetAs<Image>()->sprite);
            }
            std::string symbol = "sym_" + reel->stoppedSlot;
            std::transform(symbol.begin(), symbol.end(), symbol.begin(), ::tolower);
            // Comparing whole lists demands exactly one cell in the middle as well as the right
            // sprite. Sprite names are lower case, so a slot "Abc" would be looked up as
            // "sym_abc".
            EXPECT_EQ(centre, std::vector<std::string>{symbol}) << reel->gameObject().path();
        }
    }
}

// The wheel and the slot machine each have a static event of the same name. Raising the wheel's
// must neither start the slot rows nor change the number of handlers on the slot's event.
TEST(Wheel, ItsPullReachesItsOwnReelsAndNotTheSlotMachines) {
    AppRun run;
    run.open(screens::kSlots);
    const std::size_t slotHandlers = GameControl::HandlePulled.size();
    kaderCark::HandlePulled.raise();
    run.frames(1);
    for (auto* row : {"Reels/Window1/Row", "Reels/Window2/Row", "Reels/Window3/Row"})
        if (auto* o = run.harness().engine().findObject(row)) {
            EXPECT_TRUE(o->getComponent<Row>()->rowStopped) << row;
        }
    EXPECT_EQ(GameControl::HandlePulled.size(), slotHandlers);
}

// Every card drawn in a visit stays in sight: the last one on top and upright, the earlier
// ones fanned out behind it, none lying exactly on another.
TEST(AngelCards, CardsDrawnInOneVisitFanOutBehindTheLatestAndATapBringsOneUp) {
    AppRun run;
    run.store().set(pref::elmassayi, 5);
    run.openMenu();
    run.click("Canvas/Giris/DailyRow/Angels");
    run.click("Canvas/Blm/Angels/Unlock/Diamonds");
    run.frames(1);
    auto& angels = run.component<MelekKarti>();
    std::vector<GameObject*> drawn;
    // A draw may repeat a card, so the loop runs until three different ones have come up. After
    // each draw, kint is the index in kartlar of the latest card.
    while (drawn.size() < 3) {
        run.click("Canvas/Blm/Angels/Deck/Draw");
        GameObject* card = angels.kartlar[angels.kint];
        if (std::find(drawn.begin(), drawn.end(), card) == drawn.end()) drawn.push_back(card);
        std::vector<const GameObject*> shown;
        for (const auto& c : run.object("Canvas/Blm/Angels/Deck/Cards").children())
            if (c->activeSelf()) shown.push_back(c.get());
        ASSERT_EQ(shown.size(), drawn.size());
        // Children are drawn in order, so the card on top has to be the last one in the list.
        EXPECT_EQ(shown.back(), card);  // drawn over the others
        EXPECT_EQ(card->transform.rotation.z, 0);
        EXPECT_EQ(card->rect->position.x, 0);
        // Each pair is compared once, three pairs for three cards. Two cards may share a position
        // or a rotation, but not both.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->rect->position.x == shown[j]->rect->position.x &&
                             shown[i]->transform.rotation.z == shown[j]->transform.rotation.z)
                    << shown[i]->name << " lies on " << shown[j]->name;
    }
    // A tap on the card at the back brings it up, upright, to be read again.
    GameObject* first = drawn.front();
    // The first card drawn is the one furthest back. The tap must move it to the end of the child
    // list and straighten it.
    run.click(first->path() + "/Face");
    EXPECT_EQ(run.object("Canvas/Blm/Angels/Deck/Cards").children().back().get(), first);
    EXPECT_EQ(first->transform.rotation.z, 0);
}

TEST(AngelCards, NeverDrawCardZero) {
    std::set<int> drawn;
    // Forty seeds with two draws each give up to 80 draws, which makes a card 0 in the deck very
    // likely to turn up.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        AppRun run;
        run.seed(seed);
        run.store().set(pref::PlayDateOld, "2026-12-24");
        run.store().set(pref::elmassayi, 10);
        run.openMenu();
        run.click("Canvas/Giris/DailyRow/Angels");
        run.click("Canvas/Blm/Angels/Unlock/Diamonds");
        run.frames(1);
        run.click("Canvas/Blm/Angels/Deck/Draw");
        run.click("Canvas/Blm/Angels/Deck/Draw");
        EXPECT_FALSE(run.shown("Canvas/Blm/Angels/Deck/Cards/Card0"));
        int shownCards = 0;
        for (int n = 1; n <= 20; ++n)
            if (run.shown("Canvas/Blm/Angels/Deck/Cards/Card" + std::to_string(n))) {
                ++shownCards;
                drawn.insert(n);
            }
        // The two draws can land on the same card, so one visible card is enough.
        EXPECT_GE(shownCards, 1);
        // Only the unlock costs diamonds, 10 - 5 = 5; the draws after it are free.
        EXPECT_EQ(run.store().get(pref::elmassayi), 5);
    }
    // More than half of the twenty cards must appear over all seeds, which rules out a draw stuck
    // on a few of them.
    EXPECT_GT(drawn.size(), 10u);
}

}  // namespace
}  // namespace zuvo::testing
