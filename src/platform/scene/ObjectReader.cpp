/*
 * Turns the JSON of one object into settings on a GameObject and refuses keys it does not know.
 * readObject is the way in: it checks the object's keys, then hands rect, transform, widget and
 * attachments to small readers, which fill the struct they are about. Many of their errors are
 * plain runtime_errors that say only what is wrong; readObject catches those and adds which object
 * it was. A key left out takes a default, either the struct's own or one written here. Children,
 * components and handlers pass the key checks but are read later, by the Builder of
 * SceneLoader.cpp.
 */
#include "platform/scene/ObjectReader.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace zuvo {

using nlohmann::json;

namespace {

// The error carries the object's bare name, because the object does not hang under its parent yet.
// Builder::build catches it and throws it again with the full path and the part file.
[[noreturn]] void bad(const GameObject& o, const std::string& what) {
    throw LoadError(o.name, what);
}

// Takes exactly two numbers. An element that is not a number makes get<float>() throw a json type
// error, which readObject reports like the other errors.
Vec2 vec2(const json& v) {
    if (!v.is_array() || v.size() != 2) throw std::runtime_error("expected [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

// z may be left out and is then 0: [2, 3] gives (2, 3, 0). A list of one or four numbers fails.
Vec3 vec3(const json& v) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 2))
        throw std::runtime_error("expected [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
}

TextAlign align(const std::string& s) {
    if (s == "left") return TextAlign::Left;
    if (s == "right") return TextAlign::Right;
    if (s == "center") return TextAlign::Center;
    throw std::runtime_error("align must be left, center or right");
}

// Changes only what the JSON names and leaves the rest of the style as it was, so a caller sets
// its own defaults before the call. The colour key can be chosen because a button, dropdown or
// touch control has two colours: "color" goes to the widget itself and "textColor" to its style.
void readStyle(const json& w, TextStyle& style, const char* colorKey = "color") {
    if (w.contains(colorKey)) style.color = readColor(w[colorKey]);
    style.fontSize = w.value("fontSize", style.fontSize);
    if (w.contains("align")) style.align = align(w["align"].get<std::string>());
    style.bold = w.value("bold", style.bold);
}

// The empty set stands for an unknown type, so a type listed here needs at least one key, or
// readWidget would refuse it. The handler keys and "submit" are listed to pass the check although
// readWidget does not read them: Builder::bindHandlers does, once the objects of the whole screen
// exist.
const std::set<std::string>& knownKeys(const std::string& type) {
    static const std::map<std::string, std::set<std::string>> keys = {
        {"label", {"text", "color", "fontSize", "align", "bold", "rich", "oneLine", "fromTop", "fromBottom"}},
        {"textfield",
         {"text", "placeholder", "limit", "color", "fontSize", "align", "bold", "onChange",
          "submit"}},
        {"button",
         {"text", "color", "textColor", "fontSize", "align", "bold", "sprite", "interactable",
          "onClick"}},
        {"image", {"sprite", "color", "fill", "fillOrigin", "preserveAspect", "radius", "alpha"}},
        {"dropdown",
         {"options", "value", "color", "textColor", "fontSize", "align", "bold", "onChange"}},
        {"toggle", {"text", "on", "color", "fontSize", "align", "bold", "onChange"}},
        {"slider", {"min", "max", "value", "color", "onChange"}},
        {"text3d", {"text", "color", "fontSize", "align", "bold", "box"}},
        {"sprite", {"sprite", "color", "size", "order"}},
        {"touch",
         {"control", "name", "text", "color", "textColor", "fontSize", "bold", "onMoveStart",
          "onMoveStop", "keys"}},
    };
    static const std::set<std::string> none;
    auto it = keys.find(type);
    return it == keys.end() ? none : it->second;
}

// Returns the widget without its handlers. A new type takes two changes, its keys in knownKeys and
// a branch here; with the keys alone it would fall through to the end and be read as a sprite.
std::unique_ptr<Widget> readWidget(const json& w, const GameObject& o) {
    if (!w.is_object() || !w.contains("type")) bad(o, "a widget needs a \"type\"");
    std::string type = w["type"].get<std::string>();
    const auto& allowed = knownKeys(type);
    if (allowed.empty()) bad(o, "unknown widget type '" + type + "'");
    for (auto& [key, value] : w.items())
        if (key != "type" && !allowed.contains(key))
            bad(o, type + ": unknown property '" + key + "'");

    if (type == "label") {
        auto l = std::make_unique<Label>();
        l->text = w.value("text", std::string{});
        readStyle(w, l->style);
        l->richText = w.value("rich", false);
        l->oneLine = w.value("oneLine", false);
        l->fromTop = w.value("fromTop", false);
        l->fromBottom = w.value("fromBottom", false);
        return l;
    }
    if (type == "textfield") {
        auto f = std::make_unique<TextField>();
        // The limit goes in before the text, so that the starting text is set with the limit
        // already in place.
        f->setCharacterLimit(w.value("limit", 0));
        f->setText(w.value("text", std::string{}));
        f->placeholder = w.value("placeholder", std::string{});
        // Has to come before readStyle, which then replaces Left only if the file has "align". The
        // toggle does the same.
        f->style.align = TextAlign::Left;
        readStyle(w, f->style);
        return f;
    }
    if (type == "button") {
        auto b = std::make_unique<Button>();
        b->text = w.value("text", std::string{});
        readStyle(w, b->style, "textColor");
        if (w.contains("color")) b->color = readColor(w["color"]);
        b->sprite = w.value("sprite", std::string{});
        b->interactable = w.value("interactable", true);
        return b;
    }
    if (type == "image") {
        auto i = std::make_unique<Image>();
        i->sprite = w.value("sprite", std::string{});
        if (w.contains("color")) i->color = readColor(w["color"]);
        i->setFillAmount(w.value("fill", 1.0f));
        i->fillOrigin = w.value("fillOrigin", std::string("left")) == "bottom" ? FillOrigin::Bottom
                                                                               : FillOrigin::Left;
        i->preserveAspect = w.value("preserveAspect", false);
        i->cornerRadius = w.value("radius", 0.0f);
        if (w.contains("alpha")) i->crossFadeAlpha(w["alpha"].get<float>(), 0);
        return i;
    }
    if (type == "dropdown") {
        auto d = std::make_unique<Dropdown>();
        d->options = w.value("options", std::vector<std::string>{});
        d->setValueWithoutNotify(w.value("value", 0));
        if (w.contains("color")) d->color = readColor(w["color"]);
        readStyle(w, d->style, "textColor");
        return d;
    }
    if (type == "toggle") {
        auto t = std::make_unique<Toggle>();
        t->text = w.value("text", std::string{});
        t->setWithoutNotify(w.value("on", false));
        t->style.align = TextAlign::Left;
        readStyle(w, t->style);
        return t;
    }
    if (type == "slider") {
        auto s = std::make_unique<Slider>();
        s->min = w.value("min", 0.0f);
        s->max = w.value("max", 1.0f);
        // Both ends are read before the value, since the value starts at min when the file gives
        // none. {"min": 5, "max": 10} starts at 5, while {"min": 2} alone fails here because max
        // is then 1. Equal ends pass.
        if (s->max < s->min) bad(o, "slider: max is below min");
        s->setWithoutNotify(w.value("value", s->min));
        if (w.contains("color")) s->color = readColor(w["color"]);
        return s;
    }
    if (type == "text3d") {
        auto t = std::make_unique<Text3D>();
        t->text = w.value("text", std::string{});
        readStyle(w, t->style);
        if (w.contains("box")) t->box = vec2(w["box"]);
        if (t->box.x < 0 || t->box.y < 0) bad(o, "text3d: box must not be negative");
        return t;
    }
    if (type == "touch") {
        auto t = std::make_unique<TouchControl>();
        // "button" has no branch of its own: it leaves the kind that a new TouchControl starts
        // with, so that default has to stay the button.
        std::string control = w.value("control", std::string("button"));
        if (control == "joystick")
            t->control = TouchKind::Joystick;
        else if (control == "pad")
            t->control = TouchKind::Pad;
        else if (control != "button")
            bad(o, "touch: control must be button, joystick or pad");
        t->name = w.value("name", o.name);
        t->text = w.value("text", std::string{});
        readStyle(w, t->style, "textColor");
        if (w.contains("color")) t->color = readColor(w["color"]);
        if (w.contains("keys")) {
            if (!w["keys"].is_array()) bad(o, "touch: keys must be a list of key names");
            for (const auto& k : w["keys"]) {
                // The type is tested first, because get<std::string>() would throw on a number or
                // a list. dump() can print any of them, so the message shows the entry as it
                // stands in the file.
                if (!k.is_string() || !isTouchKey(k.get<std::string>()))
                    bad(o, "touch: '" + k.dump() +
                               "' is not a key (a letter, a digit, space, up, down, left, right "
                               "or mouse)");
                t->keys.push_back(k.get<std::string>());
            }
            // Four keys make one set of directions and eight make two, while six fail. A joystick
            // with an empty list passes too, as 0 is a multiple of 4.
            if (t->control == TouchKind::Joystick && t->keys.size() % 4 != 0)
                bad(o, "touch: a joystick's keys come in fours (forward, back, left, right)");
        }
        return t;
    }
    // Only "sprite" gets this far: the other listed types have returned above, and a type that is
    // not listed was refused at the top.
    auto s = std::make_unique<SpriteRenderer>();
    s->sprite = w.value("sprite", std::string{});
    if (w.contains("color")) s->color = readColor(w["color"]);
    if (w.contains("size")) s->size = vec2(w["size"]);
    s->order = w.value("order", 0);
    return s;
}

// Only the keys a reader knows: a misspelt one fails the load instead of being ignored.
void onlyKeys(const json& spec, const std::set<std::string>& keys, const char* what) {
    // The object is not known here, so this throws a plain runtime_error that starts with the
    // block's name, as in "mesh: unknown property 'colour'". The test for an object comes first,
    // so that a list or a number in the block's place is reported as such.
    if (!spec.is_object()) throw std::runtime_error(std::string(what) + " must be an object");
    for (auto& [key, value] : spec.items())
        if (!keys.contains(key))
            throw std::runtime_error(std::string(what) + ": unknown property '" + key + "'");
}

MeshRenderer readMesh(const json& m) {
    onlyKeys(m, {"shape", "color", "texture", "lit"}, "mesh");
    MeshRenderer mesh;
    std::string shape = m.value("shape", std::string("box"));
    // meshShapeFromName both answers and fills: it writes the shape into mesh.shape and returns
    // false for a name it does not know.
    if (!meshShapeFromName(shape, mesh.shape))
        throw std::runtime_error("mesh: unknown shape '" + shape + "'");
    if (m.contains("color")) mesh.color = readColor(m["color"]);
    mesh.texture = m.value("texture", std::string{});
    mesh.lit = m.value("lit", true);
    return mesh;
}

ParticleSystem readParticles(const json& p) {
    onlyKeys(p,
             {"duration", "lifetime", "speed", "spread", "gravity", "size", "color", "endColor",
              "burst", "rate", "playOnAwake", "loop", "destroyWhenDone"},
             "particles");
    // The numbers fall back to what a new ParticleSystem holds, so changing the struct's defaults
    // changes the effects of files that leave them out. The three flags do not: they are false
    // unless the file sets them.
    ParticleSystem ps;
    ps.duration = p.value("duration", ps.duration);
    ps.lifetime = p.value("lifetime", ps.lifetime);
    ps.speed = p.value("speed", ps.speed);
    ps.spread = p.value("spread", ps.spread);
    ps.gravity = p.value("gravity", ps.gravity);
    ps.size = p.value("size", ps.size);
    if (p.contains("color")) ps.color = readColor(p["color"]);
    // Relies on the start colour having been read just above. Without "endColor" the particles end
    // in that same colour with alpha 0, so "#ff8000" fades to a fully transparent #ff8000.
    ps.endColor = p.contains("endColor") ? readColor(p["endColor"])
                                         : Color{ps.color.r, ps.color.g, ps.color.b, 0};
    ps.burst = p.value("burst", ps.burst);
    ps.rate = p.value("rate", ps.rate);
    ps.playOnAwake = p.value("playOnAwake", false);
    ps.loop = p.value("loop", false);
    ps.destroyWhenDone = p.value("destroyWhenDone", false);
    return ps;
}

Collider readCollider(const json& c) {
    onlyKeys(c, {"shape", "size", "center", "rays"}, "collider");
    // "box" sets nothing below and keeps the shape of a new Collider, so that default has to stay
    // the box. Size and center also keep the struct's values when they are left out.
    Collider collider;
    std::string shape = c.value("shape", std::string("box"));
    if (shape == "sphere")
        collider.shape = ColliderShape::Sphere;
    else if (shape == "capsule")
        collider.shape = ColliderShape::Capsule;
    else if (shape != "box")
        throw std::runtime_error("collider: shape must be box, sphere or capsule");
    if (c.contains("size")) collider.size = vec3(c["size"]);
    if (c.contains("center")) collider.center = vec3(c["center"]);
    collider.hitByRays = c.value("rays", true);
    return collider;
}

CharacterController readController(const json& c) {
    onlyKeys(c, {"radius", "height", "gravity", "bounds"}, "controller");
    CharacterController cc;
    cc.radius = c.value("radius", cc.radius);
    cc.height = c.value("height", cc.height);
    cc.gravity = c.value("gravity", cc.gravity);
    // The bounds lie on the ground: the second number of each pair is a z, held in the y of a
    // Vec2. [[-5, -8], [5, 8]] gives boundsMin (-5, -8) and boundsMax (5, 8). Without the key the
    // bounded flag stays as the struct has it.
    if (auto b = c.find("bounds"); b != c.end()) {
        if (!b->is_array() || b->size() != 2)
            throw std::runtime_error("controller: bounds must be [[minX, minZ], [maxX, maxZ]]");
        cc.bounded = true;
        cc.boundsMin = vec2((*b)[0]);
        cc.boundsMax = vec2((*b)[1]);
    }
    return cc;
}

Animator readAnimator(const json& a) {
    onlyKeys(a, {"animation", "playing", "looks"}, "animator");
    Animator animator;
    animator.animation = a.value("animation", std::string{});
    animator.playing = a.value("playing", true);
    // The inner block gets a key check of its own, since the one above sees only the key "looks"
    // and not what is in it. A look left out becomes an empty string.
    if (auto l = a.find("looks"); l != a.end()) {
        onlyKeys(*l, {"sway", "tilt", "kick"}, "animator: looks");
        animator.looks = {l->value("sway", std::string{}), l->value("tilt", std::string{}),
                          l->value("kick", std::string{})};
    }
    return animator;
}

AudioSource readAudio(const json& a) {
    onlyKeys(a, {"clip", "volume", "loop", "playOnAwake", "music"}, "audio");
    AudioSource audio;
    audio.clip = a.value("clip", std::string{});
    audio.volume = a.value("volume", 1.0f);
    audio.loop = a.value("loop", false);
    audio.playOnAwake = a.value("playOnAwake", false);
    audio.music = a.value("music", false);
    return audio;
}

ClickArea readClickArea(const json& a) {
    onlyKeys(a, {"size"}, "clickArea");
    ClickArea area;
    if (a.contains("size")) area.size = vec2(a["size"]);
    return area;
}

// A new AttachmentKind needs a case here. There is no default branch, so a kind in
// kAttachmentKinds without a case would pass readObject's key check and then be dropped without an
// error.
void readAttachment(AttachmentKind kind, const json& value, Attachments& to) {
    switch (kind) {
        case AttachmentKind::Animator:
            to.animator = readAnimator(value);
            return;
        case AttachmentKind::Audio:
            to.audio = readAudio(value);
            return;
        case AttachmentKind::ClickArea:
            to.clickArea = readClickArea(value);
            return;
        case AttachmentKind::Mesh:
            to.mesh = readMesh(value);
            return;
        case AttachmentKind::Particles:
            to.particles = readParticles(value);
            return;
        case AttachmentKind::Collider:
            to.collider = readCollider(value);
            return;
        case AttachmentKind::Controller:
            to.controller = readController(value);
            return;
    }
}

// Later keys win over earlier ones, from the broadest to the most exact: fill, then anchor, then
// anchorMin and anchorMax, then size. {"fill": true, "anchorMin": [0, 0.5]} therefore gives
// anchors from (0, 0.5) to (1, 1) with size (0, 0).
void readRect(const json& r, RectLayout& l) {
    onlyKeys(r, {"fill", "anchor", "anchorMin", "anchorMax", "pivot", "pos", "size", "scale"},
             "rect");
    if (r.value("fill", false)) {  // stretch over the whole parent
        l.anchorMin = {0, 0};
        l.anchorMax = {1, 1};
        l.size = {0, 0};
    }
    // One point for both corners, which undoes the stretch of "fill" when both are given; the size
    // of 0 that fill has set stays until "size" replaces it.
    if (r.contains("anchor")) l.anchorMin = l.anchorMax = vec2(r["anchor"]);
    if (r.contains("anchorMin")) l.anchorMin = vec2(r["anchorMin"]);
    if (r.contains("anchorMax")) l.anchorMax = vec2(r["anchorMax"]);
    l.pivot = r.contains("pivot") ? vec2(r["pivot"]) : l.pivot;
    if (r.contains("pos")) l.position = vec2(r["pos"]);
    if (r.contains("size")) l.size = vec2(r["size"]);
    l.scale = r.value("scale", 1.0f);
}

}  // namespace

