// The real window fed with the events a user makes (pushed into SDL's queue): clicks, typing
// Turkish letters, backspace, a dropdown, a slider drag, the back key, losing the focus and
// closing. Runs under Xvfb or with SDL_VIDEODRIVER=offscreen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "WindowFixture.h"
#include "desktop/paint/Theme.h"
#include "games/battle/FPSPlayerControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/input/TouchControls.h"
#include "script/Harness.h"

namespace zuvo {
namespace {

TEST_F(WindowInput, ClickingAButtonRunsItsHandlers) {
    tap(windowPoint("Canvas/Panel/OK"));
    EXPECT_TRUE(object("Canvas/Panel/Clicked")->activeSelf());
    tap(windowPoint("Canvas/Panel/Disabled"));
    tap(windowPoint("Canvas/Panel/Play"));
    EXPECT_FALSE(object("Canvas/Panel/Clicked")->activeSelf());
}

// A press on the slot machine's lever while its intro panel shows lands on the panel (a
// scripted click there is refused: tests/games/slots); once the intro is closed it pulls.
TEST_F(WindowInput, APressOnTheLeverUnderTheIntroLandsOnThePanel) {
    ASSERT_TRUE(harness.load("sans"));
    harness.frames(2);
    SceneLayout layout = SceneLayout::build(harness.engine());
    const Placed* machine = layout.find(object("Machine"));
    ASSERT_TRUE(machine && machine->hitArea);
    const Quad& area = *machine->hitArea;
    Vec2 lever = toWindow({(area[0].x + area[2].x) / 2, (area[0].y + area[2].y) / 2});
    const Placed* top = layout.hit({(area[0].x + area[2].x) / 2, (area[0].y + area[2].y) / 2});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->object->path(), "Canvas/Intro/Zuvo");
    tap(lever);
    harness.frames(1);
    EXPECT_EQ(*harness.text("GameControl.kalansans"), "x3") << "the lever was pulled";
    EXPECT_TRUE(object("Canvas/Intro")->activeSelf());
    tap(windowPoint("Canvas/Intro/Start"));
    EXPECT_FALSE(object("Canvas/Intro")->activeSelf());
    tap(lever);
    harness.frames(1);
    EXPECT_EQ(*harness.text("GameControl.kalansans"), "x2");
}

// The cards are sprites in the world, seen through the screen's camera.
TEST_F(WindowInput, ClickingWhereAPuzzleCardShowsTurnsThatCardAndNoOther) {
    ASSERT_TRUE(harness.load("bulmaca"));
    harness.frames(2);
    tap(windowPoint("Canvas/Intro/Start"));
    SceneLayout layout = SceneLayout::build(harness.engine());
    const Placed* card = layout.find(object("Game/Card21"));
    ASSERT_TRUE(card);
    Vec2 middle{(card->corners[0].x + card->corners[2].x) / 2,
                (card->corners[0].y + card->corners[2].y) / 2};
    tap(CanvasView::fit(450, 800).toWindow(middle));
    int down = 0;
    for (const auto& o : object("Game")->children()) down += o->child("Back")->activeSelf();
    EXPECT_FALSE(object("Game/Card21/Back")->activeSelf());
    EXPECT_EQ(down, 15);
    EXPECT_TRUE(desktop->drewLastFrame()) << "a turned card is drawn";
}

TEST_F(WindowInput, TypingTurkishGoesToTheFocusedFieldUpToItsLimit) {
    auto* field = object("Canvas/Panel/Wish")->widgetAs<TextField>();
    text("ignored");  // no field has the keyboard
    harness.frames(1);
    EXPECT_EQ(field->text(), "");
    tap(windowPoint("Canvas/Panel/Wish"));
    EXPECT_TRUE(field->focused);
    EXPECT_TRUE(SDL_IsTextInputActive());
    text("Dileğin gerçekleşsin ");
    text("ğüşıöç İĞŞ");
    harness.frames(1);
    EXPECT_EQ(field->text(), "Dileğin gerçekleşsin ğüş");
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE);
    harness.frames(1);
    EXPECT_EQ(field->text(), "Dileğin gerçekleşsin ğ");
    // The field with the keyboard has a gold frame.
    std::string shot = ::testing::TempDir() + "zuvo-typing-" + std::to_string(::getpid()) + ".png";
    ASSERT_EQ(desktop->screenshot(shot, harness.dt), "");
    testing::Png png(shot);
    std::remove(shot.c_str());
    ASSERT_TRUE(png.loaded());
    Vec2 edge = windowPoint("Canvas/Panel/Wish", 0, 0.5f);
    EXPECT_LE(png.around({edge.x + 1, edge.y}, 0).distance(testing::rgbOf(theme::kGold)), 40);
    tap(windowPoint("Canvas/Title"));
    EXPECT_FALSE(field->focused);
    harness.frames(1);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowInput, ADropdownOpensItsListAndARowSelects) {
    auto* language = object("Canvas/Panel/Language")->widgetAs<Dropdown>();
    tap(windowPoint("Canvas/Panel/Language"));
    ASSERT_TRUE(language->open);
    // The open list is drawn over what lies below the box.
    std::string shot =
        ::testing::TempDir() + "zuvo-dropdown-" + std::to_string(::getpid()) + ".png";
    ASSERT_EQ(desktop->screenshot(shot, harness.dt), "");
    testing::Png png(shot);
    std::remove(shot.c_str());
    ASSERT_TRUE(png.loaded());
    Vec2 secondRow = windowPoint("Canvas/Panel/Language", 0.9f, 2.5f);
    EXPECT_LE(png.around(secondRow).distance(testing::rgbOf(theme::kListFace)), 12);

    tap(secondRow);
    EXPECT_FALSE(language->open);
    EXPECT_EQ(language->value(), 1);
}

