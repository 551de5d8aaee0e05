/*
 * Turns presses, clicks and the back key into calls on an object's components and widgets. A click
 * is a press followed by completeClick(), and whyNotClickable() guards both halves.
 */
#include "platform/engine/Interaction.h"

#include "platform/engine/Engine.h"
#include "platform/input/Overlays.h"

namespace zuvo {

namespace {
// Whether a component is active is asked just before its turn, so a handler that disables a later
// one keeps it from hearing the event.
template <class F>
void eachComponent(GameObject& o, F&& f) {
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (c->isActiveAndEnabled()) f(*c);
    }
}
}  // namespace

std::string whyNotClickable(const GameObject& o) {
    if (!o.activeInHierarchy())
        return "not clickable: '" + o.path() + "' is not active in the hierarchy";
    // A button decides alone: a click area on the same object does not make up for a disabled
    // button.
    if (auto* b = o.widgetAs<Button>()) {
        if (!b->interactable) return "not clickable: button '" + o.path() + "' is not interactable";
        if (!b->enabled) return "not clickable: button '" + o.path() + "' is disabled";
        return {};
    }
    if (o.widgetAs<Toggle>() || o.clickArea) return {};
    return "not clickable: '" + o.path() + "' has no button, toggle or click area";
}

void pointerDown(GameObject& o) {
    eachComponent(o, [](Component& c) { c.onPointerDown(); });
}
void pointerUp(GameObject& o) {
    eachComponent(o, [](Component& c) { c.onPointerUp(); });
}
void pointerEnter(GameObject& o) {
    eachComponent(o, [](Component& c) { c.onPointerEnter(); });
}
void pointerExit(GameObject& o) {
    eachComponent(o, [](Component& c) { c.onPointerExit(); });
}

void click(GameObject& o) {
    if (!whyNotClickable(o).empty()) return;
    pointerDown(o);
    completeClick(o);
}

void completeClick(GameObject& o) {
    // Asked again because a pointerDown handler may have hidden or disabled the object. Then
    // nothing runs, not even onPointerUp.
    if (!whyNotClickable(o).empty()) return;
    pointerUp(o);
    if (auto* b = o.widgetAs<Button>()) runAll(b->onClick);
    if (auto* t = o.widgetAs<Toggle>()) t->set(!t->isOn());
    eachComponent(o, [](Component& c) { c.onPointerClick(); });
}

bool closeOpenLists(Engine& engine) {
    bool closed = false;
    engine.forEachRoot([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            if (auto* d = o.widgetAs<Dropdown>(); d && d->open) {
                d->open = false;
                closed = true;
            }
        });
    });
    return closed;
}

void pressBackKey(Engine& engine, const std::function<bool()>& leaveField) {
    if (engine.overlays().back()) return;
    // The test for an empty leaveField matters, as calling an empty std::function throws.
    if (leaveField && leaveField()) return;
    if (!closeOpenLists(engine)) engine.pressBack();
}

}  // namespace zuvo
