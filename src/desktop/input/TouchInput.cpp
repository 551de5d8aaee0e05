/*
 * Turns pointer, finger, key and mouse events into presses, axes and look deltas on the engine's
 * controls. sync() supplies the screen that every lookup searches; press(), move() and release()
 * then follow each pointer through its entry in grabs_. Once the mouse is captured by a pad, its
 * motion and buttons come through handle() instead, until the capturing button is let go or sync()
 * finds the pad gone or covered. Grabs hold control names rather than pointers, so they outlast a
 * new layout.
 */
#include "desktop/input/TouchInput.h"

#include <SDL.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/TouchControls.h"

namespace zuvo {

namespace {

// A key as the screen files name it (`isTouchKey`), or empty.
std::string keyName(SDL_Keycode key) {
    // SDL's codes for these keys are their ASCII characters, so the cast gives the name: SDLK_w
    // becomes "w".
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return std::string(1, static_cast<char>(key));
    switch (key) {
        case SDLK_SPACE:
            return "space";
        case SDLK_UP:
            return "up";
        case SDLK_DOWN:
            return "down";
        case SDLK_LEFT:
            return "left";
        case SDLK_RIGHT:
            return "right";
        default:
            return {};
    }
}

}  // namespace

// Relative mode belongs to SDL, not to this object, and would outlive it.
TouchInput::~TouchInput() {
    if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
}

void TouchInput::sync(const SceneLayout& layout) {
    layout_ = layout;
    if (!captured_) return;
    const Placed* pad = shown(TouchKind::Pad, grabs_[kMouse].pad);
    // The point of the press is tested, because a captured pointer has no moving position on the
    // canvas.
    const Placed* top = layout_.hit(capturedAt_);
    if (!pad || !top || top->object != pad->object) capture(false);
}

// An empty name accepts any control of the kind. The result points into layout_ and is good only
// until the next sync().
const Placed* TouchInput::shown(TouchKind kind, const std::string& name) const {
    for (const auto& p : layout_.items()) {
        auto* t = p.object->widgetAs<TouchControl>();
        if (t && t->enabled && t->control == kind && (name.empty() || t->name == name)) return &p;
    }
    return nullptr;
}

const TouchControl* TouchInput::boundTo(TouchKind kind, const std::string& key,
                                        std::size_t* at) const {
    // keyName() gives an empty name for keys it does not know; they must match nothing.
    if (key.empty()) return nullptr;
    for (const auto& p : layout_.items()) {
        auto* t = p.object->widgetAs<TouchControl>();
        if (!t || !t->enabled || t->control != kind) continue;
        for (std::size_t i = 0; i < t->keys.size(); ++i)
            if (t->keys[i] == key) {
                if (at) *at = i;
                return t;
            }
    }
    return nullptr;
}

// Screen y grows downwards and the axis upwards, hence the swapped subtraction. On a 200 by 200
// stick at the origin, a pointer at (100, 50) gives (0, 0.5); the corner (200, 0) gives (1, 1),
// cut to length 1 as about (0.71, 0.71). The radius is at least 1, so an empty rectangle cannot
// divide by zero.
void TouchInput::tilt(const Placed& stick, Vec2 p) {
    float radius = std::max(1.0f, std::min(stick.rect.w, stick.rect.h) / 2);
    Vec2 c{stick.rect.x + stick.rect.w / 2, stick.rect.y + stick.rect.h / 2};
    Vec2 v{(p.x - c.x) / radius, (c.y - p.y) / radius};
    float len = std::hypot(v.x, v.y);
    if (len > 1) v = {v.x / len, v.y / len};
    engine_.controls().setAxis(stick.object->widgetAs<TouchControl>()->name, v);
}

bool TouchInput::press(Vec2 p, bool mouse, std::int64_t pointer) {
    const Placed* hit = layout_.hit(p);
    auto* t = hit ? hit->object->widgetAs<TouchControl>() : nullptr;
    if (!t || !t->enabled) return false;
    // Made only once an enabled control is hit, so a press elsewhere leaves no entry and its later
    // move and release are not taken.
    Grab& grab = grabs_[pointer];
    switch (t->control) {
        case TouchKind::Button:
            grab.holding = t->name;
            engine_.controls().press(t->name);
            break;
        case TouchKind::Joystick:
            grab.stick = t->name;
            tilt(*hit, p);
            break;
        case TouchKind::Pad:
            grab.pad = t->name;
            // A finger only notes the pad; move() then feeds it the finger's own deltas.
            if (pointer != kMouse) break;
            capturedAt_ = p;
            if (mouse) {
                capture(true, SDL_BUTTON_LEFT);
                holdMouseButton();
            }
            break;
    }
    return true;
}

bool TouchInput::pressToLook(Vec2 p) {
    // A second button pressed during a capture is taken, but the first one stays the button that
    // ends it.
    if (captured_) return true;
    const Placed* hit = layout_.hit(p);
    auto* t = hit ? hit->object->widgetAs<TouchControl>() : nullptr;
    if (!t || !t->enabled || t->control != TouchKind::Pad) return false;
    grabs_[kMouse].pad = t->name;
    capturedAt_ = p;
    capture(true, SDL_BUTTON_RIGHT);
    return true;
}

void TouchInput::holdMouseButton() {
    const TouchControl* b = boundTo(TouchKind::Button, "mouse");
    // A button already held is not pressed twice. The name is kept so that the release goes to the
    // same control even if the screen has changed.
    if (!b || !mouseHeld_.empty()) return;
    mouseHeld_ = b->name;
    engine_.controls().press(mouseHeld_);
}

bool TouchInput::move(Vec2 p, Vec2 moved, std::int64_t pointer) {
    auto it = grabs_.find(pointer);
    if (it == grabs_.end()) return false;
    Grab& grab = it->second;
    // A captured mouse looks around through the relative motion in handle(); adding the delta here
    // too would count it twice.
    const bool held = captured_ && pointer == kMouse;
    if (!grab.stick.empty()) {
        if (const Placed* s = shown(TouchKind::Joystick, grab.stick)) tilt(*s, p);
        return true;
    }
    if (!grab.pad.empty() && !held) {
        engine_.controls().addDelta(grab.pad, moved);
        return true;
    }
    if (grab.holding.empty()) return false;
    // In swipe-in mode a thumb that slides from a button onto the pad looks around from there
    // on, the button still held (firing while aiming).
    const Placed* hit = layout_.hit(p);
    auto* t = hit ? hit->object->widgetAs<TouchControl>() : nullptr;
    // Only the pad is noted now; looking starts with the next move, which takes the branch above.
    if (t && t->enabled && t->control == TouchKind::Pad && engine_.controls().swipeIn(t->name))
        grab.pad = t->name;
    return true;
}

bool TouchInput::release(Vec2, std::int64_t pointer) {
    auto it = grabs_.find(pointer);
    if (it == grabs_.end()) return false;
    Grab& grab = it->second;
    const bool held = captured_ && pointer == kMouse;
    // Has to be worked out before the names are emptied below. A captured pad does not count, as
    // capture(false) is what ends it.
    bool mine = !grab.holding.empty() || !grab.stick.empty() || (!grab.pad.empty() && !held);
    std::string holding = std::exchange(grab.holding, {});
    std::string stick = std::exchange(grab.stick, {});
    if (!held) grab.pad.clear();
    // A control another pointer still holds stays held.
    auto heldElsewhere = [this](std::string Grab::*part, const std::string& name) {
        for (const auto& [id, g] : grabs_)
            if (g.*part == name) return true;
        return false;
    };
    if (!holding.empty() && !heldElsewhere(&Grab::holding, holding))
        engine_.controls().release(holding);
    if (!stick.empty() && !heldElsewhere(&Grab::stick, stick))
        engine_.controls().setAxis(stick, {});
    if (grab.pad.empty()) grabs_.erase(it);
    return mine;
}

bool TouchInput::dragged(const std::string& stick) const {
    for (const auto& [id, grab] : grabs_)
        if (grab.stick == stick) return true;
    return false;
}

// Letting go also releases the button the mouse held and clears the mouse's pad. Its grab stays if
// it still holds a button or a stick. Asking for the present state does nothing.
void TouchInput::capture(bool on, int button) {
    if (on == captured_) return;
    captured_ = on;
    captureButton_ = on ? button : 0;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
    if (!on) {
        if (!mouseHeld_.empty()) engine_.controls().release(std::exchange(mouseHeld_, {}));
        if (auto it = grabs_.find(kMouse); it != grabs_.end()) {
            it->second.pad.clear();
            if (it->second.holding.empty() && it->second.stick.empty()) grabs_.erase(it);
        }
    }
}

void TouchInput::keyAxis(const std::string& name) {
    const Placed* stick = shown(TouchKind::Joystick, name);
    // A drag wins over the keys.
    if (!stick || dragged(name)) return;
    // Opposite keys cancel out: left and right together give 0. Forward with right gives (1, 1),
    // cut to length 1 so that diagonals are no faster.
    Vec2 v{static_cast<float>(keys_[3]) - static_cast<float>(keys_[2]),
           static_cast<float>(keys_[0]) - static_cast<float>(keys_[1])};
    float len = std::hypot(v.x, v.y);
    if (len > 1) v = {v.x / len, v.y / len};
    engine_.controls().setAxis(stick->object->widgetAs<TouchControl>()->name, v);
}

// While the mouse is free its events are left to the caller. Motion arrives in window units: at
// scale 2, a move of 10 adds 5 canvas units.
bool TouchInput::handle(const SDL_Event& e, float scale) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (!captured_) return false;
            engine_.controls().addDelta(grabs_[kMouse].pad,
                                        {e.motion.xrel / scale, e.motion.yrel / scale});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (!captured_) return false;
            // capture(false) also releases the button bound to "mouse", so a left-button capture
            // needs no release of its own.
            if (!down && e.button.button == captureButton_) {
                capture(false);
            } else if (e.button.button == SDL_BUTTON_LEFT) {
                // The left button while the right one looks: fire while looking.
                if (down)
                    holdMouseButton();
                else if (!mouseHeld_.empty())
                    engine_.controls().release(std::exchange(mouseHeld_, {}));
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            SDL_Keycode key = e.key.keysym.sym;
            std::string name = keyName(key);
            std::size_t at = 0;
            if (const TouchControl* stick = boundTo(TouchKind::Joystick, name, &at)) {
                // Keys are bound in groups of four, in the order of keys_: with eight keys, index
                // 6 is the third of the second group and counts as left.
                keys_[at % 4] = down;
                keyAxis(stick->name);
                return true;
            }
            const TouchControl* button = boundTo(TouchKind::Button, name);
            if (!button) return false;
            // A repeat is taken, so nobody else acts on it, but it does not press the button
            // again.
            if (e.key.repeat) return true;
            if (down)
                engine_.controls().press(button->name);
            else
                engine_.controls().release(button->name);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace zuvo
