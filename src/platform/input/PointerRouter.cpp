/*
 * Translates pointer positions and typing into events on the objects of the current screen. sync()
 * stores the layout against which later positions are resolved; press() remembers the object it
 * hit, and move() and release() act on that memory. Handlers and widget changes are posted to the
 * engine rather than run here, so what a method reads does not yet show the events it has just
 * posted. The scroll position of a list is the exception and changes at once.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Interaction.h"

namespace zuvo {

namespace {

// Objects whose components hear pointer events.
bool listens(const GameObject& o) {
    // Sliders, text fields and dropdowns can be hovered and pressed too, but their components hear
    // of it only with a click area.
    return o.clickArea || o.widgetAs<Button>() || o.widgetAs<Toggle>();
}

template <class W, class F>
void eachWidget(Engine& engine, F&& f) {
    engine.forEachRoot([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            if (auto* w = o.widgetAs<W>()) f(*w);
        });
    });
}

}  // namespace

void PointerRouter::sync(const SceneLayout& layout) {
    // Objects remembered from another scene are dropped without an exit or release event.
    if (engine_.scene() != scene_) {
        scene_ = engine_.scene();
        hovered_ = pressed_ = dragging_ = nullptr;
        pressedDown_ = false;
    }
    layout_ = layout;
    if (hovered_ && !layout_.find(hovered_)) hovered_ = nullptr;
    // Both go together, so that a later release posts nothing for an object that has left the
    // layout.
    if (pressed_ && !layout_.find(pressed_)) pressed_ = nullptr, pressedDown_ = false;
    if (dragging_ && !layout_.find(dragging_)) dragging_ = nullptr;
    // Something may have appeared or gone under a pointer that did not move.
    if (inside_) hover(targetAt(position_));
}

const Placed* PointerRouter::openDropdown() const {
    // Searched from the back, because items are in drawing order and the last one drawn lies on
    // top.
    for (auto it = layout_.items().rbegin(); it != layout_.items().rend(); ++it)
        if (auto* d = it->object->widgetAs<Dropdown>(); d && d->open && d->enabled) return &*it;
    return nullptr;
}

GameObject* PointerRouter::targetAt(Vec2 p) const {
    // The rows of an open list are tried before the layout, so they win over whatever object lies
    // beneath them.
    if (const Placed* open = openDropdown()) {
        auto* d = open->object->widgetAs<Dropdown>();
        if (dropdownRowAt(open->rect, d->options.size(), d->firstShown, p) >= 0)
            return open->object;
    }
    const Placed* hit = layout_.hit(p);
    return hit ? hit->object : nullptr;
}

int PointerRouter::hoveredRow(const Placed& dropdown) const {
    auto* d = dropdown.object->widgetAs<Dropdown>();
    if (!d || !inside_) return -1;
    return dropdownRowAt(dropdown.rect, d->options.size(), d->firstShown, position_);
}

void PointerRouter::hover(GameObject* o) {
    if (o == hovered_) return;
    // hovered_ changes before anything is posted, and the old object's exit is posted ahead of the
    // new one's enter.
    GameObject* old = std::exchange(hovered_, o);
    if (old && listens(*old)) engine_.postUi([old] { pointerExit(*old); });
    if (o && listens(*o)) engine_.postUi([o] { pointerEnter(*o); });
}

void PointerRouter::move(Vec2 p) {
    position_ = p;
    inside_ = true;
    // The slider follows even when the pointer has left it; slideTo() clamps the value.
    if (dragging_)
        if (const Placed* s = layout_.find(dragging_)) slideTo(*s, p);
    if (const Placed* open = openDropdown(); open && pressed_ == open->object) {
        // A finger on a list moves it with the finger, a row at a time.
        float rowHeight = std::max(open->rect.h, 1.0f);
        // Measured from the press, not from the last move, so rounding does not add up. With a row
        // height of 40 and dy = -50, the quarter-row threshold of 10 is passed, -1.25 rounds to
        // -1, and the list starts one row later than at the press.
        float dy = p.y - listPress_.y;
        if (std::abs(dy) > rowHeight / 4) listDragged_ = true;
        if (listDragged_)
            showFrom(*open->object->widgetAs<Dropdown>(),
                     listPressFirst_ - static_cast<int>(std::lround(dy / rowHeight)));
    }
    hover(targetAt(p));
}

void PointerRouter::press(Vec2 p) {
    move(p);
    pressed_ = nullptr;
    pressedDown_ = false;
    listDragged_ = false;
    if (const Placed* open = openDropdown()) {
        // An open list catches the next press: on it or on its box it is handled at the release,
        // anywhere else it only closes.
        auto* d = open->object->widgetAs<Dropdown>();
        bool onBox = contains(open->corners, p);
        if (onBox || dropdownRowAt(open->rect, d->options.size(), d->firstShown, p) >= 0) {
            pressed_ = open->object;
            listPress_ = p;
            listPressFirst_ = d->firstShown;
        } else {
            closeDropdowns();
        }
        return;
    }
    GameObject* o = targetAt(p);
    auto* field = o ? o->widgetAs<TextField>() : nullptr;
    if (field && !field->enabled) field = nullptr;
    // A null field is passed on when another one has the focus, so a press anywhere else takes the
    // focus away.
    if (field || focusedField()) focus(field);
    pressed_ = o;
    if (!o) return;
    if (o->widgetAs<Slider>()) {
        dragging_ = o;
        slideTo(*layout_.find(o), p);
    }
    // whyNotClickable() looks at the enabled flag of buttons only; this covers toggles and other
    // widgets.
    bool enabled = !o->widget() || o->widget()->enabled;
    if (listens(*o) && enabled && whyNotClickable(*o).empty()) {
        pressedDown_ = true;
        engine_.postUi([o] { pointerDown(*o); });
    }
}

void PointerRouter::release(Vec2 p) {
    // Comes before the state is cleared, because move() needs pressed_ and dragging_ to apply the
    // last stretch of a drag.
    move(p);
    GameObject* o = std::exchange(pressed_, nullptr);
    bool down = std::exchange(pressedDown_, false);
    bool dragged = std::exchange(listDragged_, false);
    dragging_ = nullptr;
    if (!o) return;
    const Placed* placed = layout_.find(o);
    if (auto* d = o->widgetAs<Dropdown>(); d && placed && d->enabled) {
        // A press that scrolled the list picks no row and leaves it open.
        if (dragged) return;
        int row = d->open ? dropdownRowAt(placed->rect, d->options.size(), d->firstShown, p) : -1;
        if (row >= 0) {
            engine_.postUi([d, row] {
                d->open = false;
                d->select(row);
            });
        } else if (contains(placed->corners, p)) {
            bool open = !d->open;
            // Posted ahead of the event that opens this list; the other way round, it would be
            // closed again.
            if (open) closeDropdowns();
            int first = dropdownFirstShowing(placed->rect, d->options.size(), d->value());
            engine_.postUi([d, open, first] {
                d->open = open;
                if (open) d->firstShown = first;
            });
        }
        return;
    }
    // No press was posted for this object, so it must not hear a release.
    if (!down) return;
    // Letting go over another object cancels the click, but the pressed one still hears its
    // release.
    if (targetAt(p) == o) {
        engine_.postUi([o] {
            // Asked when the event runs, since events before it may have hidden or disabled the
            // object. It then gets the release alone, which completeClick() would have withheld.
            if (whyNotClickable(*o).empty())
                completeClick(*o);
            else
                pointerUp(*o);
        });
    } else {
        engine_.postUi([o] { pointerUp(*o); });
    }
}

void PointerRouter::leave() {
    // Keeps sync() from hovering the object at the last position again. A press or drag under way
    // is not ended.
    inside_ = false;
    hover(nullptr);
}

bool PointerRouter::scrollList(int rows) {
    const Placed* open = openDropdown();
    if (!open) return false;
    auto* d = open->object->widgetAs<Dropdown>();
    showFrom(*d, d->firstShown + rows);
    return true;
}

bool PointerRouter::scrollListOf(GameObject& dropdown, int rows) {
    auto* d = dropdown.widgetAs<Dropdown>();
    const Placed* placed = layout_.find(&dropdown);
    if (!d || !placed || !d->enabled) return false;
    if (!d->open) {
        closeDropdowns();
        engine_.postUi([d] { d->open = true; });
        // Set at once although the opening is only posted, so that the rows below are counted from
        // the place where the list will open.
        d->firstShown = dropdownFirstShowing(placed->rect, d->options.size(), d->value());
    }
    showFrom(*d, d->firstShown + rows);
    return true;
}

void PointerRouter::showFrom(Dropdown& d, int first) {
    const Placed* placed = layout_.find(d.owner);
    if (!placed) return;
    // Only the window reads where a list is scrolled to, so it changes at once, not as an event
    // of the next frame: several wheel steps between two frames add up.
    d.firstShown = dropdownList(placed->rect, d.options.size(), first).first;
}

void PointerRouter::slideTo(const Placed& placed, Vec2 p) {
    auto* s = placed.object->widgetAs<Slider>();
    Rect track = sliderTrack(placed.rect);
    if (!s || !s->enabled) return;
    // Undoes the object's turn, so that the track can be measured along x. With a track from x =
    // 100, 200 wide, a local x of 150 gives f = 0.25, and a range of 0 to 10 gives 2.5. A track
    // without width gives the minimum.
    Vec2 local = placed.turn.inverse().apply(p);
    float f = track.w > 0 ? std::clamp((local.x - track.x) / track.w, 0.0f, 1.0f) : 0;
    float v = s->min + f * (s->max - s->min);
    engine_.postUi([s, v] { s->set(v); });
}

// The focus is kept in the fields themselves, so the tree is searched and the first enabled,
// active field that has it wins.
TextField* PointerRouter::focusedField() const {
    TextField* found = nullptr;
    eachWidget<TextField>(engine_, [&](TextField& f) {
        if (!found && f.focused && f.enabled && f.owner && f.owner->activeInHierarchy()) found = &f;
    });
    return found;
}

// The field is only compared by address, so null clears the focus of all fields. The others also
// lose their selection.
void PointerRouter::focus(TextField* field) {
    engine_.postUi([&engine = engine_, field] {
        eachWidget<TextField>(engine, [&](TextField& f) {
            if (&f != field) f.allSelected = false;
            f.focused = &f == field;
        });
    });
}

void PointerRouter::closeDropdowns() {
    engine_.postUi(
        [&engine = engine_] { eachWidget<Dropdown>(engine, [](Dropdown& d) { d.open = false; }); });
}

bool PointerRouter::leaveField() {
    if (!focusedField()) return false;
    focus(nullptr);
    return true;
}

bool PointerRouter::submitField() {
    TextField* f = focusedField();
    if (!f) return false;
    // Without a submit object nothing is posted, yet the key still counts as taken.
    if (GameObject* button = f->submit)
        engine_.postUi([button] {
            if (button->activeInHierarchy() && whyNotClickable(*button).empty())
                completeClick(*button);
        });
    return true;
}

bool PointerRouter::nextField() {
    TextField* f = focusedField();
    if (!f) return false;
    // The fields the user sees, in drawing order (top to bottom as screens are written).
    std::vector<TextField*> shown;
    for (const auto& p : layout_.items())
        if (auto* t = p.object->widgetAs<TextField>(); t && t->enabled) shown.push_back(t);
    auto at = std::find(shown.begin(), shown.end(), f);
    // The focused field is not in the layout: the key is taken and the focus stays.
    if (at == shown.end()) return true;
    // Wraps from the last field to the first; a single field gets the focus again.
    focus(++at == shown.end() ? shown.front() : *at);
    return true;
}

bool PointerRouter::selectAllOfField() {
    TextField* f = focusedField();
    if (!f) return false;
    // Judged when the event runs, so text typed just before counts; an empty field is not marked
    // as selected.
    engine_.postUi([f] { f->allSelected = !f->text().empty(); });
    return true;
}

void PointerRouter::type(const std::string& text) {
    // The text is captured by copy, because the event outlives this call.
    if (TextField* f = focusedField()) engine_.postUi([f, text] { f->type(text); });
}

void PointerRouter::erase() {
    if (TextField* f = focusedField()) engine_.postUi([f] { f->erase(); });
}

}  // namespace zuvo
