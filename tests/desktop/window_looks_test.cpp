// How the app's screens look in a real window: what a user sees rather than what the model
// holds.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "WindowFixture.h"
#include "platform/media/Picture.h"
#include "script/ScriptRunner.h"
#include "shell/Control.h"

// After the test headers: Xlib's macros (None, Bool, Status) would break them.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zuvo {
namespace {

TEST_F(WindowInput, TheWindowShowsTheAppsIcon) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window->sdl(), &info) || info.subsystem != SDL_SYSWM_X11)
        GTEST_SKIP() << "the icon is read back from an X11 display";
    Display* display = info.info.x11.display;
    Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(display, info.info.x11.window, icon, 0, 2 + 128 * 128, False,
                                 XA_CARDINAL, &type, &format, &count, &after, &data),
              Success);
    ASSERT_NE(data, nullptr) << "the window has no icon";
    // Width, height, then ARGB pixels (as longs, the way Xlib hands 32-bit properties over).
    const auto* words = reinterpret_cast<const unsigned long*>(data);
    ASSERT_GE(count, 2u);
    EXPECT_EQ(words[0], 128u);
    EXPECT_EQ(words[1], 128u);
    std::size_t opaque = 0;
    for (unsigned long i = 2; i < count; ++i) opaque += ((words[i] >> 24) & 0xff) == 0xff;
    XFree(data);
    // The wizard's tile fills most of the square; only its rounded corners are clear.
    EXPECT_GT(opaque, 128u * 128u * 3 / 4);
}

// The machine's art once had an empty rounded bar under its prize plaque, which read as a
// progress bar that never fills.
TEST_F(WindowInput, UnderTheSlotMachinesPrizesItsBodyGoesOn) {
    ASSERT_TRUE(harness.load("sans"));
    harness.frames(2);
    ASSERT_EQ(harness.click("Canvas/Intro/Start"), "");
    testing::Png png = shot("machine");
    const Placed* body = SceneLayout::build(harness.engine()).find(object("Machine"));
    ASSERT_TRUE(body);
    // A point of the machine's picture (1024 x 1280 px) in the window.
    auto at = [&](float x, float y) {
        Vec2 a = body->corners[0], c = body->corners[2];
        return CanvasView::fit(450, 800).toWindow(
            Vec2{a.x + (c.x - a.x) * x / 1024, a.y + (c.y - a.y) * y / 1280});
    };
    testing::Rgb plaqueFoot = png.around(at(512, 1145));
    for (float y : {1170.0f, 1180.0f, 1195.0f}) {
        testing::Rgb below = png.around(at(512, y));
        EXPECT_LE(below.distance(plaqueFoot), 10)
            << "at " << y << ": " << below.r << "," << below.g << "," << below.b;
    }
}

// Text pixels of a colour in a rectangle of the window, row by row: how many rows of lit pixels
// follow one another, run by run.
std::vector<int> litRuns(const testing::Png& png, const Rect& r, bool (*lit)(const testing::Rgb&)) {
    std::vector<int> runs;
    int current = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
        bool any = png.count({r.x, static_cast<float>(y), r.w, 1}, lit) > 0;
        if (any) {
            ++current;
        } else if (current > 0) {
            runs.push_back(current);
            current = 0;
        }
    }
    if (current > 0) runs.push_back(current);
    return runs;
}

bool goldText(const testing::Rgb& c) {
    return c.r > 190 && c.g > 150 && c.b < 150;
}
// Drawn over the wallet's dark face: text and frames.
bool drawn(const testing::Rgb& c) {
    return c.luminance() > 80;
}

TEST_F(WindowInput, TakingTheWelcomeBonusLeavesNoHoleInTheWallet) {
    harness.store().setInt("ilkk", 1);
    ASSERT_TRUE(harness.load("baslangıc"));
    harness.frames(2);
    ASSERT_EQ(harness.click("Canvas/TopBar/WalletChip"), "");
    ASSERT_EQ(harness.click("altin_elmas.bonusobj"), "");
    harness.frames(1);
    testing::Png png = shot("wallet");
    // Where the offer was, its taken state reads.
    const Placed* taken =
        SceneLayout::build(harness.engine()).find(object("Canvas/Blm/Wallet/WelcomeTaken"));
    ASSERT_TRUE(taken) << "nothing is drawn where the offer was";
    Rect row = CanvasView::fit(450, 800).toWindow(taken->rect);
    EXPECT_GT(png.count(row, drawn), 300);
}