TEST_F(SmallestWindow, EverySignCanBeChosenFromTheProfile) {
    harness.store().setInt("ilkk", 1);  // past the intro
    ASSERT_TRUE(harness.load("baslangıc"));
    harness.frames(2);
    tap(windowPoint("Canvas/Giris/ProfileCard"));
    harness.frames(1);
    const char* chooser = "Canvas/Blm/Profile/SignChooser";
    ASSERT_TRUE(object(chooser) && object(chooser)->activeInHierarchy());
    auto* signs = object(chooser)->widgetAs<Dropdown>();
    tap(windowPoint(chooser));
    ASSERT_TRUE(signs->open);
    // The wheel over the list brings its last rows up.
    for (int step = 0; step < 6; ++step) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = -1;
        push(e);
    }
    harness.frames(1);
    const Placed* box = SceneLayout::build(harness.engine()).find(object(chooser));
    ASSERT_TRUE(box);
    DropdownList list = dropdownList(box->rect, signs->options.size(), signs->firstShown);
    ASSERT_EQ(list.first + list.rows, 12) << "the last sign shows";
    EXPECT_LE(list.area.y + list.area.h, kCanvasHeight);
    int lastRow = list.rows - 1;
    tap(windowPoint(chooser, 0.5f, (list.area.y - box->rect.y) / box->rect.h + lastRow + 0.5f));
    EXPECT_FALSE(signs->open);
    harness.frames(1);
    EXPECT_EQ(harness.store().getInt("burcsayi"), 11);

    // Opened again, the list shows the chosen sign; the up arrow scrolls back.
    tap(windowPoint(chooser));
    ASSERT_TRUE(signs->open);
    EXPECT_EQ(signs->firstShown, 12 - list.rows);
    key(SDLK_UP);
    harness.frames(1);
    EXPECT_EQ(signs->firstShown, 11 - list.rows);
}

// Back over an open list closes the list only; the profile closes on the next press, and opens
// again without the list.
TEST_F(WindowInput, TheBackKeyClosesAnOpenListBeforeItsPanel) {
    harness.store().setInt("ilkk", 1);
    ASSERT_TRUE(harness.load("baslangıc"));
    harness.frames(2);
    tap(windowPoint("Canvas/Giris/ProfileCard"));
    harness.frames(1);
    const char* chooser = "Canvas/Blm/Profile/SignChooser";
    auto* signs = object(chooser)->widgetAs<Dropdown>();
    tap(windowPoint(chooser));
    ASSERT_TRUE(signs->open);
    key(SDLK_ESCAPE);
    harness.frames(1);
    EXPECT_FALSE(signs->open);
    EXPECT_TRUE(object("Canvas/Blm/Profile")->activeInHierarchy()) << "the panel stays";
    key(SDLK_ESCAPE);
    harness.frames(1);
    EXPECT_FALSE(object("Canvas/Blm/Profile")->activeInHierarchy());
    EXPECT_FALSE(harness.engine().quitRequested());
    tap(windowPoint("Canvas/Giris/ProfileCard"));
    harness.frames(1);
    EXPECT_FALSE(signs->open);
}

