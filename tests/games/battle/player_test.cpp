/*
 * Checks the player's side of the battle: the composed sentences, the timer, the taunts, firing
 * and reloading, jumping, moving, and that play leaves the store unchanged. The tests drive the
 * on-screen controls through the harness and read the results from FPSPlayerControl, the scene and
 * the list of sounds played. Time moves only by frames of a length the test may set, and a hold, a
 * release or a stick move passed to act() uses up one frame itself, so those count in the timings
 * below.
 */
#include <gtest/gtest.h>

#include "BattleRun.h"
#include "games/battle/BattleTexts.h"
#include "localization/ByLanguage.h"
#include "names/StoreKeys.h"

namespace zuvo::testing {
namespace {

// The sentences are in the language of the run (the menu's wish "yeni iş", obstacle "korku").
TEST(BattlePlayer, StartTextsNameTheWishAndTheObstacle) {
    struct Case {
        int language;
        const char* wishPrompt;
        const char* obstaclePrompt;
        const char* lost;
        const char* won;
    };
    // The Turkish endings depend on the word: “yeni iş” ends in a consonant and takes -in, “korku”
    // ends in a vowel and takes -nun, or -yu as the one beaten.
    const Case cases[] = {
        {0, "Will you choose a picture of “yeni iş”?", "Will you choose a picture of “korku”?",
         "“korku” beat you. You did not reach your dream, “yeni iş”.",
         "You beat “korku”. You reached your dream, “yeni iş”. CONGRATULATIONS!"},
        {1, "“yeni iş”in resmini seçer misin?", "“korku”nun resmini seçer misin?",
         "“korku” Seni Yendi. “yeni iş” Hayaline Ulaşamadın",
         "“korku”yu Yendin. “yeni iş” Hayaline Ulaştın, TEBRİKLER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        BattleRun run;
        // The index alone is set and the menu isn't opened, so the composed sentences have to
        // follow the index by themselves.
        run.store().set(pref::languageIndex, c.language);
        run.enter();
        run.frames(1);
        FPSPlayerControl& p = run.player();
        EXPECT_EQ(p.hayaltext->text, c.wishPrompt);
        EXPECT_EQ(p.engeltext->text, c.obstaclePrompt);
        EXPECT_EQ(p.gohayal->text, c.lost);
        EXPECT_EQ(p.winhayal->text, c.won);
        EXPECT_EQ(p.glbtext->text, "yeni iş");
        EXPECT_EQ(p.glbtextEngel->text, "korku");
    }
}

TEST(BattlePlayer, TheTimerShowsWholeSecondsRoundedHalfToEven) {
    struct Case {
        int frames;  // of half a second
        const char* shown;
    };
    // Each case ends on an exact half: 1.5 shows 2, 2.5 shows 2, 3.5 shows 4, 4.5 shows 4 and 5.5
    // shows 6. Rounding halves up would show 3 and 5 for the second and fourth.
    for (Case c : {Case{3, "2"}, Case{5, "2"}, Case{7, "4"}, Case{9, "4"}, Case{11, "6"}}) {
        BattleRun run;
        // Half a second has an exact float value, so the sums land on the halves without error.
        run.harness().dt = 0.5f;
        run.enter();
        run.frames(c.frames);
        FPSPlayerControl& p = run.player();
        EXPECT_FLOAT_EQ(p.saniye, 0.5f * c.frames);
        for (Label* l : {p.saniyeText, p.saniyeTextGo, p.saniyeTextGo2, p.puanText, p.goPuanText})
            EXPECT_EQ(l->text, c.shown) << c.frames * 0.5 << " s";
    }
}

TEST(BattlePlayer, TimeCountsOnlyWhileThePlayScreenShows) {
    BattleRun run;
    run.harness().dt = 0.5f;
    run.enter();
    run.frames(2);
    run.object("Canvas/Play").setActive(false);
    // Two seconds pass with the play screen hidden; both the time and the points stay at the 1.0
    // reached before.
    run.frames(4);
    EXPECT_FLOAT_EQ(run.player().saniye, 1.0f);
    EXPECT_FLOAT_EQ(run.player().puan, 1.0f);
}

TEST(BattlePlayer, TauntsCycleEveryFifteenSecondsWithTheBubbleForTheLastEight) {
    BattleRun run;
    run.harness().dt = 0.25f;
    run.enter();
    struct Step {
        float at;  // seconds played
        bool bubble;
        bool chosen;  // a taunt has been drawn
    };
    int frame = 0;
    int first = 0;
    // A taunt is drawn at 1 s and again 15 s later, at 16 s. The bubble is still up in the frame
    // of a draw, goes in the next one, and returns 7 s after the draw, when 8 of the 15 seconds
    // remain: 1 + 7 = 8 s. Steps stand on both sides of each change.
    for (Step s : {Step{0.25f, true, false}, Step{0.75f, true, false}, Step{1.0f, true, true},
                   Step{1.25f, false, true}, Step{7.75f, false, true}, Step{8.0f, true, true},
                   Step{15.75f, true, true}, Step{16.0f, true, true}, Step{16.25f, false, true}}) {
        // Adding 0.5 rounds to the nearest frame, where a bare cast would cut a quotient just
        // below a whole number down by one. Only the frames since the last step are then run.
        int target = static_cast<int>(s.at / 0.25f + 0.5f);
        run.frames(target - frame);
        frame = target;
        FPSPlayerControl& p = run.player();
        EXPECT_EQ(p.messageback->activeSelf(), s.bubble) << s.at << " s";
        EXPECT_EQ(p.messagerandom != 0, s.chosen) << s.at << " s";
        // Until the first draw messagerandom is 0, which is no taunt's number.
        if (!s.chosen) {
            EXPECT_EQ(p.dusmanmessage->text, "...");  // the screen's own text
        } else {
            EXPECT_GE(p.messagerandom, 1);
            EXPECT_LE(p.messagerandom, 3);
            EXPECT_EQ(p.dusmanmessage->text, battle::taunt(kEnglish, p.messagerandom, "yeni iş"));
        }
        if (s.at == 1.0f) first = p.messagerandom;
        // The frame that draws a taunt ends with the full 15 s; counting down starts with the next
        // frame.
        if (s.at == 1.0f || s.at == 16.0f) {
            EXPECT_FLOAT_EQ(p.messagetime, 15);
        }
    }
    EXPECT_NE(first, 0);
}

TEST(BattlePlayer, TheThreeTaunts) {
    EXPECT_EQ(battle::taunt(kTurkish, 1, "ev"), " Hayırdır Gaaardaşş");
    EXPECT_EQ(battle::taunt(kTurkish, 2, "ev"), "“ev” benim. Senin olamaz..!");
    EXPECT_EQ(battle::taunt(kTurkish, 3, "ev"), "“ev”e asla ulaşamazsın HahHahHa");
    EXPECT_EQ(battle::taunt(kEnglish, 1, "home"), " Hey there, buddyyy");
    EXPECT_EQ(battle::taunt(kEnglish, 2, "home"), "“home” is mine. It can never be yours..!");
    EXPECT_EQ(battle::taunt(kEnglish, 3, "home"), "You will never reach “home” HahHahHa");
    // 0 is the value before a taunt is drawn, so it has to give an empty text in either language.
    for (int language : {kEnglish, kTurkish}) EXPECT_EQ(battle::taunt(language, 0, "ev"), "");
    EXPECT_EQ(battle::taunt(7, 2, "ev"), "");  // a language without texts
}

TEST(BattlePlayer, HoldingFireShootsNowAndThenEveryTwelveHundredths) {
    BattleRun run;
    // With frames of 0.01 s the 0.12 s between shots is twelve frames, so the bullets can be
    // counted from the frames run.
    run.harness().dt = 0.01f;
    run.enter();
    run.frames(1);
    run.act(run.harness().hold("Fire"));  // a shot in this frame
    EXPECT_EQ(run.player().armoCount, 29);
    EXPECT_TRUE(run.player().inFire);
    EXPECT_TRUE(run.player().anim->getBool("Shoot"));
    run.frames(48);  // 0.49 s after the first shot: shots at 0.12, 0.24, 0.36, 0.48
    EXPECT_EQ(run.player().armoCount, 25);
    run.frames(12);
    EXPECT_EQ(run.player().armoCount, 24);  // 0.60
    run.act(run.harness().release("Fire"));
    EXPECT_FALSE(run.player().inFire);
    EXPECT_FALSE(run.player().anim->getBool("Shoot"));
    EXPECT_FALSE(run.player().muzzleEffect->activeSelf());
    run.frames(50);
    EXPECT_EQ(run.player().armoCount, 24);
    auto& played = run.services().audio.played;
    // One sound for each bullet: the magazine went from 30 to 24.
    EXPECT_EQ(std::count(played.begin(), played.end(), "shot"), 6);
}

TEST(BattlePlayer, WithOneBulletHoldingFireShootsOnceAndTheNextShotEndsTheFiring) {
    BattleRun run;
    run.harness().dt = 0.01f;
    run.enter();
    run.frames(1);
    run.player().armoCount = 1;
    run.act(run.harness().hold("Fire"));
    // The last bullet is gone, yet the firing goes on until the next shot falls due; only that one
    // finds nothing to fire and ends it.
    EXPECT_EQ(run.player().armoCount, 0);
    EXPECT_TRUE(run.player().inFire);
    run.frames(12);  // the shot scheduled for 0.12 s finds the magazine empty
    EXPECT_FALSE(run.player().inFire);
    EXPECT_FALSE(run.player().muzzleEffect->activeSelf());
    run.frames(50);
    EXPECT_EQ(run.player().armoCount, 0);
    EXPECT_FALSE(run.player().inFire);  // held, but empty: no new firing
    auto& played = run.services().audio.played;
    EXPECT_EQ(std::count(played.begin(), played.end(), "shot"), 1);
    // The press that fired the last bullet found the magazine empty right after it.
    EXPECT_EQ(std::count(played.begin(), played.end(), "empty"), 1);

    // Pressing again with the magazine empty: the empty sound, and nothing fired.
    run.act(run.harness().release("Fire"));
    // The release before this makes it a new press; holding on through the 50 frames above had
    // added no sound.
    run.act(run.harness().hold("Fire"));
    EXPECT_EQ(std::count(played.begin(), played.end(), "empty"), 2);
    EXPECT_EQ(std::count(played.begin(), played.end(), "shot"), 1);
}

TEST(BattlePlayer, ReloadFillsTheMagazineHalfASecondLater) {
    BattleRun run;
    // Half a second is four of these frames. Reload is pressed at 0, released at 0.125, Fire is
    // pressed at 0.25 and released at 0.375, and the single frame after that reaches 0.5, when the
    // magazine fills.
    run.harness().dt = 0.125f;
    run.enter();
    run.frames(1);
    run.player().armoCount = 3;
    run.act(run.harness().hold("Reload"));
    EXPECT_TRUE(run.player().inReload);
    EXPECT_TRUE(run.player().anim->getBool("Reload"));
    run.act(run.harness().release("Reload"));
    // Fire is tried with 3 bullets left, so only the reload can be what holds it back.
    run.act(run.harness().hold("Fire"));  // no firing while reloading
    EXPECT_FALSE(run.player().inFire);
    EXPECT_EQ(run.player().armoCount, 3);
    run.act(run.harness().release("Fire"));  // 0.375 s after the press
    EXPECT_EQ(run.player().armoCount, 3);
    run.frames(1);
    EXPECT_EQ(run.player().armoCount, 30);
    EXPECT_FALSE(run.player().inReload);
    EXPECT_FALSE(run.player().anim->getBool("Reload"));
    // The read-out gets one more frame to show the new count.
    run.frames(1);
    EXPECT_EQ(run.text("Canvas/Play/Ammo/Count"), "30");
}

// The highest the player gets after Jump is pressed at the given frames of a rise.
float highestJump(std::initializer_list<int> pressesAt) {
    BattleRun run;
    run.enter();
    run.frames(30);  // on the ground
    GameObject& body = run.object("Player");
    float highest = 0;
    int frame = 0;
    for (int at : pressesAt) {
        // Runs up to the next press and samples the height after each frame, so a peak between two
        // presses isn't missed.
        for (; frame < at; ++frame) {
            run.frames(1);
            highest = std::max(highest, body.transform.position.y);
        }
        run.act(run.harness().hold("Jump"));
        run.act(run.harness().release("Jump"));
        // The hold and the release took a frame each. With presses at 0 and 2 the second therefore
        // follows at once, with no frame between.
        frame += 2;
        highest = std::max(highest, body.transform.position.y);
    }
    // Long enough to pass the top and land again, which the check below confirms.
    for (int i = 0; i < 120; ++i) {
        run.frames(1);
        highest = std::max(highest, body.transform.position.y);
    }
    EXPECT_NEAR(body.transform.position.y, 0, 0.05f) << "falls back to the ground";
    return highest;
}

TEST(BattlePlayer, AJumpRisesThreeUnitsAndAJumpDuringTheRiseRestartsFromThere) {
    // The second jump adds its full 3 units to the height where it was pressed: 1.0 + 3.0 = 4.0,
    // not 3.0 from the ground.
    EXPECT_NEAR(highestJump({0}), 3.0f, 0.06f);
    // Pressed again at 1.0 (after two frames of rise): up to 4.0.
    EXPECT_NEAR(highestJump({0, 2}), 4.0f, 0.06f);
}

TEST(BattlePlayer, BackTurnsHalfRoundAndTheDeviceBackKeyLeavesToTheStartScreen) {
    BattleRun run;
    run.enter();
    run.frames(1);
    float before = run.object("Player").transform.rotation.y;
    // This is the on-screen control named Back, which turns the player; run.back() below is the
    // device's key, which leaves the battle.
    run.act(run.harness().hold("Back"));
    EXPECT_FLOAT_EQ(run.object("Player").transform.rotation.y, before + 180);
    run.back();
    EXPECT_EQ(run.screen(), "acilis");
}

TEST(BattlePlayer, ControlsAreDrivenOnlyWhileShown) {
    BattleRun run;
    run.enter();
    run.frames(1);
    run.object("Canvas/Play").setActive(false);
    // A hidden control is still found by its name, so its message differs from the one for a name
    // that doesn't exist.
    EXPECT_EQ(run.harness().hold("Fire"), "the control 'Fire' is not shown");
    EXPECT_EQ(run.harness().hold("Nothing"), "no on-screen control 'Nothing' of that kind");
}

TEST(BattlePlayer, TheJoystickWalksAndTellsTheMoveStartAndStop) {
    BattleRun run;
    run.enter();
    run.frames(30);
    run.act(run.harness().stick("MoveJoystick", {0, 1}));
    EXPECT_TRUE(run.player().anim->getBool("Move"));
    // The stick's own frame and these 59 make 60 frames, one second of walking from z = 8.
    run.frames(59);
    EXPECT_NEAR(run.object("Player").transform.position.z, 8 + 5, 0.2f);  // 5 units a second
    run.act(run.harness().stick("MoveJoystick", {0, 0}));
    EXPECT_FALSE(run.player().anim->getBool("Move"));
    run.act(run.harness().look("FreeLookTouchPad", {100, 0}));
    // A drag of 100 turns the player 20 degrees, 0.2 for each unit; the absolute value holds
    // because the player starts at 0.
    EXPECT_FLOAT_EQ(run.object("Player").transform.rotation.y, 20);
}

TEST(BattlePlayer, TheBattleRecordsNothing) {
    BattleRun run;
    run.enter();  // with the intro closed before: closing it is all it stores (intro_test)
    // Taken after entering, so that whatever entering stores isn't counted against the play.
    auto before = run.store().snapshot();
    run.act(run.harness().hold("Fire"));
    run.wait(3);
    EXPECT_EQ(run.store().snapshot(), before);
    EXPECT_TRUE(run.events().empty());
}

}  // namespace
}  // namespace zuvo::testing
