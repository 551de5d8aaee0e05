#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "names/Games.h"
#include "platform/engine/Interaction.h"
#include "platform/widgets/Widgets.h"
#include "shell/SoundSettings.h"
#include "shell/Spin.h"
#include "support/AppRun.h"

namespace zuvo {
namespace {

constexpr const char* kToggle = "Canvas/Blm/Settings/Sound/Music";
constexpr const char* kSlider = "Canvas/Blm/Settings/Sound/Volume";

int musicStarts(testing::AppRun& run) {
    int n = 0;
    for (auto& clip : run.services().audio.played) n += clip == "music";
    return n;
}

TEST(SoundSettings, AFreshInstallStartsWithTheMusicAndItsSwitchOff) {
    testing::AppRun run;
    run.openMenu();
    EXPECT_FALSE(run.object(kToggle).widgetAs<Toggle>()->isOn());
    EXPECT_EQ(musicStarts(run), 0);
    EXPECT_FALSE(run.store().find("ackapa") != nullptr);
}

TEST(SoundSettings, TheSwitchIsStoredAndHeardAtOnceAndOnTheNextMenu) {
    testing::AppRun run;
    run.openMenu();
    run.click("control.ayar");
    run.toggle(kToggle, true);
    EXPECT_EQ(run.store().getInt("ackapa"), 1);
    EXPECT_EQ(musicStarts(run), 1);

    run.openMenu();
    EXPECT_TRUE(run.object(kToggle).widgetAs<Toggle>()->isOn());
    EXPECT_EQ(musicStarts(run), 2);

    run.click("control.ayar");
    run.toggle(kToggle, false);
    EXPECT_EQ(run.store().getInt("ackapa"), 0);
    run.openMenu();
    EXPECT_FALSE(run.object(kToggle).widgetAs<Toggle>()->isOn());
    EXPECT_EQ(musicStarts(run), 2);
}

// A stored value that is neither on nor off leaves the screen as it was drawn.
TEST(SoundSettings, AnUnknownStoredValueChangesNeitherTheMusicNorTheSwitch) {
    testing::AppRun run;
    run.store().setInt("ackapa", 7);
    run.openMenu();
    EXPECT_FALSE(run.object(kToggle).widgetAs<Toggle>()->isOn());
    EXPECT_EQ(musicStarts(run), 0);
    EXPECT_EQ(run.component<SesAyari>().ackapa, 7);
}

TEST(SoundSettings, TheSliderSetsTheMusicVolumeInDecibelsAndNeverMinusInfinity) {
    testing::AppRun run;
    run.openMenu();
    run.click("control.ayar");
    auto& mixer = run.services().audio.mixer;
    struct Case {
        float slider;
        float decibels;
    };
    for (Case c : {Case{0.1f, -20}, Case{1, 0}, Case{0.5f, -6.0206f}, Case{0, -80}}) {
        run.slide(kSlider, c.slider);
        ASSERT_FALSE(mixer.empty());
        EXPECT_EQ(mixer.back().first, "MusicVol");
        EXPECT_NEAR(mixer.back().second, c.decibels, 1e-3) << c.slider;
    }
    // The slider itself cannot go to 0, and the volume is never stored.
    auto* slider = run.object(kSlider).widgetAs<Slider>();
    EXPECT_TRUE(std::isfinite(20 * std::log10(slider->min)));
    EXPECT_GT(slider->min, 0);
    EXPECT_FALSE(run.store().find("MusicVol") != nullptr);
    run.component<SesAyari>().SetLevel(NAN);
    EXPECT_NEAR(mixer.back().second, -80, 1e-3);
}

// The music keeps its level across screens (not across runs): back on the menu from a game,
// the slider shows that level rather than its laid-out full volume.
TEST(SoundSettings, TheSliderShowsTheLevelTheMusicKeptOverAScreenChange) {
    testing::AppRun run;
    run.openMenu();
    EXPECT_FLOAT_EQ(run.object(kSlider).widgetAs<Slider>()->value(), 1) << "full at first";
    run.click("control.ayar");
    for (float level : {0.3f, 0.0001f}) {
        run.slide(kSlider, level);
        run.open(screens::kLove);
        run.openMenu();
        EXPECT_NEAR(run.object(kSlider).widgetAs<Slider>()->value(), level, 1e-4);
        EXPECT_NEAR(run.services().audio.mixerParameter("MusicVol"), 20 * std::log10(level), 1e-3)
            << "the new screen leaves the level alone";
        run.click("control.ayar");
    }
}

TEST(ClickSound, MenuButtonsClickAndTheSoundIsTheirOwn) {
    testing::AppRun run;
    run.openMenu();
    auto& played = run.services().audio.played;
    played.clear();
    run.click("Canvas/TopBar/Ayar");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], "click");
    EXPECT_EQ(run.object("Canvas/TopBar/Ayar").audio->timesPlayed, 1);
}

