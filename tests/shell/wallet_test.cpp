// The wallet on the main menu: balances, the one-time bonuses, the watch reward and the pages.
#include <gtest/gtest.h>

#include <set>

#include "shell/Wallet.h"
#include "support/AppRun.h"

namespace zuvo::testing {
namespace {

class Wallet : public ::testing::Test {
  protected:
    void open() {
        run.openMenu();
        run.frames(1);
    }
    [[nodiscard]] const std::vector<std::string>& opened() const {
        return run.services().urls.opened;
    }
    std::string page(const char* setting) { return run.engine().settings().text(setting); }
    AppRun run;
};

TEST_F(Wallet, TheFollowBonusPaysOnceAndOpensThePhotoPage) {
    run.store().setInt("altinsayi", 30);
    open();
    run.call("altin_elmas.TakiEtKazan");
    EXPECT_EQ(run.store().getInt("altinsayi"), 80);
    EXPECT_EQ(run.store().getInt("takipte"), 1);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], page("pages.photo"));
    auto e = run.lastEvent("Takip Et Kazan");
    ASSERT_TRUE(e && e->value);
    EXPECT_EQ(*e->value, 80);

    run.frames(1);
    EXPECT_FALSE(run.object("altin_elmas.buton").activeSelf());
    EXPECT_TRUE(run.object("altin_elmas.takiptebuton").activeSelf());
    // Reopened days later, the bonus is still taken.
    open();
    run.click("Canvas/TopBar/WalletChip");
    EXPECT_FALSE(run.shown("altin_elmas.buton"));
    EXPECT_TRUE(run.shown("altin_elmas.takiptebuton"));
}

TEST_F(Wallet, TheRateBonusPaysOnceAndOpensTheStorePage) {
    open();
    run.call("altin_elmas.DegerlendirKazan");
    EXPECT_EQ(run.store().getInt("altinsayi"), 50);
    EXPECT_EQ(run.store().getInt("degerlendirdi"), 1);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], page("pages.store"));
    ASSERT_TRUE(run.lastEvent("Zuvo Rate"));
    run.frames(1);
    EXPECT_FALSE(run.object("altin_elmas.buton2").activeSelf());
    EXPECT_TRUE(run.object("altin_elmas.degerlendirdiButon").activeSelf());
}

// Two presses that reach the wallet in one frame, before the button gives way to its taken
// state, pay once.
TEST_F(Wallet, ATwiceTakenOneTimeBonusPaysOnce) {
    struct Bonus {
        void (altin_elmas::*press)();
        const char* key;
        int gold, diamonds;
    } bonuses[] = {{&altin_elmas::TakiEtKazan, "takipte", 50, 0},
                   {&altin_elmas::DegerlendirKazan, "degerlendirdi", 50, 0},
                   {&altin_elmas::BonusAlındı, "bonusint", 0, 5}};
    for (const auto& b : bonuses) {
        SCOPED_TRACE(b.key);
        run.store().eraseAll();
        run.store().setInt("ilkk", 1);
        open();
        auto& wallet = run.component<altin_elmas>();
        (wallet.*b.press)();
        (wallet.*b.press)();
        run.frames(1);
        EXPECT_EQ(run.store().getInt("altinsayi"), b.gold);
        EXPECT_EQ(run.store().getInt("elmassayi"), b.diamonds);
        EXPECT_EQ(run.store().getInt(b.key), 1);
    }
}

TEST_F(Wallet, TheWelcomeBonusIsOfferedOnlyAfterTheIntro) {
    // Guarded screens hand a new user over at once, so the wallet is seen here on its own.
    run.store().setInt("ilkk", 0);
    run.store().setInt("elmassayi", 2);
    run.load("baslangıc");
    // The guard's hand-over ends the menu with this frame, so look while it is drawn.
    int ilkgiris = -1;
    bool bonusShown = true;
    run.engine().draw = [&] {
        auto& wallet = run.component<altin_elmas>();
        ilkgiris = wallet.ilkgiris;
        bonusShown = wallet.bonusobj->activeSelf();
    };
    run.frames(1);
    run.engine().draw = nullptr;
    EXPECT_EQ(ilkgiris, 0);
    EXPECT_FALSE(bonusShown) << "as laid out";

    open();
    run.click("Canvas/TopBar/WalletChip");
    EXPECT_TRUE(run.shown("altin_elmas.bonusobj"));
    std::size_t sent = run.events().size();
    run.click("altin_elmas.bonusobj");
    EXPECT_EQ(run.store().getInt("elmassayi"), 7);
    EXPECT_EQ(run.store().getInt("bonusint"), 1);
    EXPECT_FALSE(run.shown("altin_elmas.bonusobj"));
    EXPECT_TRUE(run.shown("altin_elmas.bonusalindi")) << "the taken state in the offer's place";
    EXPECT_EQ(run.events().size(), sent) << "the welcome bonus sends no event";
}

