/*
 * Walks the object tree once, depth first, and flattens it into the list that drawing and
 * hit-testing share. Canvas objects resolve their rectangle inside the parent's and add their
 * rotation to the parent's; world objects multiply matrices instead and are projected through the
 * scene's camera. Runs of world items are then sorted, while canvas items keep their places.
 * Lookups scan the list from its end when the topmost item matters, and the pointers they return
 * lead into it, so they last only as long as the layout. The slider and dropdown functions depend
 * on their arguments alone.
 */
#include "platform/layout/SceneLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/layout/WorldView.h"

namespace zuvo {

namespace {

// How an object's animation moves it: "bob" rises and falls, "pulse" grows and shrinks, "spin"
// turns. Other animations have no look of their own in the window. These looks are decoration,
// moving in the decorations' steps (the animator's own time keeps every frame's step).
constexpr float kDecorationSteps = kDecorationStepsPerSecond;

struct Look {
    float rise = 0;  // -1 .. 1
    float scale = 1;
    float spin = 0;  // degrees
};

// Each look is a function of the floored time, with no state of its own. A bob takes two seconds,
// a pulse one second and 6% either way, a spin half a turn per second: t = 0.5 gives rise 1, scale
// 1 or spin 90.
Look lookOf(const GameObject& o) {
    Look look;
    if (!o.animator) return look;
    const auto& a = *o.animator;
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    // (A hair over the step, so that time summed from frames lands on the step it means.)
    float t = std::floor(a.time * kDecorationSteps + 1e-3f) / kDecorationSteps;
    if (a.animation == "bob")
        look.rise = std::sin(t * tau * 0.5f);
    else if (a.animation == "pulse")
        look.scale = 1 + 0.06f * std::sin(t * tau);
    else if (a.animation == "spin")
        look.spin = std::fmod(t * 180.0f, 360.0f);
    return look;
}

// An object that fails this test gets no item, but its children are still visited.
bool drawsOrTakesPointer(const GameObject& o) {
    if (o.clickArea) return true;
    const Widget* w = o.widget();
    return w && (w->enabled || isControl(w->kind()));
}

// Labels and 3D text are read, not touched; every other canvas widget stops the pointer from
// reaching what lies under it.
bool canvasTarget(const GameObject& o) {
    // A click area wins over the widget's kind, so a label that has one does take the pointer.
    if (o.clickArea) return true;
    const Widget* w = o.widget();
    if (!w || w->kind() == WidgetKind::Label || w->kind() == WidgetKind::Text3D) return false;
    return w->enabled || isControl(w->kind());
}

Quad corners(const Rect& r, const Affine2& turn) {
    return {turn.apply({r.x, r.y}), turn.apply({r.x + r.w, r.y}),
            turn.apply({r.x + r.w, r.y + r.h}), turn.apply({r.x, r.y + r.h})};
}

class Builder {
  public:
    Builder(const Engine& engine, std::vector<Placed>& out)
        : view_(engine.scene() ? engine.scene()->camera : Camera{}), out_(out) {}

    // The rectangle stays unrotated and the rotation travels beside it in `turn`, so children can
    // be laid out in plain upright rectangles. An object without a rectangle of its own takes its
    // parent's and turns about the middle.
    void canvasObject(GameObject& o, const Rect& parent, const Affine2& parentTurn) {
        Look look = lookOf(o);
        Rect r = o.rect ? resolveRect(*o.rect, parent) : parent;
        Vec2 pivot = o.rect ? Vec2{r.x + r.w * o.rect->pivot.x, r.y + r.h * o.rect->pivot.y}
                            : Vec2{r.x + r.w / 2, r.y + r.h / 2};
        // Scaling keeps the pivot still: with the pivot at 100, a left edge at 50 and scale 1.06,
        // the edge moves to 47.
        if (look.scale != 1) {
            r = {pivot.x - (pivot.x - r.x) * look.scale, pivot.y - (pivot.y - r.y) * look.scale,
                 r.w * look.scale, r.h * look.scale};
        }
        // Canvas y runs down, so rising subtracts; a full bob is 10 units.
        r.y -= look.rise * 10;
        // The right-hand factor applies first: the object turns about its own pivot, then its
        // parents' turns carry the result.
        Affine2 turn =
            parentTurn * Affine2::rotationAbout(pivot, o.transform.rotation.z + look.spin);
        if (drawsOrTakesPointer(o)) {
            Placed p;
            p.object = &o;
            p.rect = r;
            p.turn = turn;
            p.corners = corners(r, turn);
            if (canvasTarget(o)) p.hitArea = p.corners;
            out_.push_back(p);
        }
        // Children receive the animated rectangle, so they move and grow with their parent. The
        // flag keeps the whole subtree on the canvas, even children without a rectangle.
        for (std::size_t i = 0; i < o.children().size(); ++i)
            visit(*o.children()[i], r, turn, glm::mat4(1), true);
    }

