/*
 * Collects control input between frames and turns it into a state that stays the same while a
 * frame reads it. The feeding calls write only to the queue and the pending maps; beginFrame moves
 * these into the maps that the reading calls use. It therefore has to run once per frame, before
 * the controls are read.
 */
#include "platform/input/TouchControls.h"

namespace zuvo {

namespace {
bool moving(Vec2 v) {
    return v.x != 0 || v.y != 0;
}
template <class M, class V>
V lookup(const M& map, const std::string& name, V fallback) {
    // Uses find rather than [], so asking for an unknown name adds no entry.
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

void TouchControls::press(const std::string& button) {
    feed_.push_back({Feed::Press, button});
}

void TouchControls::release(const std::string& button) {
    feed_.push_back({Feed::Release, button});
}

void TouchControls::setAxis(const std::string& joystick, Vec2 value) {
    pendingAxes_[joystick] = value;
}

void TouchControls::addDelta(const std::string& pad, Vec2 d) {
    Vec2& sum = pendingDeltas_[pad];
    sum.x += d.x;
    sum.y += d.y;
}

void TouchControls::clear() {
    feed_.clear();
    buttons_.clear();
    axes_.clear();
    pendingAxes_.clear();
    deltas_.clear();
    pendingDeltas_.clear();
}

bool TouchControls::held(const std::string& button) const {
    return lookup(buttons_, button, Button{}).held;
}
bool TouchControls::pressedThisFrame(const std::string& button) const {
    return lookup(buttons_, button, Button{}).down;
}
bool TouchControls::releasedThisFrame(const std::string& button) const {
    return lookup(buttons_, button, Button{}).up;
}
Vec2 TouchControls::axis(const std::string& joystick) const {
    return lookup(axes_, joystick, Vec2{});
}
Vec2 TouchControls::delta(const std::string& pad) const {
    return lookup(deltas_, pad, Vec2{});
}
bool TouchControls::swipeIn(const std::string& pad) const {
    return lookup(swipeIn_, pad, false);
}

std::vector<std::pair<std::string, bool>> TouchControls::beginFrame() {
    for (auto& [name, b] : buttons_) b.down = b.up = false;
    // Replayed in order, so a quick tap is not lost: a press and release between two frames leave
    // down and up both true and held false. A repeated press of a held button sets nothing.
    for (auto& f : feed_) {
        Button& b = buttons_[f.name];
        if (f.kind == Feed::Press && !b.held) {
            b.held = true;
            b.down = true;
        } else if (f.kind == Feed::Release && b.held) {
            b.held = false;
            b.up = true;
        }
    }
    feed_.clear();
    std::vector<std::pair<std::string, bool>> moves;
    // A joystick that was not fed keeps its last direction, while a pad's movement below is
    // replaced each frame.
    for (auto& [name, v] : pendingAxes_) {
        bool was = moving(axis(name)), is = moving(v);
        if (was != is) moves.emplace_back(name, is);
        axes_[name] = v;
    }
    pendingAxes_.clear();
    deltas_ = std::move(pendingDeltas_);
    pendingDeltas_.clear();
    return moves;
}

}  // namespace zuvo