// A press on any button of the intro, the game screens (their readings too) and the daily
// panels plays the click, heard before the button's handlers run. The wheel's spin button is the
// wheel's lever and sounds its pull; a modal's backdrop takes presses without a sound.
TEST(ClickSound, EveryButtonOfTheIntroTheGamesTheReadingsAndTheDailyPanelsClicks) {
    struct Case {
        const char* screen;
        std::vector<std::string> under;  // the parts of the screen looked at; none: all of it
        std::size_t atLeast = 4;         // buttons found, lest a wrong path find none
    };
    std::vector<Case> cases = {
        {screens::kIntro, {}, 1},
        {screens::kMainMenu,
         {"Canvas/Giris/DailyRow", "Canvas/Blm/DailyGift", "Canvas/Blm/Horoscope",
          "Canvas/Blm/Wheel", "Canvas/Blm/Angels"}},
    };
    for (const games::Game& game : games::kGames) cases.push_back({game.screen, {}});
    const std::vector<std::string> silent = {"Canvas/Connection/Panel/Shade",
                                             "Canvas/Blm/Wheel/Play/Spin"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        testing::AppRun run;
        run.openMenu();
        run.open(c.screen);
        std::vector<GameObject*> buttons;
        auto collect = [&](GameObject& root) {
            forEachObject(root, [&](GameObject& o) {
                const bool uiButton = o.getComponent("UIButton") != nullptr;
                if ((o.widgetAs<Button>() || uiButton) &&
                    std::find(silent.begin(), silent.end(), o.path()) == silent.end())
                    buttons.push_back(&o);
            });
        };
        if (c.under.empty()) {
            for (auto& root : run.harness().engine().scene()->roots) collect(*root);
        } else {
            for (const auto& path : c.under) collect(run.object(path));
        }
        EXPECT_GE(buttons.size(), c.atLeast);
        auto& played = run.services().audio.played;
        for (GameObject* button : buttons) {
            // Shown for the press, as the user finds it, then put back as it was.
            std::vector<GameObject*> hidden;
            for (GameObject* o = button; o; o = o->parent())
                if (!o->activeSelf()) hidden.push_back(o);
            for (GameObject* o : hidden) o->setActive(true);
            played.clear();
            pointerDown(*button);
            EXPECT_EQ(played, std::vector<std::string>{"click"}) << button->path();
            for (GameObject* o : hidden) o->setActive(false);
        }
    }
}

// A decoration: 75 degrees a second, in steps of 1/20 s whatever the frame rate.
TEST(Spin, TurnsSeventyFiveDegreesASecondAboutZInTheDecorationsSteps) {
    testing::AppRun run;
    run.openMenu();
    GameObject& o = run.object("Canvas/Giris/WishPanel/Wizard");
    o.addComponent(std::make_unique<sihirDonme>());
    run.frames(1);
    float before = o.transform.rotation.z;
    run.wait(2);
    EXPECT_NEAR(o.transform.rotation.z - before, 150, 4);
    EXPECT_EQ(o.transform.rotation.x, 0);

    int changed = 0;
    for (int i = 0; i < 120; ++i) {
        const float z = o.transform.rotation.z;
        run.frames(1);
        changed += o.transform.rotation.z != z;
    }
    EXPECT_NEAR(changed, 2 * kDecorationStepsPerSecond, 1);
}

}  // namespace
}  // namespace zuvo