// A taken bonus says which reward it was, in the user's language.
TEST(TakenBonuses, EachNamesItsReward) {
    struct Taken {
        const char* path;
        const char* amount;
    } taken[] = {{"altin_elmas.takiptebuton", "50"},
                 {"altin_elmas.degerlendirdiButon", "50"},
                 {"altin_elmas.bonusalindi", "5"}};
    std::vector<std::string> welcome;  // by language
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Turkish");
        AppRun run;  // the language table is read once a run
        run.store().setInt("_language_index", language);
        run.store().setText("_language", language == 0 ? "en" : "tr");
        for (const char* key : {"ilkk", "takipte", "degerlendirdi", "bonusint"})
            run.store().setInt(key, 1);
        run.openMenu();
        run.click("Canvas/TopBar/WalletChip");
        std::set<std::string> texts;
        for (const auto& t : taken) {
            ASSERT_TRUE(run.shown(t.path)) << t.path;
            std::string text = run.text(t.path);
            EXPECT_NE(text.find(t.amount), std::string::npos) << t.path << ": " << text;
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), 3u) << "each reward has its own words";
        welcome.push_back(run.text("altin_elmas.bonusalindi"));
    }
    EXPECT_NE(welcome[0], welcome[1]);
}

// The watch button plays a rewarded video; each one watched to the end pays the watch reward
// and sends its event with the balance after it. A press with no video ready, a video closed
// early and a video that another button played send none.
TEST_F(Wallet, TheWatchRewardIsTheWatchButtonsVideoWatchedToTheEnd) {
    auto watchEvents = [this] {
        std::vector<float> values;
        for (auto& e : run.events())
            if (e.name == "izle kazan") values.push_back(e.value.value_or(-1));
        return values;
    };
    open();
    run.click("Canvas/TopBar/WalletChip");
    run.click("Canvas/Blm/Wallet/Watch");  // before the first video has loaded
    run.wait(1.1f);
    for (int i = 0; i < 3; ++i) {
        run.click("Canvas/Blm/Wallet/Watch");
        run.wait(5.1f);
        run.wait(1.1f);  // the next video loads
    }
    EXPECT_EQ(run.store().getInt("altinsayi"), 60);
    EXPECT_EQ(watchEvents(), (std::vector<float>{20, 40, 60}));

    run.click("Canvas/Blm/Wallet/Watch");
    run.wait(1);
    run.closeAdvert();
    run.call("RewardedAds.Clickonrewardreqest");  // an early close asks for no next video
    run.wait(1.1f);
    run.call("RewardedAds.Clickonrewardshow");
    run.wait(5.1f);
    EXPECT_EQ(run.store().getInt("altinsayi"), 80) << "the other button's video paid";
    EXPECT_EQ(watchEvents().size(), 3u);
}

struct PageLink {
    const char* op;
    const char* setting;
    const char* event;  // nullptr: named after the page's address
};

class Pages : public Wallet, public ::testing::WithParamInterface<PageLink> {};

TEST_P(Pages, OpenTheirAddressWithoutAReward) {
    const PageLink& p = GetParam();
    run.store().setInt("altinsayi", 45);
    open();
    run.call(std::string("altin_elmas.") + p.op);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], page(p.setting));
    auto e = run.lastEvent(p.event ? p.event : page(p.setting));
    ASSERT_TRUE(e && e->value);
    EXPECT_EQ(*e->value, 45);
    EXPECT_EQ(run.store().getInt("altinsayi"), 45);
}

INSTANTIATE_TEST_SUITE_P(Wallet, Pages,
                         ::testing::Values(PageLink{"kelmor", "pages.site", nullptr},
                                           PageLink{"instagit", "pages.photo", "instagram"},
                                           PageLink{"facegit", "pages.social", "facebook"}),
                         [](const auto& info) { return std::string(info.param.op); });

TEST_F(Wallet, AnAddressThatIsNotAWebPageIsNotOpened) {
    run.services().settings.set("pages.social", "file:///etc/passwd");
    open();
    run.call("altin_elmas.facegit");
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(run.logged("refused to open address: file:///etc/passwd", LogLevel::Error));
}

TEST_F(Wallet, ABalanceChangedElsewhereShowsWithinTwoFrames) {
    open();
    run.store().setInt("altinsayi", 500);
    run.store().setInt("elmassayi", 12);
    run.frames(2);
    EXPECT_EQ(run.text("altin_elmas.altintext"), "500");
    EXPECT_EQ(run.text("altin_elmas.elmastext"), "12");
}

}  // namespace
}  // namespace zuvo::testing
