#pragma once
// Checks a machine can make of a screen as the window draws it, for the window tests of every
// screen: no text too small to read, no control that something else is drawn over, and no
// dialog through which the screen under it shows. Each check lists what it found, one line per
// fault naming the objects, so that a failure says where to look; an empty list is a pass.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Png.h"
#include "desktop/paint/CanvasView.h"
#include "desktop/window/Desktop.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/layout/SceneLayout.h"

namespace zuvo::testing {

// The smallest text a user must be able to read, in window pixels, at the smallest window
// (360 x 640).
inline constexpr float kSmallestReadableText = 12;

inline std::string shownTextOf(const GameObject& o) {
    const Widget* w = o.widget();
    const std::string* text = w ? w->shownText() : nullptr;
    return text ? *text : std::string{};
}

// The objects of the frame on screen whose letters are smaller than `pixels` (as drawn, after
// any shrinking to fit their box).
inline std::vector<std::string> textsSmallerThan(const Desktop& desktop, float pixels) {
    std::vector<std::string> found;
    for (const auto& [object, size] : desktop.drawnTextSizes()) {
        if (size >= pixels - 0.01f) continue;
        char px[32];
        std::snprintf(px, sizeof px, "%.1f px", size);
        found.push_back(object->path() + " \"" + shownTextOf(*object) + "\": " + px);
    }
    return found;
}

inline Rect boundsOf(const Quad& q) {
    float x0 = q[0].x, y0 = q[0].y, x1 = q[0].x, y1 = q[0].y;
    for (const Vec2& p : q) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline bool isWithin(const GameObject* o, const GameObject& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Whether a placed item lies over the whole canvas and takes the pointer: a modal's backdrop.
inline bool isBackdrop(const Placed& p) {
    if (!p.hitArea) return false;
    Rect r = boundsOf(*p.hitArea);
    return r.x <= 0.5f && r.y <= 0.5f && r.x + r.w >= kCanvasWidth - 0.5f &&
           r.y + r.h >= kCanvasHeight - 0.5f;
}

// The topmost backdrop, or null while no modal covers the screen.
inline const Placed* topBackdrop(const SceneLayout& layout) {
    const Placed* top = nullptr;
    for (const Placed& p : layout.items())
        if (isBackdrop(p)) top = &p;
    return top;
}

// Controls (buttons, fields, switches, sliders, lists) that something drawn after them lies
// over by more than `slack` canvas units each way: another control, a picture or a text that
// is not a part of the control itself. What a modal's backdrop covers is out of reach on
// purpose and is not looked at.
inline std::vector<std::string> coveredControls(const Engine& engine, float slack = 1) {
    SceneLayout layout = SceneLayout::build(engine);
    const auto& items = layout.items();
    std::size_t first = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (isBackdrop(items[i])) first = i + 1;
    std::vector<std::string> found;
    for (std::size_t i = first; i < items.size(); ++i) {
        const Placed& control = items[i];
        const Widget* w = control.object->widget();
        if (control.world || !control.hitArea || !w || !isControl(w->kind())) continue;
        const Rect a = boundsOf(*control.hitArea);
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const Placed& over = items[j];
            if (over.world || isWithin(over.object, *control.object)) continue;
            const bool text = over.object->widgetAs<Label>() && !shownTextOf(*over.object).empty();
            if (!over.hitArea && !text) continue;
            const Rect b = boundsOf(over.hitArea ? *over.hitArea : over.corners);
            const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            if (w > slack && h > slack)
                found.push_back(control.object->path() + " lies under " + over.object->path());
        }
    }
    return found;
}

// The share of the pixels in `window` (window pixels) that differ between two shots of the same
// size: 0 when what is drawn there is the same in both; -1 for an area outside the shots.
inline float changedShare(const Png& a, const Png& b, const Rect& window) {
    int changed = 0, all = 0;
    for (int y = std::max(0, static_cast<int>(window.y));
         y < std::min(a.height(), static_cast<int>(window.y + window.h)); ++y)
        for (int x = std::max(0, static_cast<int>(window.x));
             x < std::min(a.width(), static_cast<int>(window.x + window.w)); ++x) {
            ++all;
            if (a.at(x, y).distance(b.at(x, y)) > 6) ++changed;
        }
    return all ? static_cast<float>(changed) / static_cast<float>(all) : -1;
}

// A dialog lets the screen under it show when its panel's pixels change with what lies under
// the dialog. `shot` takes the frame as drawn; the check takes it with the screen open, then
// again with everything drawn before the dialog's backdrop hidden, and compares the panel: the
// dialog's drawn area less `inset` canvas units at its edges (its rounded corners). Returns
// the share of the panel's pixels that changed (0 for an opaque dialog), or -1 when no dialog
// shows.
inline float seeThroughShare(Engine& engine, const CanvasView& view,
                             const std::function<Png()>& shot, float inset = 24) {
    SceneLayout layout = SceneLayout::build(engine);
    const Placed* backdrop = topBackdrop(layout);
    if (!backdrop) return -1;
    // The backdrop is the dialog's first object, or the dialog itself when its panel lies in it.
    const GameObject* dialog =
        backdrop->object->children().empty() ? backdrop->object->parent() : backdrop->object;
    if (!dialog) return -1;
    // The panel: what the dialog's own objects draw, over its backdrop.
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Placed& p : layout.items()) {
        if (p.object == backdrop->object || !isWithin(p.object, *dialog) || p.world) continue;
        Rect r = boundsOf(p.corners);
        if (!any) x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h, any = true;
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    }
    if (!any) return -1;
    const Rect panel{x0 + inset, y0 + inset, x1 - x0 - 2 * inset, y1 - y0 - 2 * inset};
    const Png open = shot();
    std::vector<GameObject*> hidden;
    for (const Placed& p : layout.items()) {
        if (&p == backdrop) break;
        GameObject* o = p.object;
        if (isWithin(dialog, *o) || !o->activeSelf()) continue;  // the dialog's own parents
        o->setActive(false);
        hidden.push_back(o);
    }
    const Png alone = shot();
    for (GameObject* o : hidden) o->setActive(true);
    return changedShare(open, alone, view.toWindow(panel));
}

}  // namespace zuvo::testing
