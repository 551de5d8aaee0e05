/*
 * Turns the words of a script or test into what a user could do on the running screens, and reads
 * back what those screens show. A target text is resolved to an object, checked for reach, and the
 * action is posted to the engine as a user-interface event that the following frame handles. The
 * widget actions share one path for this, and the on-screen controls share another that feeds the
 * engine's touch input directly. Failures come back as a text, with an empty text for success. The
 * reading methods look at the current state and run no frame. Game time advances through runFrame,
 * so whoever replaces it takes part in each frame run here.
 */
#include "script/Harness.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Interaction.h"
#include "platform/input/TouchControls.h"
#include "platform/layout/SceneLayout.h"
#include "platform/scene/ScreenList.h"

namespace zuvo {

using nlohmann::json;

namespace {
// Like a user, a script reaches only controls that are shown and that nothing drawn over them
// covers (the window's press would land on what covers it).
std::string covered(const Engine& engine, const GameObject& o, const char* what) {
    // The layout is built anew for each check, so the answer fits what is on the screen now, not
    // at an earlier frame.
    if (const GameObject* cover = SceneLayout::build(engine).coverOf(o))
        return std::string("not ") + what + ": '" + o.path() + "' is covered by '" + cover->path() +
               "'";
    return {};
}

// Tests for a hidden object first, so that it is reported as inactive and the layout is not asked
// about it. `what` completes the message, as in "not typeable: ...".
std::string outOfReach(const Engine& engine, const GameObject& o, const char* what) {
    if (!o.activeInHierarchy())
        return std::string("not ") + what + ": '" + o.path() + "' is not active in the hierarchy";
    return covered(engine, o, what);
}
}  // namespace

Harness::Harness(const ComponentRegistry& registry, LocalServices& local)
    : Harness(registry, local, local.services()) {}

// engine_ is handed screens_, so screens_ has to stay declared ahead of it in the class.
// `services.resources` is dereferenced here and must be set.
Harness::Harness(const ComponentRegistry& registry, LocalServices& local, Services services)
    : local_(local),
      screens_(*services.resources, registry),
      engine_(registry, services, screens_) {
    // The list is read through the engine's own resources, so this has to wait until engine_
    // exists.
    engine_.setScreenList(readScreenList(engine_.resources()));
    // The engine gets the addresses of two members, and runFrame below captures `this`, so a
    // harness has to stay where it was built.
    engine_.overlays().put(OverlayPlace::Advert, &advert_);
    engine_.overlays().put(OverlayPlace::ShareSheet, &shareSheet_);
    runFrame = [this](float frameTime) { engine_.frame(frameTime); };
}

bool Harness::start() {
    return engine_.loadStartScreen();
}

bool Harness::load(const std::string& name) {
    return engine_.loadScreenNow(name);
}

// Fewer than `count` frames run when the app asks to quit on the way, and a count of zero or less
// runs none.
void Harness::frames(int count) {
    for (int i = 0; i < count && !engine_.quitRequested(); ++i) runFrame(dt);
}

void Harness::wait(float seconds) {
    // The end is fixed once on the engine's clock instead of turning the seconds into a number of
    // frames. A quit ends the wait early.
    double until = engine_.time() + seconds;
    while (!timeReached(engine_.time(), until, dt) && !engine_.quitRequested()) runFrame(dt);
}

// The form of the text picks the lookup: a slash means a path, otherwise a dot means
// Component.field, and anything else is a bare name. The slash is tested first, so "Canvas/v1.2"
// is a path in spite of its dot. On failure `object` stays null and `error` says why.
Target Harness::resolve(const std::string& target) const {
    Target t;
    if (target.find('/') != std::string::npos) {
        t.object = engine_.findObject(target);
        if (!t.object) t.error = "no object at path '" + target + "'";
    } else if (auto dot = target.find('.'); dot != std::string::npos) {
        // The split is at the first dot, so further dots would belong to the field name.
        std::string cls = target.substr(0, dot), name = target.substr(dot + 1);
        Component* c = engine_.findComponent(cls);
        if (!c) return {nullptr, nullptr, "no component '" + cls + "' in the screen"};
        const FieldInfo* f = c->componentClass()->field(name);
        if (!f) return {nullptr, nullptr, "'" + cls + "' has no field '" + name + "'"};
        // A field that holds a plain value has no refersTo; such a field is read with field()
        // instead.
        if (!f->refersTo)
            return {nullptr, nullptr, "field '" + target + "' does not refer to an object"};
        GameObject* found = f->refersTo(*c);
        if (!found) return {nullptr, nullptr, "field '" + target + "' refers to nothing"};
        t.object = found;
    } else {
        // An object of that name wins over a component class of the same name.
        t.object = engine_.findObject(target);
        if (!t.object)
            if (Component* c = engine_.findComponent(target)) t.object = &c->gameObject();
        if (!t.object) t.error = "no object or component '" + target + "'";
    }
    // An object without a widget is still a valid target; its widget simply stays null.
    if (t.object) t.widget = t.object->widget();
    return t;
}

// Resolves the target before looking for an overlay, so a misspelt name is reported as such even
// while an advert covers the screen. `action` checks its own widget kind and reach, posts the
// event and returns an empty text, or returns why it could not.
std::string Harness::act(const std::string& target,
                         const std::function<std::string(Target&)>& action) {
    Target t = resolve(target);
    if (!t.object) return t.error;
    if (const Overlay* over = engine_.overlays().covering())
        return over->name() + " covers the screen";
    std::string error = action(t);
    // This frame handles the event just posted. A refused action runs none, so it costs no game
    // time.
    if (error.empty()) frames(1);
    return error;
}

std::string Harness::click(const std::string& target) {
    return act(target, [this](Target& t) {
        // The object's own reasons come first, and the layout is searched for a cover only when
        // there are none.
        std::string why = whyNotClickable(*t.object);
        if (why.empty()) why = covered(engine_, *t.object, "clickable");
        if (!why.empty()) return why;
        // The posted work keeps the object pointer itself, so it does not depend on the Target,
        // which is local to act.
        GameObject* o = t.object;
        // The qualifier is needed: inside this class a plain `click` would find the member
        // function.
        engine_.postUi([o] { zuvo::click(*o); });
        return std::string{};
    });
}

std::string Harness::type(const std::string& target, const std::string& text) {
    return act(target, [this, &text](Target& t) -> std::string {
        auto* field = t.object->widgetAs<TextField>();
        if (!field) return "'" + t.object->path() + "' is not a text field";
        if (auto why = outOfReach(engine_, *t.object, "typeable"); !why.empty()) return why;
        engine_.postUi([field, text] { field->type(text); });
        return {};
    });
}

std::string Harness::select(const std::string& target, int index) {
    return act(target, [this, index](Target& t) -> std::string {
        auto* d = t.object->widgetAs<Dropdown>();
        if (!d) return "'" + t.object->path() + "' is not a dropdown";
        if (auto why = outOfReach(engine_, *t.object, "selectable"); !why.empty()) return why;
        // Indexes count from 0: with three options, 0 to 2 pass and 3 is answered with "option 3
        // does not exist (3 options)".
        if (index < 0 || index >= static_cast<int>(d->options.size()))
            return "option " + std::to_string(index) + " does not exist (" +
                   std::to_string(d->options.size()) + " options)";
        engine_.postUi([d, index] { d->select(index); });
        return {};
    });
}

std::string Harness::toggle(const std::string& target, bool on) {
    return act(target, [this, on](Target& t) -> std::string {
        auto* w = t.object->widgetAs<Toggle>();
        if (!w) return "'" + t.object->path() + "' is not a toggle";
        if (auto why = outOfReach(engine_, *t.object, "switchable"); !why.empty()) return why;
        // The wanted state is set, not flipped, so a script need not know the current one.
        engine_.postUi([w, on] { w->set(on); });
        return {};
    });
}

std::string Harness::slide(const std::string& target, float value) {
    return act(target, [this, value](Target& t) -> std::string {
        auto* s = t.object->widgetAs<Slider>();
        if (!s) return "'" + t.object->path() + "' is not a slider";
        if (auto why = outOfReach(engine_, *t.object, "slidable"); !why.empty()) return why;
        engine_.postUi([s, value] { s->set(value); });
        return {};
    });
}

// Finds the control by name and kind across all roots, then lets `feed` put the input into the
// engine's controls at once, without posting an event. The frame that follows is the first to see
// it.
std::string Harness::touch(const std::string& name, TouchKind kind,
                           const std::function<void(TouchControls&)>& feed) {
    const TouchControl* found = nullptr;
    // A hidden control does not end the search, since a shown one of the same name and kind may
    // follow. The flag matters only when none was found, to tell "not shown" from "no such
    // control".
    bool hiddenOnly = false;
    engine_.forEachRoot([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            auto* t = o.widgetAs<TouchControl>();
            // The walk goes on after a match; the test of `found` keeps the first one.
            if (!t || t->name != name || t->control != kind || found) return;
            if (o.activeInHierarchy() && t->enabled)
                found = t;
            else
                hiddenOnly = true;
        });
    });
    if (!found)
        return hiddenOnly ? "the control '" + name + "' is not shown"
                          : "no on-screen control '" + name + "' of that kind";
    feed(engine_.controls());
    frames(1);
    return {};
}

