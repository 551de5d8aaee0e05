// How the app's screens look in a real window: what a user sees rather than what the model
// holds.
#include <sstream>

#include "WindowFixture.h"
#include "script/ScriptRunner.h"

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

}  // namespace
}  // namespace zuvo
