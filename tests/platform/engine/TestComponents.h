/*
 * Supplies components and a screen builder that make the engine's order of calls visible to tests.
 * Recorder appends each hook it receives to one shared journal and can trigger a load, a
 * destruction or a showing from inside its first update. Keeper holds a single instance across
 * screen loads. A test registers both, loads screens that name them, runs frames and compares the
 * journal.
 */
#pragma once
// Small components that write down what happened to them, for the engine's own tests.
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

namespace zuvo::testing {

// A static inside an inline function is one object for the whole program, so entries survive from
// test to test until someone clears them.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public Component {
  public:
    std::string id;
    std::string loadOnUpdate;   // asks for this screen in its first update
    bool destroyOther = false;  // destroys `other` in its first update
    GameObject* other = nullptr;
    GameObject* showOnUpdate = nullptr;  // shown in its first update
    int updates = 0;

    void note(const std::string& what) { journal().push_back(id + ":" + what); }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override {
        ++updates;
        note("update");
        // `updates` has just been raised, so 1 means the first update. "asked" is written after
        // the call returns, which places the request in the journal relative to other components.
        if (updates == 1 && !loadOnUpdate.empty()) {
            engine().loadScreen(loadOnUpdate);
            note("asked");
        }
        if (updates == 1 && destroyOther && other) engine().destroy(*other);
        if (updates == 1 && showOnUpdate) showOnUpdate->setActive(true);
    }
    void lateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }
    void Ping() { note("ping"); }

    static void describe(ClassBuilder<Recorder>& c) {
        // These names are the keys that screen JSON uses under "fields" and the operations that
        // messages and clicks call.
        c.field("id", &Recorder::id)
            .field("loadOnUpdate", &Recorder::loadOnUpdate)
            .field("destroyOther", &Recorder::destroyOther)
            .optionalField("other", &Recorder::other)
            .optionalField("showOnUpdate", &Recorder::showOnUpdate)
            .field("updates", &Recorder::updates)
            .op("Ping", &Recorder::Ping);
    }
};

// Keeps itself across loads, like the app's process-wide instances.
class Keeper : public Component {
  public:
    static inline Keeper* instance = nullptr;
    void awake() override {
        // A later copy gives up its whole object and returns before it can replace the instance.
        if (instance && instance != this) {
            engine().destroy(gameObject());
            return;
        }
        instance = this;
        engine().keepAcrossLoads(gameObject());
    }
    void onDestroy() override {
        // The check keeps a copy that ends from clearing the pointer to the kept one. Clearing it
        // when the real instance ends lets a Keeper in the next test take its place.
        if (instance == this) instance = nullptr;
    }
};

inline void registerTestComponents(ComponentRegistry& r) {
    r.add<Recorder>("Recorder");
    r.add<Keeper>("Keeper");
}

// Each id serves as both object name and journal prefix, and is pasted in unescaped, so it must
// not contain quotes. `extra` is one whole JSON object placed after a comma, so it needs at least
// one id before it.
inline std::string recorderScreen(const std::vector<std::string>& ids,
                                  const std::string& extra = "") {
    std::string objects;
    for (auto& id : ids) {
        if (!objects.empty()) objects += ",";
        objects += R"({"name": ")" + id +
                   R"(", "components": [{"type": "Recorder", "fields": {"id": ")" + id + R"("}}]})";
    }
    if (!extra.empty()) objects += "," + extra;
    return R"({"objects": [)" + objects + "]}";
}

}  // namespace zuvo::testing