    void worldObject(GameObject& o, const glm::mat4& parent) {
        Look look = lookOf(o);
        Transform t = o.transform;
        t.position.y += look.rise * 0.1f;
        t.rotation.z += look.spin;
        t.scale = {t.scale.x * look.scale, t.scale.y * look.scale, t.scale.z * look.scale};
        glm::mat4 m = parent * localMatrix(t);
        if (drawsOrTakesPointer(o)) place(o, m);
        // A child with a rectangle leaves the world here: it is laid out against the whole canvas,
        // unrotated, and ignores this object's matrix.
        for (std::size_t i = 0; i < o.children().size(); ++i)
            visit(*o.children()[i], Rect{0, 0, kCanvasWidth, kCanvasHeight}, {}, m, false);
    }

    void visit(GameObject& o, const Rect& parent, const Affine2& turn, const glm::mat4& world,
               bool onCanvas) {
        // Returning here drops the whole subtree, not just this object.
        if (!o.activeSelf() || o.destroyRequested()) return;
        if (o.rect || onCanvas)
            canvasObject(o, parent, turn);
        else
            worldObject(o, world);
    }

  private:
    // Corners go in Quad order, starting top-left in the object's own y-up space. One corner
    // behind the near plane discards the whole quad, since it has no usable canvas position.
    std::optional<Quad> project(const glm::mat4& m, Vec2 size) const {
        Quad q;
        const float xs[4] = {-0.5f, 0.5f, 0.5f, -0.5f}, ys[4] = {0.5f, 0.5f, -0.5f, -0.5f};
        for (int i = 0; i < 4; ++i) {
            Projected p =
                view_.project(glm::vec3(m * glm::vec4(xs[i] * size.x, ys[i] * size.y, 0, 1)));
            if (!p.visible) return std::nullopt;
            q[i] = p.canvas;
        }
        return q;
    }

    void place(GameObject& o, const glm::mat4& m) {
        Placed p;
        p.object = &o;
        p.world = true;
        Projected centre = view_.project(glm::vec3(m * glm::vec4(0, 0, 0, 1)));
        // An object whose centre is behind a perspective camera gets no item; its children are
        // tested on their own.
        if (!centre.visible) return;
        p.anchor = centre.canvas;
        p.depth = centre.depth;
        p.perspective = view_.perspective();
        Projected xAxis = view_.project(glm::vec3(m * glm::vec4(1, 0, 0, 1)));
        // Under a perspective camera a 3D text faces the viewer and stays upright, wherever its
        // object turns (a label over a figure that walks about).
        p.angle = view_.perspective() ? 0
                                      : -std::atan2(xAxis.canvas.y - centre.canvas.y,
                                                    xAxis.canvas.x - centre.canvas.x) *
                                            180 / std::numbers::pi_v<float>;
        // The length of the matrix's y column is the object's vertical scale, parents included.
        p.unitsPerWorldUnit = view_.unitsPerWorldUnit(centre.depth) * glm::length(glm::vec3(m[1]));
        if (auto* s = o.widgetAs<SpriteRenderer>()) {
            auto q = project(m, s->size);
            if (!q) return;
            p.corners = *q;
            p.order = s->order;
        }
        // World objects are found by the pointer through a click area alone; without one, hitArea
        // stays empty.
        if (o.clickArea) p.hitArea = project(m, o.clickArea->size);
        out_.push_back(p);
    }

    WorldView view_;
    std::vector<Placed>& out_;
};

// Sorts each unbroken run of world items by itself. In canvas A, world B, world C, canvas D, only
// B and C can change places, so nothing crosses a canvas item. The sort is stable: ties keep
// hierarchy order.
void sortWorldStretches(std::vector<Placed>& items, bool perspective) {
    auto before = [perspective](const Placed& a, const Placed& b) {
        if (perspective && a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    };
    for (auto i = items.begin(); i != items.end();) {
        if (!i->world) {
            ++i;
            continue;
        }
        auto end = std::find_if(i, items.end(), [](const Placed& p) { return !p.world; });
        std::stable_sort(i, end, before);
        i = end;
    }
}

}  // namespace

bool contains(const Quad& q, Vec2 p) {
    // Inside a convex quad (either winding): on the same side of all four edges.
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 0) ++positive;
        if (cross < 0) ++negative;
    }
    // A point on an edge gives a zero product, which counts for neither side, so edges belong to
    // the quad.
    return positive == 0 || negative == 0;
}

SceneLayout SceneLayout::build(const Engine& engine) {
    SceneLayout layout;
    if (engine.scene()) layout.background_ = engine.scene()->camera.background;
    Builder builder(engine, layout.items_);
    engine.forEachRoot([&](GameObject& root) {
        builder.visit(root, Rect{0, 0, kCanvasWidth, kCanvasHeight}, {}, glm::mat4(1), false);
    });
    sortWorldStretches(layout.items_, engine.scene() && engine.scene()->camera.perspective);
    return layout;
}

