/*
 * Turns the JSON text of a screen into a Scene, or into a message that says what failed and, where
 * known, in which object. load finds the text and parse drives the work: it reads the camera, has
 * a Builder make the tree of each root, then calls bindAll once. While building, each object is
 * put on a pending list with the JSON it came from; bindAll goes through that list to add
 * components, fill their fields and attach handlers. That comes last because fields and handlers
 * name objects by path, and paths are followed from the roots already in the scene.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ObjectReader.h"
#include "platform/scene/ScreenParts.h"

namespace zuvo {

using nlohmann::json;

namespace {

// The panels of one parent take turns: hiding the others first, so that what leaving them
// means runs before the new one shows.
void showOnly(GameObject& panel) {
    // Needs a parent, which handler() makes sure of while loading by refusing a root. Every
    // sibling is switched off, whether or not a handler names it, so an object that should stay
    // visible belongs under another parent.
    for (auto& sibling : panel.parent()->children())
        if (sibling.get() != &panel) sibling->setActive(false);
    panel.setActive(true);
}

// Both pointers are borrowed. The tree owns the object, whose address stays the same while its
// unique_ptr moves into the parent or the scene. The JSON lies in parse's document or in placed_,
// so both have to live until bindAll is done.
struct Pending {
    GameObject* object;
    const json* spec;
    std::string part;  // the part file the object comes from, if any
};

// Serves one load: build() for each root, the results put into the scene, then bindAll() once.
// fail() takes the place of an error from currentPath_ and currentPart_, so whatever turns to
// another object has to update them first. As the BindContext it lets a component's fields look up
// objects by path.
class Builder : public BindContext {
  public:
    Builder(const ComponentRegistry& registry, const Resources& resources, Scene& scene)
        : registry_(registry), resources_(resources), scene_(scene) {}

    // A path starts at a root: "Canvas/Menu/Play" asks the scene for "Canvas" and that root for
    // "Menu/Play". Without a slash the root itself is the result. An unknown root gives null,
    // which the callers here turn into an error.
    GameObject* object(const std::string& path) const override {
        auto slash = path.find('/');
        GameObject* root = scene_.root(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        return root->find(std::string_view(path).substr(slash + 1));
    }

    std::unique_ptr<GameObject> build(const json& spec, const std::string& parent = {}) {
        std::string name = spec.is_object() ? spec.value("name", std::string{}) : std::string{};
        // Set before the checks, so that even the first of them can say where it failed. Parent
        // "Canvas" and name "Play" give "Canvas/Play"; a child without a name is reported at
        // "Canvas".
        currentPath_ = parent.empty() || name.empty() ? parent + name : parent + "/" + name;
        currentPart_ = parts_.empty() ? std::string{} : parts_.back();
        if (!spec.is_object()) fail("", "an object must be a JSON object");
        // Comes before the name checks because this spec only points to a part. The object made
        // from the part comes back through build() with the same parent and is checked then.
        if (placesPart(spec)) return place(spec, parent);
        if (name.empty()) fail("", "an object has no name");
        if (name.find('/') != std::string::npos) fail("", "a name may not contain '/'");
        auto o = std::make_unique<GameObject>(name);
        try {
            readObject(spec, *o);
        } catch (const LoadError& e) {
            fail("", e.what());
        }
        // Parents go on the list before their children, so bindAll creates and binds from the
        // outside in.
        pending_.push_back({o.get(), &spec, currentPart_});
        // A copy, because building a child overwrites currentPath_ while the children after it
        // still need this path.
        std::string path = currentPath_;
        // Having "children" at all counts as a level, even with an empty list. With a limit of 3,
        // an object on level 2 may have the key, but on level 3 depth_ becomes 3 and the load
        // fails. The count runs on through placed parts.
        if (auto it = spec.find("children"); it != spec.end()) {
            if (!it->is_array()) fail("", "children must be a list");
            // Every walk of a screen (this one, the frame's, the layout's) goes down its tree:
            // one far deeper than any screen would take the stack with it.
            if (++depth_ >= SceneLoader::kMaxNesting)
                fail("", "objects nested deeper than " +
                             std::to_string(SceneLoader::kMaxNesting) + " levels");
            for (auto& c : *it) o->addChild(build(c, path));
            --depth_;
        }
        return o;
    }

    // Components first, then their fields, then handlers, so that a field or handler can
    // name any object or component of the screen, wherever it sits in the file.
    void bindAll() {
        // The pointer to the Pending stays valid because pending_ no longer grows once binding has
        // begun.
        struct Created {
            Component* component;
            const json* spec;
            const Pending* on;
        };
        std::vector<Created> created;
        for (auto& p : pending_) {
            enter(p);
            auto it = p.spec->find("components");
            if (it == p.spec->end()) continue;
            if (!it->is_array()) fail("", "components must be a list");
            for (auto& c : *it) created.push_back({&createComponent(*p.object, c), &c, &p});
        }
        for (auto& c : created) {
            enter(*c.on);
            bindFields(*c.component, *c.spec);
        }
        for (auto& p : pending_) {
            enter(p);
            bindHandlers(*p.object, *p.spec);
        }
    }

  private:
    // With a field the message reads like "field 'Door.key': not set"; with an empty one it is
    // only the text.
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        throw LoadError(currentPath_, (field.empty() ? "" : "field '" + field + "': ") + what,
                        currentPart_);
    }

    // build() has to put a path together from names, but by now the object hangs in its finished
    // tree and can tell its own.
    void enter(const Pending& p) {
        currentPath_ = p.object->path();
        currentPart_ = p.part;
    }

    // The placed object is built like one written in place; the chain of parts being placed
    // is what catches a part that places itself, directly or through others.
    std::unique_ptr<GameObject> place(const json& use, const std::string& parent) {
        std::string file;
        try {
            file = partFile(use);
            // parts_ holds only the parts open at this moment, so using one part twice side by
            // side is fine and only nesting it in itself fails. If a.json places b.json and that
            // places a.json, the message shows a.json -> b.json -> a.json.
            if (std::find(parts_.begin(), parts_.end(), file) != parts_.end()) {
                std::string chain;
                for (auto& p : parts_) chain += p + " -> ";
                throw std::runtime_error("part " + file + " places itself (" + chain + file + ")");
            }
            // Appending to a deque leaves its elements where they are. That matters because
            // pending_ points into them, and a part within this part appends another while this
            // one is still being built.
            placed_.push_back(placePart(use, resources_));
        } catch (const std::runtime_error& e) {
            fail("", e.what());
        }
        // Pushed before build(), which takes the last entry as the file to blame in errors, and
        // popped afterwards so that the next object is put down to the outer file again.
        parts_.push_back(file);
        auto o = build(placed_.back(), parent);
        parts_.pop_back();
        return o;
    }

    // The object takes over the component, and the returned reference is what bindAll keeps for
    // bindFields. Fields are not looked at yet, since one may refer to a component that is still
    // to be created.
    Component& createComponent(GameObject& o, const json& spec) {
        std::string type = spec.is_object() ? spec.value("type", std::string{}) : std::string{};
        auto component = registry_.create(type);
        if (!component) fail("", "unknown component '" + type + "'");
        for (auto& [key, value] : spec.items())
            if (key != "type" && key != "fields" && key != "enabled")
                fail("", type + ": unknown property '" + key + "'");
        Component& c = o.addComponent(std::move(component));
        if (spec.value("enabled", true) == false) c.enabled = false;
        return c;
    }

    void bindFields(Component& component, const json& spec) {
        const ComponentClass& cls = *component.componentClass();
        const std::string& type = cls.name;
        const json empty = json::object();
        const json& fields = spec.contains("fields") ? spec["fields"] : empty;
        if (!fields.is_object()) fail("", type + ": fields must be an object");
        // Unknown names are looked for first, so that a misspelt required reference is reported
        // under the wrong name in the file and not as "not set".
        for (auto& [key, value] : fields.items())
            if (!cls.field(key)) fail(type + "." + key, "no such field");
        // Goes by the class's list, so fields are bound in that order and not in the file's. A
        // missing field keeps the component's own value unless it is a required reference. bind
        // returns an error text, and an empty one means success.
        for (auto& f : cls.fields) {
            auto it = fields.find(f.name);
            if (it == fields.end()) {
                if (f.reference && !f.optional) fail(type + "." + f.name, "not set");
                continue;
            }
            if (auto err = f.bind(component, *it, *this); !err.empty())
                fail(type + "." + f.name, err);
        }
    }

    void bindHandlers(GameObject& o, const json& spec) {
        // onHide belongs to the object and not to its widget, so it is bound before the return for
        // objects without one.
        if (auto h = spec.find("onHide"); h != spec.end()) o.onHide = handlers(*h, "onHide");
        auto it = spec.find("widget");
        if (it == spec.end()) return;
        Widget* w = o.widget();
        auto bind = [&](const char* key, HandlerList& list) {
            if (auto h = it->find(key); h != it->end()) list = handlers(*h, key);
        };
        if (auto* b = o.widgetAs<Button>())
            bind("onClick", b->onClick);
        else if (auto* f = o.widgetAs<TextField>()) {
            bind("onChange", f->onChange);
            // The widgets were all made during build(), so the button may stand later in the file
            // than the text field.
            if (auto submit = it->find("submit"); submit != it->end()) {
                if (!submit->is_string()) fail("submit", "expected the path of a button");
                f->submit = object(submit->get<std::string>());
                if (!f->submit || !f->submit->widgetAs<Button>())
                    fail("submit", "no button at path '" + submit->get<std::string>() + "'");
            }
        } else if (auto* d = o.widgetAs<Dropdown>())
            bind("onChange", d->onChange);
        else if (auto* t = o.widgetAs<Toggle>())
            bind("onChange", t->onChange);
        else if (auto* s = o.widgetAs<Slider>())
            bind("onChange", s->onChange);
        else if (auto* t = o.widgetAs<TouchControl>()) {
            bind("onMoveStart", t->onMoveStart);
            bind("onMoveStop", t->onMoveStop);
        }
        (void)w;
    }

    HandlerList handlers(const json& list, const char* key) {
        if (!list.is_array()) fail(key, "expected a list of handlers");
        HandlerList out;
        for (auto& h : list) out.push_back(handler(h, key));
        return out;
    }

    // Paths, components and operations are looked up now, so a wrong one fails the load and not a
    // later click. The handler keeps the target itself and not its path.
    Handler handler(const json& h, const char* key) {
        if (!h.is_object()) fail(key, "a handler must be an object");
        for (const char* verb : {"show", "hide", "showOnly"}) {
            if (!h.contains(verb)) continue;
            // {"show": "A", "hide": "B"} is refused; otherwise the first verb would return below
            // and the other would be lost without a word.
            if (h.size() != 1) fail(key, std::string(verb) + ": a handler does one thing");
            if (!h[verb].is_string()) fail(key, std::string(verb) + ": expected a path");
            std::string path = h[verb].get<std::string>();
            GameObject* target = object(path);
            if (!target) fail(key, std::string(verb) + ": no object at path '" + path + "'");
            std::string description = std::string(verb) + " " + path;
            if (std::string(verb) == "showOnly") {
                if (!target->parent())
                    fail(key, "showOnly: '" + path + "' is a root; its siblings are no panels");
                return {description, [target] { showOnly(*target); }};
            }
            bool show = std::string(verb) == "show";
            return {description, [target, show] { target->setActive(show); }};
        }
        for (auto& [k, v] : h.items())
            if (k != "call" && k != "object")
                fail(key, "handler: unknown property '" + k + "'");
        std::string call = h.value("call", std::string{});
        // Splits at the first dot: "Door.open" is operation "open" of component class "Door".
        auto dot = call.find('.');
        if (dot == std::string::npos)
            fail(key,
                 "handler needs \"call\": \"Component.operation\", \"show\", \"hide\" or "
                 "\"showOnly\"");
        std::string cls = call.substr(0, dot), op = call.substr(dot + 1);
        Component* target = nullptr;
        if (h.contains("object")) {
            GameObject* on = object(h["object"].get<std::string>());
            if (!on)
                fail(key, call + ": no object at path '" + h["object"].get<std::string>() + "'");
            target = on->getComponent(cls);
        } else {
            // Without "object" the first component of that class wins, roots taken in order. The
            // walk has no early end, so the test for a target inside it keeps later matches from
            // replacing the first. When several objects have the class, "object" picks one.
            for (auto& root : scene_.roots)
                if (!target)
                    forEachObject(*root, [&](GameObject& x) {
                        if (!target) target = x.getComponent(cls);
                    });
        }
        if (!target) fail(key, call + ": no component '" + cls + "' in the screen");
        auto* fn = target->componentClass()->operation(op);
        if (!fn) fail(key, call + ": '" + cls + "' has no operation '" + op + "'");
        // The operation is copied into the handler, which therefore needs neither the Builder nor
        // the class's list later. A component destroyed by the time of the call is passed over.
        auto run = *fn;
        return {call, [target, run] {
                    if (!target->destroyed()) run(*target);
                }};
    }

    const ComponentRegistry& registry_;
    const Resources& resources_;
    Scene& scene_;
    std::vector<Pending> pending_;
    std::deque<json> placed_;         // the placed objects, which pending_ points into
    std::vector<std::string> parts_;  // the parts being placed, outermost first
    std::string currentPath_;
    std::string currentPart_;
    int depth_ = 0;  // the level of the object whose children are built, a root being 1
};

}  // namespace

// A screen name is a single file name: an empty one, or one with a '/', is no screen, and the
// resources are not even asked.
bool SceneLoader::exists(const Resources& resources, const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && resources.exists(fileOf(name));
}

LoadedScene SceneLoader::load(const Resources& resources, const ComponentRegistry& registry,
                              const std::string& name) {
    std::string file = fileOf(name);
    auto text = exists(resources, name) ? resources.read(file) : std::nullopt;
    if (!text) return {nullptr, file + ": screen not found"};
    return parse(*text, registry, name, file, resources);
}

LoadedScene SceneLoader::parse(const std::string& text, const ComponentRegistry& registry,
                               const std::string& name, const std::string& file,
                               const Resources& resources) {
    // The false makes a syntax error come back as a discarded value and not as an exception. The
    // document has to outlive bindAll, which still reads from it.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return {nullptr, file + ": not a valid screen file (JSON)"};
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->file = file;
    try {
        for (auto& [key, value] : doc.items())
            if (key != "camera" && key != "objects")
                throw LoadError("", "unknown property '" + key + "'");
        if (doc.contains("camera")) readCamera(doc["camera"], scene->camera);
        Builder builder(registry, resources, *scene);
        auto objects = doc.find("objects");
        if (objects == doc.end() || !objects->is_array())
            throw LoadError("", "\"objects\" must be a list");
        // Each root joins the scene at once, because object() finds roots only there, and all are
        // in before bindAll follows the first path.
        for (auto& spec : *objects) scene->roots.push_back(builder.build(spec));
        builder.bindAll();
    } catch (const LoadError& e) {
        // Puts together a text such as "menu.json: object 'Canvas/Play' (from button.json): an
        // object has no name", leaving out whatever is empty. The half-built scene is destroyed on
        // return.
        std::string where;
        if (!e.object.empty()) where = "object '" + e.object + "'";
        if (!e.part.empty()) where += (where.empty() ? "(from " : " (from ") + e.part + ")";
        return {nullptr, file + ": " + (where.empty() ? "" : where + ": ") + e.what()};
    } catch (const std::exception& e) {
        // Errors that carry no object end here, such as those of readCamera or a json type error
        // during binding, so only the file is named.
        return {nullptr, file + ": " + e.what()};
    }
    return {std::move(scene), {}};
}

}  // namespace zuvo