// A window large enough to tell text sizes apart by their pixels.
class LargeWindow : public WindowInput {
  protected:
    LargeWindow() : WindowInput(900, 1600) {}
};

// A row's text drawn in `lit` pixels in its box: one line (one run of lit rows, where wrapped text
// makes two) at a size that reads (the letters' solid rows at 0.8 of `fontSize` come to 0.63 of
// it; at half size to under 0.47), running to the end of the box where it is cut.
void expectOneReadableCutLine(const testing::Png& png, const CanvasView& view, const Rect& canvas,
                              float fontSize, bool (*lit)(const testing::Rgb&)) {
    Rect box = view.toWindow(canvas);
    std::vector<int> runs = litRuns(png, box, lit);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.size(), 1u) << "wrapped into " << runs.size() << " lines";
    EXPECT_GE(*std::max_element(runs.begin(), runs.end()),
              static_cast<int>(fontSize * view.scale * 0.55f));
    EXPECT_GT(png.count({box.x + box.w * 0.9f, box.y, box.w * 0.1f, box.h}, lit), 10);
}

// The first saved row of the menu with this wish and title, in the language.
class LongWishRow : public LargeWindow {
  protected:
    testing::Png showRow(int language, const std::string& wish, const std::string& title) {
        harness.store().setInt("ilkk", 1);
        harness.store().setInt("_language_index", language);
        harness.store().setText("di1", wish);
        harness.store().setText("dilsos1", title);
        harness.store().setFloat("yuzdeint1", 70);
        EXPECT_TRUE(harness.load("baslangıc"));
        harness.frames(2);
        return shot("row");
    }
    Rect placed(const char* path) {
        const Placed* p = SceneLayout::build(harness.engine()).find(object(path));
        EXPECT_TRUE(p) << path << " is not drawn";
        return p ? p->rect : Rect{};
    }
};

// A long name and a long wish make a long title; the row keeps it on one line at a size that
// reads, cut at its end (the detail shows it whole), rather than wrapped and shrunk to half.
TEST_F(LongWishRow, ALongTitleKeepsAReadableSizeInItsRow) {
    const char* titles[] = {
        "Maximiliana Alexandrovna, your wish for a house by the sea with a garden full of "
        "roses is written in the stars",
        "Maximiliana Alexandrovna, deniz kenarında gül bahçeli bir ev dileğin yıldızlarda "
        "yazılı, çok şanslısın",
    };
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        testing::Png png = showRow(language, "a house by the sea", titles[language]);
        expectOneReadableCutLine(png, CanvasView::fit(900, 1600),
                                 placed("Canvas/Giris/Saved/Row1/Title"), 24, goldText);
    }
}

bool wishText(const testing::Rgb& c) {
    return c.r > 190 && c.g > 190 && c.b > 190;
}

// So does the wish above it.
TEST_F(LongWishRow, ALongWishKeepsAReadableSizeInItsRow) {
    const char* wishes[] = {
        "a house by the sea with a garden full of roses and a little boat",
        "deniz kenarında gül bahçeli bir ev ve küçük bir tekne, şöyle güzel",
    };
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        testing::Png png = showRow(language, wishes[language], "Selin");
        expectOneReadableCutLine(png, CanvasView::fit(900, 1600),
                                 placed("Canvas/Giris/Saved/Row1/Wish"), 30, wishText);
    }
}

// A Leo's wish typed on the menu and sent on: the wizard's greeting before the game list.
class LeosWish : public WindowInput {
  protected:
    void sendAWish() {
        harness.store().setInt("ilkk", 1);
        harness.store().setInt("burcsayi", 6);
        ASSERT_TRUE(harness.load("baslangıc"));
        harness.frames(2);
        ASSERT_EQ(harness.type("control.mainInputField", "new job"), "");
        ASSERT_EQ(harness.click("control.tmmbtn"), "");
    }
};