// Both forms end in Color::rgb8, and an alpha left out is 255, fully opaque. Errors are plain
// runtime_errors, to which the caller adds the place.
Color readColor(const json& v) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            throw std::runtime_error("colour must be #rrggbb or #rrggbbaa");
        // strtol would accept a sign or stop quietly at the first wrong character, so the digits
        // are checked beforehand. The cast is needed because isxdigit is undefined for a negative
        // char, which a byte outside ASCII can be.
        for (std::size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i])))
                throw std::runtime_error("bad colour " + s);
        // Reads the pair of digits number i after the '#': in "#ff8040", ch(1) takes the two
        // characters from position 3, "80", which is 128.
        auto ch = [&](int i) {
            return static_cast<int>(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16));
        };
        return Color::rgb8(ch(0), ch(1), ch(2), s.size() == 9 ? ch(3) : 255);
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4))
        return Color::rgb8(v[0].get<int>(), v[1].get<int>(), v[2].get<int>(),
                           v.size() == 4 ? v[3].get<int>() : 255);
    throw std::runtime_error("colour must be #rrggbb or [r, g, b(, a)]");
}

// SceneLoader::parse calls this directly, so its errors are not tied to an object. Keys left out
// keep what the camera already holds, except two: without "type" it becomes orthographic, and
// without "follow" that name is emptied.
void readCamera(const json& c, Camera& camera) {
    onlyKeys(
        c,
        {"type", "size", "fieldOfView", "position", "rotation", "background", "horizon", "follow"},
        "camera");
    camera.perspective = c.value("type", std::string("orthographic")) == "perspective";
    camera.size = c.value("size", camera.size);
    camera.fieldOfView = c.value("fieldOfView", camera.fieldOfView);
    if (c.contains("position")) camera.position = vec3(c["position"]);
    if (c.contains("rotation")) camera.rotation = vec3(c["rotation"]);
    if (c.contains("background")) camera.background = readColor(c["background"]);
    if (c.contains("horizon")) camera.horizon = readColor(c["horizon"]);
    camera.follow = c.value("follow", std::string{});
}