// The desktop's habits in a field: Escape leaves it before it means back, Tab goes on to the
// next field, Ctrl+A selects all, Enter sends the form.
TEST_F(WindowInput, TheKeysOfAFieldOnTheMainMenu) {
    harness.store().setInt("ilkk", 1);
    ASSERT_TRUE(harness.load("baslangıc"));
    harness.frames(2);
    auto* wish = object("Canvas/Giris/WishPanel/Wish")->widgetAs<TextField>();
    auto* obstacle = object("Canvas/Giris/WishPanel/Obstacle")->widgetAs<TextField>();
    tap(windowPoint("Canvas/Giris/WishPanel/Wish"));
    ASSERT_TRUE(wish->focused);
    text("a new home");
    key(SDLK_ESCAPE);
    harness.frames(1);
    EXPECT_FALSE(wish->focused);
    EXPECT_FALSE(harness.engine().quitRequested()) << "the first Escape only leaves the field";
    EXPECT_EQ(wish->text(), "a new home");

    tap(windowPoint("Canvas/Giris/WishPanel/Wish"));
    key(SDLK_TAB);
    harness.frames(1);
    EXPECT_FALSE(wish->focused);
    EXPECT_TRUE(obstacle->focused);
    text("doubt");
    key(SDLK_TAB);  // round to the first field again
    harness.frames(1);
    EXPECT_TRUE(wish->focused);
    SDL_Event all{};
    all.type = SDL_KEYDOWN;
    all.key.keysym.sym = SDLK_a;
    all.key.keysym.mod = KMOD_LCTRL;
    push(all);
    text("a garden");
    harness.frames(1);
    EXPECT_EQ(wish->text(), "a garden");
    EXPECT_EQ(obstacle->text(), "doubt");

    key(SDLK_RETURN);
    harness.frames(1);
    EXPECT_TRUE(object("Canvas/Blm/Flow")->activeInHierarchy()) << "Enter pressed OK";

    key(SDLK_ESCAPE);  // no field has the keyboard: the back key
    harness.frames(1);
    EXPECT_FALSE(object("Canvas/Blm")->activeSelf());
}

TEST_F(WindowInput, ANoticeShowsOverTheScreenForAWhile) {
    harness.frames(3);
    std::uint64_t drawn = desktop->framesDrawn();
    desktop->showNotice("Your progress cannot be saved: disk full");
    harness.frames(1);
    EXPECT_TRUE(desktop->noticeShown());
    EXPECT_EQ(desktop->framesDrawn(), drawn + 1) << "a notice is a change on screen";
    harness.wait(Notice::kSeconds + 0.5f);
    EXPECT_FALSE(desktop->noticeShown());
    drawn = desktop->framesDrawn();
    harness.frames(2);
    EXPECT_EQ(desktop->framesDrawn(), drawn) << "gone, it is not drawn again and again";
}

TEST_F(WindowInput, AScreenAtRestIsDrawnOnlyWhenItChanges) {
    harness.frames(3);  // fonts and pictures settle
    std::uint64_t drawn = desktop->framesDrawn(), logic = harness.engine().frameCount();
    harness.frames(30);
    EXPECT_EQ(harness.engine().frameCount(), logic + 30);  // the logic still runs
    EXPECT_EQ(desktop->framesDrawn(), drawn);
    EXPECT_FALSE(desktop->drewLastFrame());
    mouse(SDL_MOUSEMOTION, windowPoint("Canvas/Panel/OK"));  // the button lights up
    harness.frames(1);
    EXPECT_TRUE(desktop->drewLastFrame());
    harness.frames(5);
    EXPECT_EQ(desktop->framesDrawn(), drawn + 1);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;  // uncovered: its pixels are drawn again
    push(e);
    harness.frames(1);
    EXPECT_EQ(desktop->framesDrawn(), drawn + 2);
}

