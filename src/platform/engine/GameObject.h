#pragma once
// An object of a screen: name, tag, parent and children, active flag, transform (world) or
// rectangle (canvas), at most one widget, the attachments (engine/Attachments.h: animator,
// audio, click area, mesh, particles, collider, character controller), and any number of
// components.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Attachments.h"
#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class Engine;

class GameObject : public Attachments {
  public:
    explicit GameObject(std::string name) : name(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    Transform transform;
    std::optional<RectLayout> rect;  // set for objects on the canvas
    // The attachments are the members of the base (o.animator, o.collider, ...).
    [[nodiscard]] Attachments& attachments() { return *this; }
    [[nodiscard]] const Attachments& attachments() const { return *this; }

    // What leaving this object means: run once each time it stops being shown (active in the
    // hierarchy), whether it or an object above it is hidden; not when it is already hidden.
    HandlerList onHide;

    [[nodiscard]] bool activeSelf() const { return active_; }
    void setActive(bool active);
    [[nodiscard]] bool activeInHierarchy() const;

    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const {
        return children_;
    }
    [[nodiscard]] GameObject* child(std::string_view name) const;
    // Finds a descendant by a path of names ("Panel/OK").
    [[nodiscard]] GameObject* find(std::string_view path) const;
    GameObject& addChild(std::unique_ptr<GameObject> child);
    // Moves this object to the end of its parent's children, so that it draws over its
    // siblings. For handlers and routines: inside an update a sibling may be passed over.
    void setAsLastSibling();
    // "Canvas/Entry/OK": the names from the screen root down to this object.
    [[nodiscard]] std::string path() const;

    [[nodiscard]] Widget* widget() const { return widget_.get(); }
    template <class W>
    [[nodiscard]] W* widgetAs() const {
        return widget_ && widget_->kind() == W::Kind ? static_cast<W*>(widget_.get()) : nullptr;
    }
    void setWidget(std::unique_ptr<Widget> widget);

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }
    Component& addComponent(std::unique_ptr<Component> component);
    template <class C>
    [[nodiscard]] C* getComponent() const {
        for (auto& c : components_)
            if (auto* p = dynamic_cast<C*>(c.get()); p && !c->destroyRequested_) return p;
        return nullptr;
    }
    [[nodiscard]] Component* getComponent(std::string_view className) const;
    template <class C>
    [[nodiscard]] C* getComponentInChildren() const {
        if (auto* c = getComponent<C>()) return c;
        for (auto& ch : children_)
            if (auto* c = ch->getComponentInChildren<C>()) return c;
        return nullptr;
    }

    // Calls the operation of that name on every component of this object that has one.
    // Returns false when none has it.
    bool sendMessage(std::string_view operation);

    [[nodiscard]] Engine& engine() const { return *engine_; }
    [[nodiscard]] bool hasEngine() const { return engine_ != nullptr; }
    // Kept across screen loads (the process-wide instances).
    [[nodiscard]] bool persistent() const { return persistent_; }
    [[nodiscard]] bool destroyRequested() const { return destroyRequested_; }

  private:
    friend class Engine;
    friend class SceneLoader;
    void attach(Engine* engine);
    bool active_ = true;
    bool persistent_ = false;
    bool destroyRequested_ = false;
    bool audioStarted_ = false;  // a play-on-awake sound has been started
    GameObject* parent_ = nullptr;
    Engine* engine_ = nullptr;
    std::unique_ptr<Widget> widget_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Depth-first, parent before children: the screen order used for updates and drawing.
template <class F>
void forEachObject(GameObject& root, F&& f) {
    f(root);
    for (std::size_t i = 0; i < root.children().size(); ++i) forEachObject(*root.children()[i], f);
}

}  // namespace zuvo