std::string Harness::hold(const std::string& control) {
    // The press is not ended here, so a script can run frames with the button down before it calls
    // release.
    return touch(control, TouchKind::Button, [&](TouchControls& c) { c.press(control); });
}

std::string Harness::release(const std::string& control) {
    return touch(control, TouchKind::Button, [&](TouchControls& c) { c.release(control); });
}

std::string Harness::stick(const std::string& joystick, Vec2 tilt) {
    return touch(joystick, TouchKind::Joystick,
                 [&](TouchControls& c) { c.setAxis(joystick, tilt); });
}

std::string Harness::look(const std::string& pad, Vec2 moved) {
    return touch(pad, TouchKind::Pad, [&](TouchControls& c) { c.addDelta(pad, moved); });
}

void Harness::back() {
    pressBackKey(engine_);
    frames(1);
}

std::string Harness::closeAdvert() {
    std::string error = local_.adverts.close();
    if (error.empty()) frames(1);
    return error;
}

std::string Harness::leaveAdvert() {
    std::string error = local_.adverts.leave();
    if (error.empty()) frames(1);
    return error;
}

std::string Harness::shareSheet(std::optional<ShareTarget> target) {
    LocalShareSheet& sheet = local_.shareSheet;
    // Without an open sheet even a close is an error, so a script notices that the sheet it
    // expected never came up.
    if (!sheet.isOpen()) return "no share sheet is open";
    if (!target)
        sheet.close();
    else if (!sheet.choose(*target))
        return "the share sheet does not offer " + std::string(shareTargetName(*target));
    frames(1);
    return {};
}

