#pragma once
// The base of every screen component. Hooks are optional and take no arguments; the frame loop
// (Engine.h) documents when each runs.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"

namespace zuvo {

class Engine;
class GameObject;
class PreferenceStore;
class Random;
class Analytics;
struct ComponentClass;
// Declared here so that a component's header can name its describe() without pulling in the
// registry (and the JSON library behind it); the .cpp that defines describe() includes it.
template <class T>
class ClassBuilder;

class Component {
  public:
    Component() = default;
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    virtual void onFocus(bool /*hasFocus*/) {}
    virtual void onPause(bool /*paused*/) {}
    // Pointer events on this object's click area (or button).
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onPointerClick() {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    // This object's collider came into contact with another's (once per contact).
    virtual void onCollisionEnter(GameObject& /*other*/) {}

    bool enabled = true;

    [[nodiscard]] GameObject& gameObject() const { return *object_; }
    [[nodiscard]] Engine& engine() const;
    [[nodiscard]] const ComponentClass* componentClass() const { return class_; }
    [[nodiscard]] const std::string& className() const;
    // True for the frames in which the loop runs this component's update.
    [[nodiscard]] bool isActiveAndEnabled() const;
    [[nodiscard]] bool destroyed() const { return destroyed_; }
    // Lets event sources drop handlers of components that are gone.
    [[nodiscard]] std::weak_ptr<const bool> lifetime() const { return alive_; }

    // Shortcuts to the engine that nearly every component needs.
    [[nodiscard]] PreferenceStore& prefs() const;
    [[nodiscard]] float deltaTime() const;
    [[nodiscard]] Random& random() const;
    [[nodiscard]] Analytics& analytics() const;
    std::uint64_t startRoutine(Routine routine);

  private:
    friend class Engine;
    friend class GameObject;
    friend class ComponentRegistry;
    GameObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyRequested_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zuvo