const Placed* SceneLayout::hit(Vec2 p) const {
    if (!Rect{0, 0, kCanvasWidth, kCanvasHeight}.contains(p)) return nullptr;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->hitArea && contains(*it->hitArea, p)) return &*it;
    return nullptr;
}

const Placed* SceneLayout::find(const GameObject* object) const {
    for (const auto& p : items_)
        if (p.object == object) return &p;
    return nullptr;
}

// An open list is checked before any geometry, because it takes presses everywhere. Otherwise
// points of the area are hit-tested until one reaches the object.
const GameObject* SceneLayout::coverOf(const GameObject& object) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (auto* d = it->object->widgetAs<Dropdown>(); d && d->open && d->enabled)
            return it->object == &object ? nullptr : it->object;
    const Placed* target = find(&object);
    if (!target || !target->hitArea) return nullptr;
    // A grid of points over its area, its middle first: a control whose edge shows can still
    // be pressed there.
    const Quad& q = *target->hitArea;
    // Blends along the top and bottom edges by u, then between them by v, so the grid follows a
    // rotated or skewed area.
    auto at = [&q](float u, float v) {
        auto mix = [](Vec2 a, Vec2 b, float t) {
            return Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        };
        return mix(mix(q[0], q[1], u), mix(q[3], q[2], u), v);
    };
    const Placed* cover = hit(at(0.5f, 0.5f));
    if (cover == target) return nullptr;
    constexpr int kSteps = 8;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            // Samples sit at cell centres, from 1/16 to 15/16 of each side. `cover` stays null
            // while the points tried fall off the canvas or on nothing, and the first object found
            // then fills it.
            const Placed* h = hit(at((i + 0.5f) / kSteps, (j + 0.5f) / kSteps));
            if (h == target) return nullptr;
            if (!cover) cover = h;
        }
    return cover ? cover->object : nullptr;
}

bool isControl(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Button:
        case WidgetKind::TextField:
        case WidgetKind::Dropdown:
        case WidgetKind::Toggle:
        case WidgetKind::Slider:
            return true;
        default:
            return false;
    }
}

// A 300 x 50 slider gets radius 20 from its height; one 60 wide gets 10 from its width, so the
// knob never fills a narrow slider.
float sliderKnobRadius(const Rect& s) {
    return std::max(1.0f, std::min(s.h * 0.4f, s.w / 6));
}

Rect sliderTrack(const Rect& s) {
    float r = sliderKnobRadius(s);
    return {s.x + r, s.y, std::max(0.0f, s.w - 2 * r), s.h};
}

DropdownList dropdownList(const Rect& box, std::size_t options, int first) {
    const int count = static_cast<int>(options);
    const float rowHeight = std::max(box.h, 1.0f);
    auto fitting = [&](float space) { return static_cast<int>(std::max(space, 0.0f) / rowHeight); };
    const float below = box.y + box.h;
    const int roomBelow = fitting(kCanvasHeight - below), roomAbove = fitting(box.y);
    // With a box at y = 1000, height 60 and 8 options, 3 rows fit below and 16 above, so the list
    // opens upwards with all 8. With 20 options it shows 16 and `first` can reach 4.
    bool downwards = count <= roomBelow || (count > roomAbove && roomBelow >= roomAbove);
    // At least one row shows even where none fits; the inner max keeps the clamp's bounds in order
    // when there are no options.
    int rows = std::clamp(downwards ? roomBelow : roomAbove, 1, std::max(count, 1));
    if (count == 0) rows = 0;
    float h = rowHeight * static_cast<float>(rows);
    DropdownList list;
    list.area = {box.x, downwards ? below : box.y - h, box.w, h};
    list.rows = rows;
    list.first = std::clamp(first, 0, std::max(count - rows, 0));
    return list;
}

int dropdownRowAt(const Rect& box, std::size_t options, int first, Vec2 p) {
    DropdownList list = dropdownList(box, options, first);
    if (list.rows == 0 || !list.area.contains(p)) return -1;
    // The clamp keeps a point on the bottom edge in the last row.
    int row = std::clamp(static_cast<int>((p.y - list.area.y) / box.h), 0, list.rows - 1);
    return list.first + row;
}

// The row count does not depend on `first`, so it is asked for first. With 5 rows showing, option
// 7 of 20 gives first = 5, putting it in the middle; near either end the list's own clamp takes
// over.
int dropdownFirstShowing(const Rect& box, std::size_t options, int selected) {
    int rows = dropdownList(box, options).rows;
    return dropdownList(box, options, selected - (rows - 1) / 2).first;
}

}  // namespace zuvo
