/*
 * Runs objects and their components through a fixed sequence of steps per frame. The object trees
 * are owned by scene_ and persistent_, and forEachRoot walks both, the current screen first. Calls
 * that would upset a running step leave a mark instead: destroy sets flags, loadScreen stores a
 * name, post and postUi queue functions, and frame() settles them at set points. Each step
 * therefore collects raw component pointers first and calls hooks afterwards, relying on marked
 * objects staying allocated until the end of the frame.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScreenSource.h"
#include "platform/input/Overlays.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/Physics.h"
#include "platform/services/Adverts.h"
#include "platform/services/Platform.h"
#include "platform/services/Web.h"
#include "platform/world/Space.h"

namespace zuvo {

Engine::Engine(const ComponentRegistry& registry, Services services, const ScreenSource& screens)
    : registry_(registry),
      services_(services),
      screenSource_(screens),
      scheduler_(std::make_unique<Scheduler>()),
      random_(std::make_unique<Random>()),
      effectsRandom_(std::make_unique<Random>(1)),
      controls_(std::make_unique<TouchControls>()),
      overlays_(std::make_unique<Overlays>()),
      physics_(std::make_unique<Physics>(
          [this](const std::function<void(GameObject&)>& f) { forEachRoot(f); },
          [this](GameObject& self, GameObject& other) { collide(self, other); })) {
    // The services get a way to post, not to call components: what they report waits in posted_
    // and runs inside frame().
    services_.adverts->connect(settings(), [this](std::function<void()> e) { post(std::move(e)); });
    services_.web->connect(settings(), [this](std::function<void()> e) { post(std::move(e)); });
}

// The services are disconnected first because the functions they were given capture this engine.
Engine::~Engine() {
    services_.adverts->disconnect();
    services_.web->disconnect();
    // Components end as on a screen load: kept objects too, so that process-wide instances
    // let go of themselves.
    scheduler_->stopEverything();
    // Goes before the loop below, since it moves the screen's kept roots into persistent_, where
    // the loop ends their components too.
    unloadScene();
    for (auto& root : persistent_)
        forEachObject(*root, [&](GameObject& o) {
            for (auto& c : o.components_) endComponent(*c);
        });
    persistent_.clear();
}

// With three screens, positions 0 to 2 are accepted; -1 and 3 log an error and leave an earlier
// request in place.
bool Engine::loadScreen(int position) {
    if (position < 0 || position >= static_cast<int>(screens_.size())) {
        log().error("No screen at position " + std::to_string(position));
        return false;
    }
    return loadScreen(screens_[position]);
}

bool Engine::loadScreen(const std::string& name) {
    if (!screenSource_.exists(name)) {
        log().error("Screen not found: " + name);
        return false;
    }
    // One slot, not a queue: a second request in the same frame replaces the first. Existence is
    // checked here, but the load itself can still fail in applyPendingLoad.
    pendingLoad_ = name;
    return true;
}

bool Engine::loadStartScreen() {
    if (screens_.empty()) {
        log().error("No screen at position 0: the screen list is empty");
        return false;
    }
    return loadScreenNow(screens_.front());
}

bool Engine::loadScreenNow(const std::string& name) {
    if (!loadScreen(name)) return false;
    applyPendingLoad();
    // applyPendingLoad returns nothing, so the answer is read from the screen that is active
    // afterwards.
    return scene_ && scene_->name == name;
}

// Returns a reference, hence the member empty_ for the case without a screen. The reference to a
// screen's name ends with that screen, so copy it to keep it across a load.
const std::string& Engine::activeScreenName() const {
    return scene_ ? scene_->name : empty_;
}

void Engine::forEachRoot(const std::function<void(GameObject&)>& f) const {
    // Indexed, with the size read again each time, because f may add roots through instantiate; a
    // growing vector would invalidate iterators. Roots added during the walk are visited as well.
    if (scene_)
        for (std::size_t i = 0; i < scene_->roots.size(); ++i) f(*scene_->roots[i]);
    for (std::size_t i = 0; i < persistent_.size(); ++i) f(*persistent_[i]);
}

// The walk cannot stop early, so !found keeps the first match and also stops further calls of
// matches. The findComponent template needs this: it assigns its result inside matches, and a
// later call would overwrite it with null.
Component* Engine::firstComponent(const std::function<bool(Component&)>& matches) const {
    Component* found = nullptr;
    forEachRoot([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            for (auto& c : o.components_)
                if (!found && !c->destroyRequested_ && matches(*c)) found = c.get();
        });
    });
    return found;
}

Component* Engine::findComponent(std::string_view className) const {
    return firstComponent([&](Component& c) { return c.className() == className; });
}

// For "Canvas/Entry/OK" the first slash is at 6: the root "Canvas" is looked up here and
// "Entry/OK" is left to its find(). Only the first live root of that name is tried; without one
// the result is null.
GameObject* Engine::findObject(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    GameObject* root = nullptr;
    forEachRoot([&](GameObject& r) {
        if (!root && r.name == first && !r.destroyRequested()) root = &r;
    });
    if (!root || slash == std::string_view::npos) return root;
    return root->find(path.substr(slash + 1));
}

void Engine::post(std::function<void()> event) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(event));
}

// Takes no lock, unlike post, so it belongs on the thread that runs frame().
void Engine::postUi(std::function<void()> event) {
    uiEvents_.push_back(std::move(event));
}

// The components are collected when the event runs, not when it is posted, so those started in
// between hear it too.
void Engine::setFocus(bool hasFocus) {
    post([this, hasFocus] {
        for (auto* c : runnableComponents()) c->onFocus(hasFocus);
    });
}

void Engine::setPaused(bool paused) {
    post([this, paused] {
        for (auto* c : runnableComponents()) c->onPause(paused);
    });
}

// The one place where "does this component take part in the frame" is decided.
std::vector<Component*> Engine::runnableComponents() const {
    // A snapshot, so that hooks may add objects or components while the caller loops over it.
    // Conditions can change during that loop, which is why frame() asks isActiveAndEnabled() again
    // before each update.
    std::vector<Component*> out;
    forEachRoot([&](GameObject& root) {
        if (!root.activeSelf()) return;
        forEachObject(root, [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components_)
                if (c->enabled && c->started_ && !c->destroyRequested_) out.push_back(c.get());
        });
    });
    return out;
}

void Engine::runCreationHooks() {
    // A creation hook may add components or show objects; those are created in the same step.
    for (int pass = 0; hooksPending_ && pass < 16; ++pass) {
        // Cleared before the walk: a hook that sets it again earns another pass. If the 16 passes
        // run out, the flag stays set and the next call goes on from there.
        hooksPending_ = false;
        std::vector<Component*> due;
        forEachRoot([&](GameObject& root) {
            forEachObject(root, [&](GameObject& o) {
                if (!o.activeInHierarchy()) return;
                if (o.audio && o.audio->playOnAwake && !o.audioStarted_) {
                    // Remembered so that hiding and showing the object again does not restart its
                    // sound.
                    o.audioStarted_ = true;
                    playAudio(*o.audio);
                }
                // enabled is not asked here: a disabled component on an active object still gets
                // awake, while its start waits until it is enabled.
                for (auto& c : o.components_)
                    if (!c->awoken_ && !c->destroyRequested_) due.push_back(c.get());
            });
        });
        for (auto* c : due) {
            // An earlier hook in this list may have destroyed this component in the meantime.
            if (c->awoken_ || c->destroyRequested_) continue;
            c->awoken_ = true;
            c->awake();
        }
    }
}

// Needs runCreationHooks before it, because components that are not yet awoken are passed over. It
// looks at all objects on each call, since enabling a component need not set hooksPending_.
void Engine::runStartHooks() {
    std::vector<Component*> due;
    forEachRoot([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components_)
                if (c->awoken_ && !c->started_ && c->enabled && !c->destroyRequested_)
                    due.push_back(c.get());
        });
    });
    for (auto* c : due) {
        if (c->started_ || c->destroyRequested_) continue;
        c->started_ = true;
        c->start();
    }
}

void Engine::drainPlatformEvents() {
    std::vector<std::function<void()>> events;
    {
        // The lock covers only the swap. An event may itself call post, which would deadlock on
        // this non-recursive mutex if it were still held; what it posts waits for the next frame.
        std::lock_guard lock(postMutex_);
        events.swap(posted_);
    }
    for (auto& e : events) e();
}

void Engine::drainUiEvents() {
    auto events = std::move(uiEvents_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. Events queued by
    // the handlers below then land in a fresh list for the next frame.
    uiEvents_.clear();
    for (auto& e : events) e();
}

void Engine::frame(float dt) {
    ++frame_;
    dt_ = dt;
    time_ += dt;
    services_.adverts->advanceTo(time_);
    services_.web->beginFrame();
    // A press lasts exactly one frame: queued between frames 4 and 5, it reads true throughout
    // frame 5 and false in frame 6 unless pressed again.
    backThisFrame_ = std::exchange(backQueued_, false);
    // Set before the hooks run, since they can reach the scheduler through routines().
    scheduler_->setClock(time_, frame_, dt);
    auto moves = controls_->beginFrame();

    runCreationHooks();     // 1
    runStartHooks();        // 2
    drainPlatformEvents();  // 3
    drainUiEvents();        // 4
    runJoystickHandlers(moves);
    for (auto* c : runnableComponents())  // 5
        if (c->isActiveAndEnabled()) c->update();
    scheduler_->resumeDue();              // 6
    physics_->step(dt);                   // 7
    for (auto* c : runnableComponents())  // 8
        if (c->isActiveAndEnabled()) c->lateUpdate();
    advanceAttachments(dt);
    // Placed after lateUpdate, so that the drawn view uses the followed object's final place in
    // this frame.
    followCamera();
    // Objects shown during this frame get their hooks before it is drawn, so that a section
    // that opens never shows one frame of untranslated or unfilled widgets.
    if (hooksPending_) {
        runCreationHooks();
        runStartHooks();
    }
    if (draw) draw();                // 9
    scheduler_->resumeEndOfFrame();  // 10
    destroyMarked();                 // 11
    // Last, because it frees the old screen's objects, and no later step holds pointers to them.
    applyPendingLoad();
}

void Engine::runJoystickHandlers(const std::vector<std::pair<std::string, bool>>& moves) {
    // Not a structured binding: clang 14 (the fuzz build) cannot capture one in a lambda.
    for (const auto& move : moves) {
        const std::string& name = move.first;
        // Collected before the handlers run, since these may change the object trees being walked.
        // Joysticks sharing a name all hear the move.
        std::vector<TouchControl*> sticks;
        forEachRoot([&](GameObject& root) {
            forEachObject(root, [&](GameObject& o) {
                auto* t = o.widgetAs<TouchControl>();
                if (t && t->control == TouchKind::Joystick && t->name == name &&
                    o.activeInHierarchy())
                    sticks.push_back(t);
            });
        });
        for (auto* t : sticks) runAll(move.second ? t->onMoveStart : t->onMoveStop);
    }
}

void Engine::advanceAttachments(float dt) {
    forEachRoot([&](GameObject& root) {
        forEachObject(root, [&](GameObject& o) {
            // Fades and animators advance on hidden objects too; the activity check further down
            // holds back only the particles.
            if (auto* img = o.widgetAs<Image>()) img->advanceFade(dt);
            if (o.animator && o.animator->playing) o.animator->time += dt;
            if (auto* t = o.widgetAs<TouchControl>()) {
                t->held = controls_->held(t->name);
                t->knob = controls_->axis(t->name);
            }
            if (!o.particles || o.destroyRequested() || !o.activeInHierarchy()) return;
            ParticleSystem& p = *o.particles;
            if (p.playOnAwake && !p.played) p.play();
            p.advance(dt, worldMatrix(o), *effectsRandom_);
            // played keeps an effect that has not begun, and so has no particles, from counting as
            // finished. destroy only marks the object, so the walk can continue.
            if (p.destroyWhenDone && p.played && !p.alive()) destroy(o);
        });
    });
}

const Camera& Engine::camera() {
    static const Camera none;
    if (!scene_) return none;
    // Recomputed on each call, so a caller in mid-frame sees where the followed object is now.
    followCamera();
    return scene_->camera;
}

void Engine::followCamera() {
    if (!scene_ || scene_->camera.follow.empty()) return;
    GameObject* eyes = findObject(scene_->camera.follow);
    // When the followed object is not found, the camera keeps its last place and rotation.
    if (!eyes) return;
    glm::mat4 m = worldMatrix(*eyes);
    // The first three columns are the object's axes, with its scale in their lengths. An object
    // scaled by 2 has axes of length 2; they are brought back to 1 because the angle extraction
    // expects a pure rotation.
    glm::vec3 x(m[0]), y(m[1]), z(m[2]);
    m[0] = glm::vec4(glm::normalize(x), 0);
    m[1] = glm::vec4(glm::normalize(y), 0);
    m[2] = glm::vec4(glm::normalize(z), 0);
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(m, yaw, pitch, roll);
    scene_->camera.position = fromGlm(glm::vec3(m[3]));
    // The extraction yields yaw, pitch, roll in radians, while the camera stores degrees as x, y,
    // z. A pure quarter turn about Y gives a yaw of 1.571 and is stored as {0, 90, 0}.
    scene_->camera.rotation = {glm::degrees(pitch), glm::degrees(yaw), glm::degrees(roll)};
}

void Engine::collide(GameObject& self, GameObject& other) {
    if (self.destroyRequested() || other.destroyRequested() || !self.activeInHierarchy()) return;
    // Copied first, because onCollisionEnter may add components and so reallocate the object's own
    // list.
    std::vector<Component*> listeners;
    for (auto& c : self.components_)
        if (c->enabled && c->started_ && !c->destroyRequested_) listeners.push_back(c.get());
    for (auto* c : listeners) c->onCollisionEnter(other);
}

void Engine::destroy(GameObject& object) {
    // Everything under the object stops taking part in the frame at once.
    forEachObject(object, [](GameObject& o) {
        o.destroyRequested_ = true;
        for (auto& c : o.components_) c->destroyRequested_ = true;
    });
    object.destroyRequested_ = true;
    // Without this flag destroyMarked returns at once and the marks would have no effect.
    // onDestroy is not called here but in that sweep.
    destroyPending_ = true;
}

void Engine::destroy(Component& component) {
    component.destroyRequested_ = true;
    destroyPending_ = true;
}

// The mark goes on the topmost parent, because unloadScene looks at roots only: keeping
// "Canvas/Entry" keeps all of "Canvas". The object stays in the screen's list until the screen is
// unloaded.
void Engine::keepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

// The single way a component ends, whether by destroy, screen load or shutdown; destroyed_ makes a
// second call harmless. alive_ is cleared before onDestroy, so event handlers tied to the
// component already count as expired while that hook runs.
void Engine::endComponent(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    *c.alive_ = false;
    scheduler_->stopAll(&c);
    // A component that never got awake gets no onDestroy either, so the two hooks stay paired.
    if (c.awoken_) c.onDestroy();
}

// Ends the components of the whole subtree but frees nothing; the caller owns the object and
// releases it afterwards.
void Engine::destroyObjectNow(GameObject& object) {
    forEachObject(object, [&](GameObject& o) {
        for (auto& c : o.components_) endComponent(*c);
    });
}

void Engine::destroyMarked() {
    if (!destroyPending_) return;
    // Cleared before the sweep, so that a destroy called from an onDestroy sets it again for the
    // next frame.
    destroyPending_ = false;
    // Components first, then objects (children of a destroyed object go with it).
    std::function<void(std::vector<std::unique_ptr<GameObject>>&)> sweep =
        [&](std::vector<std::unique_ptr<GameObject>>& list) {
            for (auto it = list.begin(); it != list.end();) {
                GameObject& o = **it;
                if (o.destroyRequested_) {
                    destroyObjectNow(o);
                    it = list.erase(it);
                    continue;
                }
                auto& comps = o.components_;
                // Ending and erasing are separate passes: no component of this object is freed
                // while the others are still getting onDestroy.
                for (auto& c : comps)
                    if (c->destroyRequested_) endComponent(*c);
                std::erase_if(comps, [](auto& c) { return c->destroyRequested_; });
                sweep(o.children_);
                ++it;
            }
        };
    if (scene_) sweep(scene_->roots);
    sweep(persistent_);
}

void Engine::unloadScene() {
    if (!scene_) return;
    for (auto& root : scene_->roots) {
        // A kept root that is also marked for destruction is ended with the screen instead of
        // being carried over.
        if (root->persistent_ && !root->destroyRequested_) {
            persistent_.push_back(std::move(root));
            continue;
        }
        destroyObjectNow(*root);
    }
    scene_.reset();
}

void Engine::applyPendingLoad() {
    if (!pendingLoad_) return;
    std::string name = std::move(*pendingLoad_);
    // Emptied before loading: a failed load is not retried each frame, and a request made by an
    // onDestroy during the unload survives until the next one.
    pendingLoad_.reset();
    // The new screen is loaded in full before the old one is touched, so a failure can leave the
    // current screen running.
    auto loaded = screenSource_.load(name);
    if (!loaded.scene) {
        log().error(loaded.error);
        return;  // the current screen stays
    }
    unloadScene();
    controls_->clear();
    scene_ = std::move(loaded.scene);
    for (auto& root : scene_->roots) root->attach(this);
    // The hooks themselves do not run here; the new screen's components get awake and start in the
    // next frame().
    hooksPending_ = true;
}

GameObject* Engine::instantiate(const GameObject& original, GameObject* parent) {
    // Original and copy of each object, in copying order; the remapping below looks references up
    // here.
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    std::function<std::unique_ptr<GameObject>(const GameObject&)> copy =
        [&](const GameObject& from) {
            auto to = std::make_unique<GameObject>(from.name);
            to->tag = from.tag;
            to->transform = from.transform;
            to->rect = from.rect;
            to->attachments() = from.attachments();
            to->active_ = from.active_;
            if (from.widget_) to->setWidget(from.widget_->clone());
            for (auto& c : from.components_) {
                if (c->destroyRequested_) continue;
                if (auto cc = registry_.clone(*c)) {
                    cc->object_ = to.get();
                    to->components_.push_back(std::move(cc));
                } else {
                    // The copy goes on without this component, so the result may have fewer
                    // components than the original.
                    log().error("component cannot be copied: " + c->className());
                }
            }
            pairs.emplace_back(&from, to.get());
            for (auto& ch : from.children_) {
                auto child = copy(*ch);
                child->parent_ = to.get();
                to->children_.push_back(std::move(child));
            }
            return to;
        };
    auto root = copy(original);
    // A reference to an object inside the original turns into its copy; one to an outside object,
    // or null, comes back unchanged. If a copied row points at its own label, the new row points
    // at the new label, but a pointer to the surrounding canvas stays.
    ObjectMap map = [&](GameObject* o) -> GameObject* {
        for (auto& [from, to] : pairs)
            if (from == o) return to;
        return o;
    };
    // A separate pass after the whole tree exists, since a field may refer to an object that is
    // copied later than its owner.
    for (auto& [from, to] : pairs)
        for (auto& c : to->components_)
            for (auto& f : c->class_->fields)
                if (f.remap) f.remap(*c, map);
    // Taken before ownership moves to the parent or to a root list, which leaves root empty.
    GameObject* result = root.get();
    if (parent) {
        parent->addChild(std::move(root));
    } else {
        root->attach(this);
        // Without a current screen the copy joins the kept objects, and later screen loads do not
        // remove it.
        if (scene_)
            scene_->roots.push_back(std::move(root));
        else
            persistent_.push_back(std::move(root));
    }
    hooksPending_ = true;
    return result;
}

void Engine::playAudio(AudioSource& source) {
    ++source.timesPlayed;
    audio().play(source.clip, source.volume, source.loop, source.music);
}

}  // namespace zuvo