// On the way to the game list the sign's name is a plate at the wizard's feet, not a word loose
// beside his robe.
TEST_F(LeosWish, TheSignIsAPlateUnderTheWizard) {
    ASSERT_NO_FATAL_FAILURE(sendAWish());
    SceneLayout layout = SceneLayout::build(harness.engine());
    const Placed* wizard = layout.find(object("Canvas/Blm/Flow/Girisobj/Wizard"));
    const Placed* sign = layout.find(object("Canvas/Blm/Flow/Girisobj/Sign"));
    ASSERT_TRUE(wizard && sign);
    EXPECT_EQ(object("Canvas/Blm/Flow/Girisobj/Sign")->widgetAs<Label>()->text, "Leo");
    Rect w = wizard->rect, s = sign->rect;
    EXPECT_NEAR(s.x + s.w / 2, w.x + w.w / 2, 4) << "centred on him";
    EXPECT_GE(s.y, w.y + w.h * 0.85f) << "at his feet";
    EXPECT_LE(s.y, w.y + w.h + 10);
    const Placed* plate = layout.find(object("Canvas/Blm/Flow/Girisobj/SignPlate"));
    ASSERT_TRUE(plate);
    EXPECT_TRUE(plate->rect.contains({s.x + s.w / 2, s.y + s.h / 2}));
}

// Under the game list's title the sign's name comes with what it is, on one row.
TEST_F(LeosWish, TheGameListSaysTheSignIsTheUsersSign) {
    ASSERT_NO_FATAL_FAILURE(sendAWish());
    ASSERT_EQ(harness.click("Canvas/Blm/Flow/Girisobj/Girispanel/Continue"), "");
    ASSERT_TRUE(object("Canvas/Blm/Flow/Scrool")->activeInHierarchy());
    SceneLayout layout = SceneLayout::build(harness.engine());
    const Placed* sign = layout.find(object("Canvas/Blm/Flow/Scrool/Sign"));
    const Placed* caption = layout.find(object("Canvas/Blm/Flow/Scrool/SignCaption"));
    ASSERT_TRUE(sign && caption);
    EXPECT_EQ(sign->object->widgetAs<Label>()->text, "Leo");
    EXPECT_EQ(caption->object->widgetAs<Label>()->text, "Zodiac sign");
    EXPECT_FLOAT_EQ(caption->rect.y, sign->rect.y);
    EXPECT_LE(caption->rect.x + caption->rect.w, sign->rect.x) << "the caption comes first";
}

// A wish's detail ends in two buttons of one row: the pair sits in the middle of the panel,
// clear of its frame, rather than a centred Close with a narrow Share squeezed against the edge.
TEST_F(WindowInput, TheDetailsButtonsAreAPairInTheMiddleOfItsPanel) {
    harness.store().setInt("ilkk", 1);
    harness.store().setText("di1", "a new job");
    harness.store().setFloat("yuzdeint1", 82);
    ASSERT_TRUE(harness.load("baslangıc"));
    harness.frames(2);
    ASSERT_EQ(harness.click("Canvas/Giris/Saved/Row1"), "");
    harness.frames(1);
    SceneLayout layout = SceneLayout::build(harness.engine());
    const Placed* panel = layout.find(object("Canvas/Blm/Detail1/Frame"));
    const Placed* close = layout.find(object("Canvas/Blm/Detail1/Close"));
    const Placed* share = layout.find(object("Canvas/Blm/Detail1/Share"));
    ASSERT_TRUE(panel && close && share);
    const Rect p = panel->rect, c = close->rect, s = share->rect;
    const float frame = 48;  // the panel picture's corners
    EXPECT_GE(c.x, p.x + frame);
    EXPECT_LE(s.x + s.w, p.x + p.w - frame);
    EXPECT_GE(s.x, c.x + c.w) << "side by side, apart";
    EXPECT_NEAR(c.x - p.x, p.x + p.w - (s.x + s.w), 4) << "the pair is centred";
    EXPECT_NEAR(c.w, s.w, 1) << "of one size";
}

// The detail's reading starts under the percentage whatever its length: a short one is not left
// floating in the middle of the panel.
TEST_F(WindowInput, TheDetailsReadingStartsUnderItsPercentage) {
    harness.store().setInt("ilkk", 1);
    harness.store().setText("di1", "a new job");
    harness.store().setText("dil1", "Walk it with courage.");
    harness.store().setFloat("yuzdeint1", 82);
    ASSERT_TRUE(harness.load("baslangıc"));
    harness.frames(2);
    ASSERT_EQ(harness.click("Canvas/Giris/Saved/Row1"), "");
    harness.frames(1);
    testing::Png png = shot("detail");
    const Placed* reading =
        SceneLayout::build(harness.engine()).find(object("Canvas/Blm/Detail1/Reading"));
    ASSERT_TRUE(reading);
    Rect box = CanvasView::fit(450, 800).toWindow(reading->rect);
    auto pale = [](const testing::Rgb& c) { return c.luminance() > 150; };
    EXPECT_GT(png.count({box.x, box.y, box.w, box.h * 0.1f}, pale), 20) << "at the top";
    EXPECT_EQ(png.count({box.x, box.y + box.h * 0.2f, box.w, box.h * 0.8f}, pale), 0);
}

