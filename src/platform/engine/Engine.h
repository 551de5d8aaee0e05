#pragma once
// The frame loop. One frame, always in this order (first the frame's time is given to the
// services that keep time, the adverts, which post whatever fell due by then, and a headless
// run waits for the web requests in flight, whose completions are posted):
//   1. creation hooks (awake) of components that are new or whose object was shown for the
//      first time; on a screen load every creation hook of the screen runs before any start;
//   2. start hooks of components that have not started;
//   3. platform events posted since the last frame (from any thread: service callbacks,
//      finished web requests, focus changes);
//   4. user-interface events: clicks, typing, dropdown / toggle / slider changes, and the
//      move start / stop handlers of on-screen joysticks (the touch controls fed since the
//      last frame are the frame's state from its beginning);
//   5. update of every enabled component on an object active in the hierarchy, screen order;
//   6. routines whose wait is over resume;
//   7. physics (physics/Physics.h): characters that did not rise fall, colliders take their
//      objects' places, and objects whose colliders came into contact hear onCollisionEnter;
//   8. lateUpdate; then image fades, animators and particle effects advance by the frame time,
//      the camera takes the place of the object it follows; components of objects shown
//      during the frame get their creation and start hooks (as in 1 and 2);
//   9. the frame is drawn (window builds only);
//  10. routines waiting for the end of the frame resume (screen capture happens here);
//  11. objects and components marked for destruction are destroyed; a requested screen load
//      takes effect (the old screen's components get onDestroy and lose their routines).
//
// Kept light for the many files that include it: what the engine holds is declared here and
// included by Engine.cpp (and by whoever uses it: physics/Physics.h for physics(), ...).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Services.h"

namespace zuvo {

struct AudioSource;
struct Camera;
class Component;
class ComponentRegistry;
class GameObject;
class Overlays;
class Physics;
class Random;
class Scheduler;
class ScreenSource;
class TouchControls;
struct ResultCard;
struct Scene;

class Engine {
  public:
    Engine(const ComponentRegistry& registry, Services services, const ScreenSource& screens);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- screens ---------------------------------------------------------------------------
    // Position 0 is the start screen, position 1 the main menu; the rest load by name.
    void setScreenList(std::vector<std::string> names) { screens_ = std::move(names); }
    [[nodiscard]] const std::vector<std::string>& screenList() const { return screens_; }
    // Asks for a screen; it replaces the current one at the end of the frame. A screen that
    // does not exist logs an error and changes nothing (returns false).
    bool loadScreen(const std::string& name);
    bool loadScreen(int position);
    // Replaces the current screen right now; for use between frames (start-up, scripts).
    bool loadScreenNow(const std::string& name);
    // A cold start: the screen at position 0, right now.
    bool loadStartScreen();
    [[nodiscard]] const std::string& activeScreenName() const;
    [[nodiscard]] Scene* scene() const { return scene_.get(); }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& persistentObjects() const {
        return persistent_;
    }

    // --- the frame -------------------------------------------------------------------------
    void frame(float dt);
    // Step 9; the window sets it.
    std::function<void()> draw;
    // From step 10: saves the frame just drawn, whole, as a PNG named `name` in the app's data
    // folder, and returns its path (empty, with `why`, when it cannot). The window sets it.
    std::function<std::string(const std::string& name, std::string& why)> saveScreen;
    // The same for a result card, drawn with the screens' fonts and pictures off the screen.
    std::function<std::string(const ResultCard& card, const std::string& name, std::string& why)>
        saveCard;

    // Thread-safe: handled in step 3 of the next frame.
    void post(std::function<void()> event);
    // Handled in step 4 of the next frame.
    void postUi(std::function<void()> event);
    // The device back key, seen by components during the next frame.
    void pressBack() { backQueued_ = true; }
    [[nodiscard]] bool backPressed() const { return backThisFrame_; }
    // The app losing or regaining focus / being minimised: reaches every component's hooks.
    void setFocus(bool hasFocus);
    void setPaused(bool paused);

    void quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] float deltaTime() const { return dt_; }
    [[nodiscard]] std::uint64_t frameCount() const { return frame_; }
    [[nodiscard]] Random& random() { return *random_; }
    // For what only looks random (particles), so that effects never change a seeded game.
    [[nodiscard]] Random& effectsRandom() { return *effectsRandom_; }

