/*
 * Turns pointer, mouse and key input into calls on the engine's controls, for the touch widgets of
 * the stored layout. press() settles whether a gesture belongs to a button, a stick or a pad, and
 * move() and release() follow it by the name kept. A mouse press on a pad also captures the
 * pointer: motion then reaches the pad through handle() until Escape, or a layout where the pad is
 * gone or covered, ends it. sync() must bring each new layout, since all lookups use the copy.
 */
#include "desktop/TouchInput.h"

#include <SDL.h>

#include <cmath>

namespace zuvo {

namespace {
constexpr const char* kFire = "Fire";
}

TouchInput::~TouchInput() {
    // Relative mode belongs to SDL and not to this object, so it would outlast it.
    if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
}

void TouchInput::sync(const SceneLayout& layout) {
    layout_ = layout;
    if (!captured_) return;
    const Placed* pad = shown(TouchKind::Pad, pad_);
    const Placed* top = layout_.hit(capturedAt_);
    // The pad has to be on top at the very point where it was pressed; anything laid over that
    // point gives the mouse back.
    if (!pad || !top || top->object != pad->object) capture(false);
}

// Finds the first enabled control of the kind; an empty name matches any. The result points into
// the stored layout and must not be kept past the next sync().
const Placed* TouchInput::shown(TouchKind kind, const std::string& name) const {
    for (const auto& p : layout_.items()) {
        auto* t = p.object->widgetAs<TouchControl>();
        if (t && t->enabled && t->control == kind && (name.empty() || t->name == name)) return &p;
    }
    return nullptr;
}

// Gives the axis a vector no longer than 1, with up positive although canvas y grows downwards. On
// a 200 x 200 stick, a point 50 right of the centre gives (0.5, 0), and one 200 above it gives (0,
// 2), cut to (0, 1). The radius is at least 1, so an empty rectangle does not divide by zero.
void TouchInput::tilt(const Placed& stick, Vec2 p) {
    float radius = std::max(1.0f, std::min(stick.rect.w, stick.rect.h) / 2);
    Vec2 c{stick.rect.x + stick.rect.w / 2, stick.rect.y + stick.rect.h / 2};
    Vec2 v{(p.x - c.x) / radius, (c.y - p.y) / radius};
    float len = std::hypot(v.x, v.y);
    if (len > 1) v = {v.x / len, v.y / len};
    engine_.controls().setAxis(stick.object->widgetAs<TouchControl>()->name, v);
}

bool TouchInput::press(Vec2 p, bool mouse) {
    const Placed* hit = layout_.hit(p);
    auto* t = hit ? hit->object->widgetAs<TouchControl>() : nullptr;
    if (!t || !t->enabled) return false;
    switch (t->control) {
        case TouchKind::Button:
            holding_ = t->name;
            engine_.controls().press(t->name);
            break;
        case TouchKind::Joystick:
            stick_ = t->name;
            tilt(*hit, p);
            break;
        case TouchKind::Pad:
            pad_ = t->name;
            capturedAt_ = p;
            // A finger drags the pad through move(), while a mouse would run out of window and so
            // switches to relative motion.
            if (mouse) capture(true);
            break;
    }
    return true;
}

bool TouchInput::move(Vec2 p, Vec2 moved) {
    if (!stick_.empty()) {
        if (const Placed* s = shown(TouchKind::Joystick, stick_)) tilt(*s, p);
        return true;
    }
    if (!pad_.empty() && !captured_) {
        engine_.controls().addDelta(pad_, moved);
        return true;
    }
    if (holding_.empty()) return false;
    // In swipe-in mode a thumb that slides from a button onto the pad looks around from there
    // on, the button still held (firing while aiming).
    const Placed* hit = layout_.hit(p);
    auto* t = hit ? hit->object->widgetAs<TouchControl>() : nullptr;
    // holding_ stays set, so release() still lets the button go. This move adds no delta itself;
    // the next ones take the pad branch above.
    if (t && t->enabled && t->control == TouchKind::Pad && engine_.controls().swipeIn(t->name))
        pad_ = t->name;
    return true;
}

// A captured pad keeps its name here, since the capture goes on after the mouse button is up and
// handle() needs it.
bool TouchInput::release(Vec2) {
    bool mine = !holding_.empty() || !stick_.empty() || (!pad_.empty() && !captured_);
    if (!holding_.empty()) engine_.controls().release(std::exchange(holding_, {}));
    if (!stick_.empty()) engine_.controls().setAxis(std::exchange(stick_, {}), {});
    if (!captured_) pad_.clear();
    return mine;
}

void TouchInput::capture(bool on) {
    if (on == captured_) return;
    captured_ = on;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
    if (!on) {
        // The mouse button's own release would no longer be read as fire once the capture is over,
        // and the control would stay pressed.
        if (fireHeld_) engine_.controls().release(kFire);
        fireHeld_ = false;
        pad_.clear();
    }
}

// Opposite keys cancel out, and a diagonal is no faster: W and D give (1, 1), shortened to about
// (0.71, 0.71). A stick held by the pointer goes before the keys.
void TouchInput::keyAxis() {
    const Placed* stick = shown(TouchKind::Joystick);
    if (!stick || !stick_.empty()) return;
    Vec2 v{static_cast<float>(keys_[3]) - static_cast<float>(keys_[2]),
           static_cast<float>(keys_[0]) - static_cast<float>(keys_[1])};
    float len = std::hypot(v.x, v.y);
    if (len > 1) v = {v.x / len, v.y / len};
    engine_.controls().setAxis(stick->object->widgetAs<TouchControl>()->name, v);
}

bool TouchInput::handle(const SDL_Event& e, float scale) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (!captured_) return false;
            // Brings the motion to canvas units: 30 at a scale of 1.5 is 20.
            engine_.controls().addDelta(pad_, {e.motion.xrel / scale, e.motion.yrel / scale});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (captured_) {
                if (e.button.button == SDL_BUTTON_LEFT && shown(TouchKind::Button, kFire)) {
                    if (down)
                        engine_.controls().press(kFire);
                    else
                        engine_.controls().release(kFire);
                    fireHeld_ = down;
                }
                // Other mouse buttons are swallowed too, so a click during the capture does not
                // reach the screen.
                return true;
            }
            return false;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            SDL_Keycode key = e.key.keysym.sym;
            if (key == SDLK_ESCAPE && captured_) {
                if (down) capture(false);
                return true;
            }
            // The index into keys_: 0 up, 1 down, 2 left, 3 right, as keyAxis() reads them.
            int dir = key == SDLK_w || key == SDLK_UP      ? 0
                      : key == SDLK_s || key == SDLK_DOWN  ? 1
                      : key == SDLK_a || key == SDLK_LEFT  ? 2
                      : key == SDLK_d || key == SDLK_RIGHT ? 3
                                                           : -1;
            if (dir >= 0 && shown(TouchKind::Joystick)) {
                keys_[dir] = down;
                keyAxis();
                return true;
            }
            const char* name = key == SDLK_r       ? "Reload"
                               : key == SDLK_SPACE ? "Jump"
                               : key == SDLK_b     ? "Back"
                                                   : nullptr;
            // The key is left to others unless a button of that name is shown and enabled.
            if (!name || !shown(TouchKind::Button, name)) return false;
            // Repeats are taken but not passed on, so a held key presses once.
            if (e.key.repeat) return true;
            if (down)
                engine_.controls().press(name);
            else
                engine_.controls().release(name);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace zuvo