// Runs the operation at once, with no test of reach or overlays and no frame after it. What the
// operation leaves to a later frame shows after the script runs one.
std::string Harness::call(const std::string& operation) {
    auto dot = operation.find('.');
    if (dot == std::string::npos) return "expected Component.operation";
    std::string cls = operation.substr(0, dot), op = operation.substr(dot + 1);
    Component* c = engine_.findComponent(cls);
    if (!c) return "no component '" + cls + "' in the screen";
    auto* fn = c->componentClass()->operation(op);
    if (!fn) return "'" + cls + "' has no operation '" + op + "'";
    (*fn)(*c);
    return {};
}

std::optional<std::string> Harness::text(const std::string& target, std::string* error) const {
    Target t = resolve(target);
    auto fail = [&](std::string e) -> std::optional<std::string> {
        if (error) *error = std::move(e);
        return std::nullopt;
    };
    if (!t.object) return fail(t.error);
    if (auto* d = t.object->widgetAs<Dropdown>()) {
        // A value outside the options, as in an empty list, reads as an empty text and not as an
        // error.
        int v = d->value();
        return v >= 0 && v < static_cast<int>(d->options.size()) ? d->options[v] : std::string{};
    }
    if (auto* tg = t.object->widgetAs<Toggle>()) return tg->text;
    // Both an object without a widget and a widget whose shownText is null end here.
    if (!t.widget || !t.widget->shownText())
        return fail("'" + t.object->path() + "' shows no text");
    return *t.widget->shownText();
}