TEST_F(WindowInput, AFrameDrawnInPartLooksLikeOneDrawnWhole) {
    auto shoot = [&](const char* name) {
        std::string path =
            ::testing::TempDir() + "zuvo-" + name + "-" + std::to_string(::getpid()) + ".png";
        EXPECT_EQ(desktop->screenshot(path, harness.dt), "");
        testing::Png png(path);
        std::remove(path.c_str());
        return png;
    };
    harness.frames(3);
    for (const char* button : {"Canvas/Panel/OK", "Canvas/Panel/Play"}) {
        mouse(SDL_MOUSEMOTION, windowPoint(button));
        harness.frames(1);
    }
    // The pointer moves to another button: both buttons change, nothing else does.
    mouse(SDL_MOUSEMOTION, windowPoint("Canvas/Panel/OK"));
    testing::Png inPart = shoot("in-part");
    EXPECT_TRUE(desktop->drewInPart());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    push(e);
    testing::Png whole = shoot("whole");
    EXPECT_FALSE(desktop->drewInPart());
    ASSERT_TRUE(inPart.loaded() && whole.loaded());
    ASSERT_EQ(inPart.width(), whole.width());
    int differ = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            differ += whole.at(x, y).distance(inPart.at(x, y)) > 0;
    EXPECT_EQ(differ, 0);
}

TEST_F(WindowInput, AnAdvertOverTheScreenIsDrawnAndTakesThePointer) {
    desktop->showAdverts(services.adverts, {});
    auto toWindow = [](Vec2 canvas) { return CanvasView::fit(450, 800).toWindow(canvas); };
    const Vec2 close = toWindow(Vec2{650, 70});
    harness.frames(3);
    std::uint64_t drawn = desktop->framesDrawn();
    // A banner that finishes loading is a change on screen.
    auto banner = services.adverts.createBanner("pub-1/2");
    banner->load();
    banner->show();
    harness.wait(1.1f);
    EXPECT_GT(desktop->framesDrawn(), drawn);
    // Once shown, a banner at rest is not drawn again.
    drawn = desktop->framesDrawn();
    harness.frames(5);
    EXPECT_EQ(desktop->framesDrawn(), drawn);

    RewardedVideo& video = services.adverts.rewardedVideo();
    video.load("pub-1/2");
    harness.wait(1.1f);
    video.show();
    harness.frames(1);
    EXPECT_TRUE(desktop->drewLastFrame());
    tap(windowPoint("Canvas/Panel/OK"));  // a tap on the video is not one on the screen
    EXPECT_FALSE(object("Canvas/Panel/Clicked")->activeSelf());
    harness.frames(1);
    EXPECT_TRUE(desktop->drewLastFrame()) << "the countdown moves every frame";
    tap(close);
    EXPECT_EQ(services.adverts.cover().kind, AdvertCover::Kind::None);
    tap(windowPoint("Canvas/Panel/OK"));
    EXPECT_TRUE(object("Canvas/Panel/Clicked")->activeSelf());
}

TEST_F(WindowInput, TheInterstitialClosesOnlyOnceItsCloseButtonShows) {
    desktop->showAdverts(services.adverts, {});
    const Vec2 close = CanvasView::fit(450, 800).toWindow(Vec2{650, 70});
    auto interstitial = services.adverts.createInterstitial("pub-1/2");
    interstitial->load();
    harness.wait(1.1f);
    interstitial->show();
    tap(close);
    EXPECT_EQ(services.adverts.cover().kind, AdvertCover::Kind::Interstitial);
    key(SDLK_ESCAPE);  // the back key too waits for the close button, and stays the advert's
    harness.frames(1);
    EXPECT_EQ(services.adverts.cover().kind, AdvertCover::Kind::Interstitial);
    EXPECT_FALSE(harness.engine().backPressed());
    harness.wait(static_cast<float>(services.adverts.times().interstitialCloseSeconds));
    tap(close);
    EXPECT_EQ(services.adverts.cover().kind, AdvertCover::Kind::None);
}

TEST_F(WindowInput, DraggingTheSliderSetsItsValue) {
    auto* volume = object("Canvas/Panel/Volume")->widgetAs<Slider>();
    Vec2 from = windowPoint("Canvas/Panel/Volume", 0.3f);
    Vec2 to = windowPoint("Canvas/Panel/Volume", 1.2f);  // past the end
    mouse(SDL_MOUSEMOTION, from);
    mouse(SDL_MOUSEBUTTONDOWN, from);
    harness.frames(1);
    EXPECT_GT(volume->value(), 0.15f);
    EXPECT_LT(volume->value(), 0.35f);
    mouse(SDL_MOUSEMOTION, to);
    mouse(SDL_MOUSEBUTTONUP, to);
    harness.frames(1);
    EXPECT_FLOAT_EQ(volume->value(), 1);
}