TEST_F(SmallestWindow, AScriptScrollsAListToItsEndAndBack) {
    harness.store().setInt("ilkk", 1);
    ASSERT_TRUE(harness.load("baslangıc"));
    harness.frames(2);
    ScriptHooks hooks;
    hooks.scrollList = [this](GameObject& o, int rows) { return desktop->scrollList(o, rows); };
    std::ostringstream out, err;
    const char* chooser = "Canvas/Blm/Profile/SignChooser";
    ASSERT_EQ(
        ScriptRunner(harness, hooks, out, err)
            .run("click Canvas/Giris/ProfileCard\nscroll Canvas/Blm/Profile/SignChooser 99\n"),
        0)
        << err.str();
    auto* signs = object(chooser)->widgetAs<Dropdown>();
    ASSERT_TRUE(signs->open) << "the list opened for the scroll";
    const Placed* box = SceneLayout::build(harness.engine()).find(object(chooser));
    ASSERT_TRUE(box);
    DropdownList list = dropdownList(box->rect, signs->options.size(), signs->firstShown);
    EXPECT_LT(list.rows, 12) << "the list is taller than the smallest window";
    EXPECT_EQ(signs->firstShown + list.rows, 12) << "the last sign shows";

    ASSERT_EQ(ScriptRunner(harness, hooks, out, err)
                  .run("scroll Canvas/Blm/Profile/SignChooser -99\n"
                       "scroll Canvas/Blm/Profile/SignChooser 2\n"),
              0)
        << err.str();
    EXPECT_TRUE(signs->open);
    EXPECT_EQ(signs->firstShown, 2);
    EXPECT_EQ(ScriptRunner(harness, hooks, out, err).run("scroll Canvas/Giris/ProfileCard 1\n"), 1);
    EXPECT_NE(err.str().find("Canvas/Giris/ProfileCard is not a dropdown"), std::string::npos)
        << err.str();
}

// The sky's moon sits behind the refill chip. The chip is drawn faded while it waits for the
// window, and a strip of sky lay open between it and the profile card: a cut crescent showed.
TEST_F(LargeWindow, TheMoonStaysHiddenBehindTheRefillChip) {
    harness.store().setInt("ilkk", 1);
    ASSERT_TRUE(harness.load("baslangıc"));
    harness.frames(2);
    auto* refill = object("Canvas/Giris/DailyRow/Refill")->widgetAs<Button>();
    ASSERT_TRUE(refill);
    refill->interactable = false;
    harness.frames(1);
    testing::Png png = shot("refill-chip");
    SceneLayout layout = SceneLayout::build(harness.engine());
    const Placed* chip = layout.find(object("Canvas/Giris/DailyRow/Refill"));
    const Placed* card = layout.find(object("Canvas/Giris/ProfileCard"));
    ASSERT_TRUE(chip && card);
    const CanvasView view = CanvasView::fit(900, 1600);
    // Between the chip's frame and the card's; the night sky there is dark, the moon is not.
    const float top = chip->rect.y + chip->rect.h + 2, bottom = card->rect.y - 2;
    ASSERT_GT(bottom, top);
    Rect strip{chip->rect.x, top, chip->rect.w, bottom - top};
    auto moonlight = [](const testing::Rgb& c) { return c.luminance() > 120; };
    EXPECT_EQ(png.count(view.toWindow(strip), moonlight), 0);
}