std::optional<json> Harness::field(const std::string& name, std::string* error) const {
    auto fail = [&](std::string e) -> std::optional<json> {
        if (error) *error = std::move(e);
        return std::nullopt;
    };
    auto dot = name.find('.');
    if (dot == std::string::npos) return fail("expected Component.field");
    std::string cls = name.substr(0, dot), fname = name.substr(dot + 1);
    Component* c = engine_.findComponent(cls);
    if (!c) return fail("no component '" + cls + "' in the screen");
    const FieldInfo* f = c->componentClass()->field(fname);
    if (!f) return fail("'" + cls + "' has no field '" + fname + "'");
    // A field that cannot be inspected exists but has no JSON form, so it gets its own message.
    if (!f->inspect) return fail("field '" + name + "' is not a value");
    return f->inspect(*c);
}

std::optional<json> Harness::fields(const std::string& className) const {
    Component* c = engine_.findComponent(className);
    if (!c) return std::nullopt;
    json out = json::object();
    // Fields that are not values are left out without an error, unlike in field(), which is asked
    // for one by name.
    for (auto& f : c->componentClass()->fields)
        if (f.inspect) out[f.name] = f.inspect(*c);
    return out;
}

namespace {

// What a control shows a user beyond its text: a slider's value, a switch's state, a list's
// chosen row, a field's count, a bar's fill, and whether it takes a press at all.
void widgetState(const GameObject& o, json& j) {
    // Mostly departures from the usual state are written, to keep a dump short: a missing
    // "enabled" means enabled, and a missing "fill" means a full bar. The caller must have checked
    // that the object has a widget.
    if (!o.widget()->enabled) j["enabled"] = false;
    if (auto* slider = o.widgetAs<Slider>()) {
        j["value"] = slider->value();
    } else if (auto* toggle = o.widgetAs<Toggle>()) {
        j["on"] = toggle->isOn();
    } else if (auto* list = o.widgetAs<Dropdown>()) {
        j["value"] = list->value();
        // "value" is written even when it points at no option; "chosen" then stays away.
        if (list->value() >= 0 && list->value() < static_cast<int>(list->options.size()))
            j["chosen"] = list->options[list->value()];
        if (list->open) j["open"] = true;
    } else if (auto* field = o.widgetAs<TextField>()) {
        if (field->characterLimit() > 0) j["count"] = field->countText();
        if (field->refused()) j["refused"] = true;
    } else if (auto* button = o.widgetAs<Button>()) {
        if (!button->interactable) j["interactable"] = false;
    } else if (auto* image = o.widgetAs<Image>()) {
        if (image->fillAmount() < 1) j["fill"] = image->fillAmount();
    }
}

}  // namespace

json Harness::screenDump() const {
    // A std::function is used because the lambda calls itself for the children.
    std::function<json(const GameObject&)> dump = [&](const GameObject& o) {
        // "active" is the object's own switch, so a child can read true under a hidden parent.
        // Hidden objects are dumped too.
        json j = {{"name", o.name}, {"active", o.activeSelf()}};
        if (o.widget()) {
            j["widget"] = widgetKindName(o.widget()->kind());
            if (auto* s = o.widget()->shownText()) j["text"] = *s;
            widgetState(o, j);
        }
        json comps = json::array();
        for (auto& c : o.components()) comps.push_back(c->className());
        if (!comps.empty()) j["components"] = comps;
        json kids = json::array();
        for (auto& ch : o.children()) kids.push_back(dump(*ch));
        if (!kids.empty()) j["children"] = kids;
        return j;
    };
    json roots = json::array();
    engine_.forEachRoot([&](GameObject& r) { roots.push_back(dump(r)); });
    return {{"screen", engine_.activeScreenName()}, {"objects", roots}};
}

}  // namespace zuvo