TEST_F(WindowInput, BackFocusAndClosingReachTheApp) {
    key(SDLK_ESCAPE);
    harness.frames(1);
    EXPECT_TRUE(harness.engine().backPressed());
    harness.frames(1);
    EXPECT_FALSE(harness.engine().backPressed());
    key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
    harness.frames(1);
    EXPECT_TRUE(harness.engine().backPressed());

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(e);
    harness.frames(1);
    EXPECT_EQ(focusLost, 2);

    EXPECT_FALSE(desktop->closeRequested());
    e = {};
    e.type = SDL_QUIT;
    push(e);
    harness.frames(1);
    EXPECT_TRUE(desktop->closeRequested());
}

// The battle's 3D view moves every frame, so every frame is drawn; the keys and the mouse work
// the on-screen kit by name, as the fingers do.
TEST_F(WindowInput, TheBattleIsDrawnEveryFrameAndTheKeysAndMouseWorkItsKit) {
    ASSERT_TRUE(harness.load("savas"));
    harness.frames(3);
    std::uint64_t drawn = desktop->framesDrawn();
    harness.frames(10);
    EXPECT_EQ(desktop->framesDrawn(), drawn + 10);

    auto keyEvent = [&](Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        push(e);
    };
    GameObject& player = *object("Player");
    float z = player.transform.position.z;
    keyEvent(SDL_KEYDOWN, SDLK_w);
    harness.frames(30);
    keyEvent(SDL_KEYUP, SDLK_w);
    harness.frames(2);
    float walked = player.transform.position.z;
    EXPECT_GT(walked, z + 1);
    harness.frames(10);
    EXPECT_FLOAT_EQ(player.transform.position.z, walked);  // the key let go: standing

    auto* shooter = harness.engine().findComponent<FPSPlayerControl>();
    ASSERT_NE(shooter, nullptr);
    Vec2 fire = windowPoint("Canvas/Play/Fire");
    mouse(SDL_MOUSEBUTTONDOWN, fire);
    harness.frames(3);
    mouse(SDL_MOUSEBUTTONUP, fire);
    harness.frames(1);
    EXPECT_LT(shooter->armoCount, 30);
    EXPECT_FALSE(shooter->inFire);

    keyEvent(SDL_KEYDOWN, SDLK_r);
    harness.frames(1);
    keyEvent(SDL_KEYUP, SDLK_r);
    EXPECT_TRUE(shooter->inReload);
    harness.frames(40);
    EXPECT_EQ(shooter->armoCount, 30);

}

// The mouse on the battlefield: the left button held there fires and a drag aims, the right
// button held there only looks around. Neither keeps the pointer once let go, so the next click
// on a control (Turn, Reload) reaches that control and fires nothing.
TEST_F(WindowInput, TheMouseLooksAndFiresOnlyWhileHeldOnTheFieldAndThenClicksReachTheControls) {
    ASSERT_TRUE(harness.load("savas"));
    harness.frames(2);
    auto* shooter = harness.engine().findComponent<FPSPlayerControl>();
    ASSERT_NE(shooter, nullptr);
    GameObject& player = *object("Player");
    Vec2 field = windowPoint("Canvas/Play/FreeLookTouchPad", 0.5f, 0.45f);
    auto drag = [&](int xrel) {
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = static_cast<int>(field.x), move.motion.y = static_cast<int>(field.y);
        move.motion.xrel = xrel;
        push(move);
        harness.frames(1);
    };
    auto button = [&](Uint32 type, Uint8 which) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = static_cast<int>(field.x), e.button.y = static_cast<int>(field.y);
        push(e);
        harness.frames(1);
    };

    float yaw = player.transform.rotation.y;
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    EXPECT_TRUE(shooter->inFire) << "the left button on the field fires";
    drag(50);
    EXPECT_GT(player.transform.rotation.y, yaw + 1) << "and a drag aims";
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    EXPECT_FALSE(shooter->inFire);
    EXPECT_FALSE(desktop->pointerCaptured());
    int bullets = shooter->armoCount;

    yaw = player.transform.rotation.y;
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    drag(50);
    EXPECT_GT(player.transform.rotation.y, yaw + 1) << "the right button looks";
    EXPECT_FALSE(shooter->inFire) << "without firing";
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(desktop->pointerCaptured());
    float looked = player.transform.rotation.y;
    drag(50);
    EXPECT_FLOAT_EQ(player.transform.rotation.y, looked) << "a free mouse moves the pointer only";

    tap(windowPoint("Canvas/Play/Back"));
    harness.frames(1);
    EXPECT_NEAR(std::fmod(player.transform.rotation.y - looked + 360.0f, 360.0f), 180.0f, 0.01f)
        << "Turn turned the player";
    tap(windowPoint("Canvas/Play/Reload"));
    EXPECT_TRUE(shooter->inReload) << "Reload reloads";
    EXPECT_EQ(shooter->armoCount, bullets) << "no click fired a shot";
    EXPECT_FALSE(shooter->inFire);
}