// The obstacle's name floats over the enemy; a rock rolled between the player and the enemy
// hides it, as it hides the enemy.
TEST_F(WindowInput, TheBattlesLabelsHideBehindWhatStandsInFront) {
    control::globalEng = "korku";
    ASSERT_TRUE(harness.load("savas"));
    harness.frames(2);
    const char* label = "Enemy/ObstacleLabel";
    auto labelPixels = [&](const char* name) {
        testing::Png png = shot(name);
        const Placed* p = SceneLayout::build(harness.engine()).find(object(label));
        if (!p) {
            ADD_FAILURE() << label << " is not placed";
            return 0;
        }
        CanvasView view = CanvasView::fit(450, 800);
        Vec2 a = view.toWindow(Vec2{p->anchor.x - 150, p->anchor.y - 30});
        Vec2 b = view.toWindow(Vec2{p->anchor.x + 150, p->anchor.y + 30});
        testing::Rgb pink = testing::rgbOf(object(label)->widgetAs<Text3D>()->style.color);
        return png.count({a.x, a.y, b.x - a.x, b.y - a.y},
                         [&](const testing::Rgb& c) { return c.distance(pink) < 40; });
    };
    EXPECT_GT(labelPixels("label-seen"), 20) << "in the open the name shows";

    // Halfway to the enemy, big enough to stand in front of its head and its name.
    GameObject& rock = *object("Field/Rock1");
    rock.transform.position = {25, 0, 19};
    rock.transform.scale = {6, 6, 6};
    EXPECT_EQ(labelPixels("label-hidden"), 0) << "the name shows through the rock";
}

// The wish stands on its board far behind the enemy, the obstacle's name over the enemy's
// head. Seen along one line, at any distance of the enemy, the two texts keep apart.
TEST_F(WindowInput, TheWishAndTheObstacleNeverLieOnOneAnother) {
    control::globalHyl = "yeni bir iş";
    control::globalEng = "korku";
    ASSERT_TRUE(harness.load("savas"));
    harness.frames(2);
    GameObject& player = *object("Player");
    GameObject& enemy = *object("Enemy");
    const Vec3 from = player.transform.position, board = object("WishBoard")->transform.position;
    player.transform.rotation.y =
        std::atan2(board.x - from.x, board.z - from.z) * 180 / std::numbers::pi_v<float>;
    // Half a line of each text, on the canvas.
    auto span = [](const Placed& p) {
        float half = p.object->widgetAs<Text3D>()->style.fontSize * p.unitsPerWorldUnit * 0.6f;
        return std::pair{p.anchor.y - half, p.anchor.y + half};
    };
    for (float along : {0.2f, 0.29f, 0.4f, 0.6f, 0.8f}) {
        SCOPED_TRACE(along);
        enemy.transform.position = {from.x + (board.x - from.x) * along, 0,
                                    from.z + (board.z - from.z) * along};
        harness.frames(1);
        SceneLayout layout = SceneLayout::build(harness.engine());
        const Placed* wish = layout.find(object("WishBoard/WishLabel"));
        const Placed* obstacle = layout.find(object("Enemy/ObstacleLabel"));
        ASSERT_TRUE(wish && obstacle);
        auto [wishTop, wishBottom] = span(*wish);
        auto [obstacleTop, obstacleBottom] = span(*obstacle);
        EXPECT_TRUE(wishBottom < obstacleTop || obstacleBottom < wishTop)
            << "wish " << wishTop << ".." << wishBottom << ", obstacle " << obstacleTop << ".."
            << obstacleBottom;
    }
}

// A picture picked for the wish's board shows in its own colours, lit like the rest of the
// scene: the board's dark paint does not tint it.
TEST_F(WindowInput, APictureOnTheWishBoardShowsAsPicked) {
    ASSERT_TRUE(harness.load("savas"));
    harness.frames(2);
    std::string path =
        ::testing::TempDir() + "zuvo-red-picture-" + std::to_string(::getpid()) + ".png";
    Picture red{8, 8, {}};
    for (int i = 0; i < 64; ++i) red.rgba.insert(red.rgba.end(), {220, 30, 30, 255});
    ASSERT_TRUE(writePng(red, path));
    object("WishBoard/Board")->mesh->texture = "file://" + path;
    GameObject& player = *object("Player");
    const Vec3 from = player.transform.position, board = object("WishBoard")->transform.position;
    player.transform.rotation.y =
        std::atan2(board.x - from.x, board.z - from.z) * 180 / std::numbers::pi_v<float>;
    harness.frames(1);
    testing::Png png = shot("red-board");
    std::remove(path.c_str());
    // The scene's light on the board's face and the haze of its distance take a fifth or so
    // off the red of 220, 30, 30; the board's paint (42, 26, 99) under it took three quarters.
    int shown = png.count({0, 0, 450, 800}, [](const testing::Rgb& c) {
        return c.r > 150 && c.g < 70 && c.b < 70;
    });
    EXPECT_GT(shown, 3000) << "the picture's red hardly shows on the board";
}