    // --- the world -------------------------------------------------------------------------
    [[nodiscard]] Physics& physics() { return *physics_; }
    // The screen's camera, at the place of the object it follows as that object is now.
    [[nodiscard]] const Camera& camera();
    [[nodiscard]] TouchControls& controls() { return *controls_; }
    // What lies over the screens and takes the pointer and the back key before them.
    [[nodiscard]] Overlays& overlays() { return *overlays_; }

    // --- objects ---------------------------------------------------------------------------
    // Copies an object with its children, widgets and components (references inside the copy
    // point at the copies); the copy's components get their hooks at the next frame.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Marks for destruction at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Keeps a root object (and everything under it) across screen loads.
    void keepAcrossLoads(GameObject& object);
    // The first component of this class in the current screen (then in the kept objects).
    [[nodiscard]] Component* findComponent(std::string_view className) const;
    template <class C>
    [[nodiscard]] C* findComponent() const {
        C* found = nullptr;
        firstComponent([&](Component& c) { return (found = dynamic_cast<C*>(&c)) != nullptr; });
        return found;
    }
    // An object by path from the screen root ("Canvas/Entry/OK").
    [[nodiscard]] GameObject* findObject(std::string_view path) const;
    void forEachRoot(const std::function<void(GameObject&)>& f) const;

    // --- services --------------------------------------------------------------------------
    [[nodiscard]] PreferenceStore& store() const { return *services_.store; }
    [[nodiscard]] Analytics& analytics() const { return *services_.analytics; }
    [[nodiscard]] AudioOutput& audio() const { return *services_.audio; }
    [[nodiscard]] UrlOpener& urls() const { return *services_.urls; }
    [[nodiscard]] const Resources& resources() const { return *services_.resources; }
    [[nodiscard]] const Settings& settings() const { return *services_.settings; }
    [[nodiscard]] Adverts& adverts() const { return *services_.adverts; }
    [[nodiscard]] Gallery& gallery() const { return *services_.gallery; }
    [[nodiscard]] PushService& push() const { return *services_.push; }
    [[nodiscard]] WebClient& web() const { return *services_.web; }
    [[nodiscard]] const Reachability& reachability() const { return *services_.reachability; }
    [[nodiscard]] ShareSheet& shareSheet() const { return *services_.shareSheet; }
    [[nodiscard]] const ComponentRegistry& registry() const { return registry_; }
    [[nodiscard]] Scheduler& routines() { return *scheduler_; }

    // Internal: objects tell the engine that hooks may be due.
    void hooksPending() { hooksPending_ = true; }
    void playAudio(AudioSource& source);

  private:
    // The first component, in screen order (then the kept objects), that `matches`; not one
    // that is being destroyed.
    Component* firstComponent(const std::function<bool(Component&)>& matches) const;
    // Tells the components of `self` that its collider touched `other` (the physics step).
    void collide(GameObject& self, GameObject& other);
    void runCreationHooks();
    void runStartHooks();
    void drainPlatformEvents();
    void drainUiEvents();
    void runJoystickHandlers(const std::vector<std::pair<std::string, bool>>& moves);
    void advanceAttachments(float dt);
    void followCamera();
    void destroyMarked();
    void applyPendingLoad();
    void unloadScene();
    void destroyObjectNow(GameObject& object);
    void endComponent(Component& component);
    std::vector<Component*> runnableComponents() const;

    const ComponentRegistry& registry_;
    Services services_;
    const ScreenSource& screenSource_;
    std::vector<std::string> screens_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<GameObject>> persistent_;
    std::optional<std::string> pendingLoad_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Random> effectsRandom_;
    std::unique_ptr<TouchControls> controls_;
    std::unique_ptr<Overlays> overlays_;
    std::unique_ptr<Physics> physics_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> uiEvents_;
    bool hooksPending_ = false;
    bool destroyPending_ = false;
    bool backQueued_ = false;
    bool backThisFrame_ = false;
    bool quitRequested_ = false;
    double time_ = 0;
    float dt_ = 0;
    std::uint64_t frame_ = 0;
    std::string empty_;
};

}  // namespace zuvo