// Expects a JSON object, which Builder::build has made sure of, and a GameObject that already has
// its name, since the errors use it.
void readObject(const json& spec, GameObject& o) {
    // Built once, on the first call. The attachment keys come from the same list that the loop at
    // the end goes through, so a new kind is accepted and read together. "components", "children"
    // and "onHide" are let through for the Builder.
    static const std::set<std::string> keys = [] {
        std::set<std::string> k = {"name",   "tag",        "active",   "rect",  "transform",
                                   "widget", "components", "children", "onHide"};
        for (AttachmentKind kind : kAttachmentKinds) k.insert(attachmentKey(kind));
        return k;
    }();
    for (auto& [key, value] : spec.items())
        if (!keys.contains(key)) bad(o, "unknown property '" + key + "'");
    try {
        o.tag = spec.value("tag", std::string{});
        o.setActive(spec.value("active", true));
        if (spec.contains("rect")) {
            o.rect.emplace();
            readRect(spec["rect"], *o.rect);
        }
        if (auto t = spec.find("transform"); t != spec.end()) {
            onlyKeys(*t, {"position", "rotation", "scale"}, "transform");
            if (t->contains("position")) o.transform.position = vec3((*t)["position"]);
            if (t->contains("rotation")) o.transform.rotation = vec3((*t)["rotation"]);
            if (t->contains("scale")) o.transform.scale = vec3((*t)["scale"]);
        }
        if (spec.contains("widget")) o.setWidget(readWidget(spec["widget"], o));
        // Goes by the list of kinds and not by the file, so attachments are read in the same order
        // however the file arranges them. attachments() is asked for only when the object has such
        // a key.
        for (AttachmentKind kind : kAttachmentKinds)
            if (auto a = spec.find(attachmentKey(kind)); a != spec.end())
                readAttachment(kind, *a, o.attachments());
    } catch (const LoadError&) {
        // LoadError is a std::exception as well, so it has to be caught first. It already names
        // the object; the others, json type errors included, get the name below.
        throw;
    } catch (const std::exception& e) {
        bad(o, e.what());
    }
}

}  // namespace zuvo