// The gun's crystal shows in the corner above the fire button; no control covers it.
TEST_F(WindowInput, TheGunsCrystalShowsBesideTheControls) {
    ASSERT_TRUE(harness.load("savas"));
    harness.wait(3);
    SceneLayout layout = SceneLayout::build(harness.engine());
    std::vector<std::pair<GameObject*, Rect>> controls;
    for (const Placed& p : layout.items())
        if (p.object->widgetAs<TouchControl>() && p.object->name != "FreeLookTouchPad")
            controls.emplace_back(p.object, p.rect);
    ASSERT_FALSE(controls.empty());
    for (auto& [control, rect] : controls) control->setActive(false);
    harness.frames(1);
    testing::Png png = shot("crystal");
    testing::Rgb gem = testing::rgbOf(Color{143 / 255.0f, 227 / 255.0f, 1, 1});  // its unlit colour
    auto crystal = [&](const testing::Rgb& c) { return c.distance(gem) < 30; };
    const CanvasView view = CanvasView::fit(450, 800);
    EXPECT_GT(png.count({0, 0, 450, 800}, crystal), 20) << "the crystal is not drawn";
    for (auto& [control, rect] : controls)
        EXPECT_EQ(png.count(view.toWindow(rect), crystal), 0) << control->name;
}

// The gun tips down while the battle reloads: the screen file names the flag that shows the
// tilt, and the window knows only the look.
TEST_F(WindowInput, TheGunTipsDownWhileItReloads) {
    ASSERT_TRUE(harness.load("savas"));
    harness.wait(3);
    std::vector<GameObject*> controls;  // hidden for a shot: nothing drawn over the gun
    SceneLayout layout = SceneLayout::build(harness.engine());
    for (const Placed& p : layout.items())
        if (p.object->widgetAs<TouchControl>() && p.object->name != "FreeLookTouchPad")
            controls.push_back(p.object);
    auto showControls = [&](bool on) {
        for (GameObject* control : controls) control->setActive(on);
    };
    testing::Rgb gem = testing::rgbOf(Color{143 / 255.0f, 227 / 255.0f, 1, 1});  // its unlit colour
    auto crystal = [&](const testing::Rgb& c) { return c.distance(gem) < 30; };
    // The first row the gun's crystal shows in, in the corner the gun is held in (a crystal of
    // the scenery stands farther off).
    auto crystalTop = [&](const testing::Png& png) {
        for (int y = 380; y < png.height(); ++y)
            if (png.count({300, static_cast<float>(y), 150, 1}, crystal) > 0) return y;
        return png.height();
    };
    showControls(false);
    harness.frames(1);
    const int atRest = crystalTop(shot("gun-at-rest"));
    ASSERT_LT(atRest, 800) << "the crystal is not drawn";

    showControls(true);
    key(SDLK_r);  // the key the battle binds to its reload button
    harness.frames(1);
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_r;
    push(up);
    harness.frames(1);
    showControls(false);
    harness.frames(1);
    const int reloading = crystalTop(shot("gun-reloading"));
    EXPECT_GT(reloading, atRest + 10) << "at rest from row " << atRest;
}

// The battle shows a banner like the other games; its strip along the bottom edge takes the
// pointer, so the battle's controls stand above it.
TEST_F(WindowInput, TheBattlesControlsStandAboveItsBanner) {
    ASSERT_TRUE(harness.load("savas"));
    harness.wait(3);
    ASSERT_TRUE(harness.local().adverts.bannerShown());
    int controls = 0;
    SceneLayout layout = SceneLayout::build(harness.engine());
    for (const Placed& p : layout.items()) {
        if (!p.object->widgetAs<TouchControl>() && !p.object->widgetAs<Image>()) continue;
        if (p.object->name == "FreeLookTouchPad") continue;  // lies under the others
        if (p.rect.y < 700) continue;                        // the top bar and the taunt
        ++controls;
        EXPECT_LE(p.rect.y + p.rect.h, kCanvasHeight - AdvertOverlay::kBannerHeight)
            << p.object->name;
    }
    EXPECT_GE(controls, 6);
}

}  // namespace
}  // namespace zuvo