// A panel that rises over the battle while the mouse is held on the field (the connectivity
// panel) lets the pointer go, so that its button can be clicked at once.
TEST_F(WindowInput, APanelOverTheHeldPadLetsThePointerGo) {
    ASSERT_TRUE(harness.load("savas"));
    harness.frames(2);
    mouse(SDL_MOUSEBUTTONDOWN, windowPoint("Canvas/Play/FreeLookTouchPad", 0.5f, 0.45f));
    harness.frames(1);
    ASSERT_TRUE(desktop->pointerCaptured());
    harness.frames(3);
    EXPECT_TRUE(desktop->pointerCaptured()) << "nothing covers the pad yet";

    object("Canvas/Connection/Panel")->setActive(true);
    harness.frames(1);
    EXPECT_FALSE(desktop->pointerCaptured());
    auto* text = object("Canvas/Connection/Panel/Box/Text")->widgetAs<Label>();
    ASSERT_NE(text, nullptr);
    text->text = "-";
    tap(windowPoint("Canvas/Connection/Panel/Box/Retry"));
    EXPECT_NE(text->text, "-") << "the first click reaches the retry button";
}

// The play screen's switch chooses the pad's swipe-in mode: then a thumb that holds "Fire" and
// slides onto the pad aims while it fires; without it the slide only fires.
TEST_F(WindowInput, InSwipeModeAThumbSlidingFromFireOntoThePadLooksAround) {
    ASSERT_TRUE(harness.load("savas"));
    harness.frames(2);
    auto* shooter = harness.engine().findComponent<FPSPlayerControl>();
    ASSERT_NE(shooter, nullptr);
    GameObject& player = *object("Player");
    for (bool swipe : {false, true}) {
        SCOPED_TRACE(swipe ? "swipe-in" : "no swipe-in");
        ASSERT_EQ(harness.toggle("Canvas/Play/Top/Swipe", swipe), "");
        EXPECT_EQ(harness.engine().controls().swipeIn("FreeLookTouchPad"), swipe);
        float turned = player.transform.rotation.y;
        Vec2 fire = windowPoint("Canvas/Play/Fire");
        Vec2 pad = windowPoint("Canvas/Play/FreeLookTouchPad", 0.5f, 0.6f);
        mouse(SDL_MOUSEBUTTONDOWN, fire);
        harness.frames(1);
        for (int step = 0; step <= 4; ++step) {
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.x = static_cast<int>(pad.x) + step * 20;
            e.motion.y = static_cast<int>(pad.y);
            e.motion.xrel = step == 0 ? static_cast<int>(pad.x - fire.x) : 20;
            e.motion.yrel = step == 0 ? static_cast<int>(pad.y - fire.y) : 0;
            push(e);
        }
        harness.frames(1);
        EXPECT_TRUE(shooter->inFire) << "the button stays held";
        if (swipe)
            EXPECT_GT(player.transform.rotation.y, turned + 5);
        else
            EXPECT_FLOAT_EQ(player.transform.rotation.y, turned);
        mouse(SDL_MOUSEBUTTONUP, pad);
        harness.frames(1);
        EXPECT_FALSE(shooter->inFire);
    }
}

}  // namespace
}  // namespace zuvo
