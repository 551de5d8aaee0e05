#pragma once
// A real window on the app's own screens, fed with the events a user makes (pushed into SDL's
// queue) and read back from its screenshots. Runs under Xvfb or with SDL_VIDEODRIVER=offscreen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "Png.h"
#include "app/Components.h"
#include "desktop/paint/CanvasView.h"
#include "desktop/window/Desktop.h"
#include "names/StoreKeys.h"
#include "platform/layout/SceneLayout.h"
#include "platform/engine/ComponentRegistry.h"
#include "script/Harness.h"

namespace zuvo {

class WindowInput : public ::testing::Test {
  protected:
    // `screen`: the screen shown first; none for a window that only draws off the screen.
    explicit WindowInput(int width = 450, int height = 800, const char* screen = "gallery")
        : width_(width), height_(height), screen_(screen) {}
    void SetUp() override {
        std::string error;
        window = Window::open({width_, height_, false, "Zuvo test"}, error);
        ASSERT_TRUE(window) << error;
        desktop = std::make_unique<Desktop>(*window, harness.engine(), services.resources);
        desktop->onFocusLost = [this] { ++focusLost; };
        harness.runFrame = [this](float dt) { desktop->frame(dt); };
        // The battle's intro was closed before: the tests play the battle itself.
        harness.store().set(pref::savasyardim, 1);
        wire();
        if (!screen_) return;
        ASSERT_TRUE(harness.load(screen_));
        harness.frames(2);
    }
    // What a fixture adds to the window and the services before the first screen.
    virtual void wire() {}
    void TearDown() override {
        desktop.reset();
        window.reset();
    }

    Vec2 windowPoint(const char* path, float fx = 0.5f, float fy = 0.5f) {
        SceneLayout layout = SceneLayout::build(harness.engine());
        const Placed* p = layout.find(object(path));
        if (!p) {
            ADD_FAILURE() << path << " is not drawn";
            return {};
        }
        Rect r = p->rect;
        return toWindow(Vec2{r.x + r.w * fx, r.y + r.h * fy});
    }
    Vec2 toWindow(Vec2 canvas) const { return CanvasView::fit(width_, height_).toWindow(canvas); }
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void mouse(Uint32 type, Vec2 p) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(p.x), e.motion.y = static_cast<int>(p.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x), e.button.y = static_cast<int>(p.y);
        }
        push(e);
    }
    // Read at the start of the next frame, and handled in it.
    void pushTap(Vec2 p) {
        mouse(SDL_MOUSEMOTION, p);
        mouse(SDL_MOUSEBUTTONDOWN, p);
        mouse(SDL_MOUSEBUTTONUP, p);
    }
    void tap(Vec2 p) {
        pushTap(p);
        harness.frames(1);
    }
    void key(SDL_Keycode sym, SDL_Scancode code = SDL_SCANCODE_UNKNOWN) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        push(e);
    }
    void text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        push(e);
    }
    GameObject* object(const char* path) { return harness.engine().findObject(path); }
    // The next frame as it is drawn, read back.
    testing::Png shot(const std::string& name) {
        std::string path =
            ::testing::TempDir() + "zuvo-" + name + "-" + std::to_string(::getpid()) + ".png";
        EXPECT_EQ(desktop->screenshot(path, harness.dt), "");
        testing::Png png(path);
        std::remove(path.c_str());
        EXPECT_TRUE(png.loaded()) << path;
        return png;
    }

    // The app's components, for its real screens.
    struct AppComponents : ComponentRegistry {
        AppComponents() { registerComponents(*this); }
    };

    LocalServices services;  // the resources built into the program: fonts, pictures, screens
    AppComponents registry;
    Harness harness{registry, services};
    std::unique_ptr<Window> window;
    std::unique_ptr<Desktop> desktop;
    int focusLost = 0;
    int width_, height_;
    const char* screen_;
};

// The smallest window the settings allow.
class SmallestWindow : public WindowInput {
  protected:
    SmallestWindow() : WindowInput(180, 320) {}
};

}  // namespace zuvo
