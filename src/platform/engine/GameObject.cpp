/*
 * Keeps the tree of screen objects: parents own their children, the active flag decides what is
 * shown, and names lead from one object to another. An object is shown when its own flag and those
 * of all its ancestors are set. Objects and components marked for destruction can still sit in the
 * lists, so lookups by name skip them.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace zuvo {

namespace {

// The objects that were shown under `o` (itself included) when it was hidden: those whose
// own flag is still set, above all of which only `o` changed.
void collectLeft(GameObject& o, std::vector<GameObject*>& left) {
    // Stopping here also leaves out everything below the object.
    if (o.destroyRequested()) return;
    if (!o.onHide.empty()) left.push_back(&o);
    for (auto& c : o.children())
        if (c->activeSelf()) collectLeft(*c, left);
}

}  // namespace

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    // Read before the flag changes, because activeInHierarchy() looks at active_ itself. Hiding a
    // child of an already hidden panel gives false here, so no onHide runs.
    bool leaves = !active && activeInHierarchy();
    active_ = active;
    // Components of an object shown for the first time get their creation and start hooks.
    if (active && engine_) engine_->hooksPending();
    if (!leaves) return;
    // Collected first: a hide list may show, hide or move other objects.
    std::vector<GameObject*> left;
    collectLeft(*this, left);
    for (GameObject* o : left) runAll(o->onHide);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

GameObject* GameObject::child(std::string_view childName) const {
    for (auto& c : children_)
        if (c->name == childName && !c->destroyRequested_) return c.get();
    return nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    // For "Panel/OK" the first round asks for "Panel" and leaves "OK"; the second finds no slash
    // and leaves nothing. An empty path returns this object.
    while (!path.empty()) {
        auto slash = path.find('/');
        at = at->child(path.substr(0, slash));
        if (!at) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    // Hands the engine to the child's whole subtree, which may have been built before it was
    // added.
    if (engine_) child->attach(engine_);
    children_.push_back(std::move(child));
    return *children_.back();
}

void GameObject::setAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::unique_ptr<GameObject>& o) { return o.get() == this; });
    // The others keep their order: moving A in A, B, C gives B, C, A.
    std::rotate(it, it + 1, siblings.end());
}

std::string GameObject::path() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

void GameObject::setWidget(std::unique_ptr<Widget> widget) {
    widget_ = std::move(widget);
    if (widget_) widget_->owner = this;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
    if (engine_) engine_->hooksPending();
    return *components_.back();
}

Component* GameObject::getComponent(std::string_view className) const {
    for (auto& c : components_)
        if (!c->destroyRequested_ && c->className() == className) return c.get();
    return nullptr;
}

bool GameObject::sendMessage(std::string_view operation) {
    bool any = false;
    // Indexed with the size read anew, since an operation may add a component and so move the
    // vector's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested_ || !c->class_) continue;
        if (auto* op = c->class_->operation(operation)) {
            (*op)(*c);
            any = true;
        }
    }
    return any;
}

void GameObject::attach(Engine* engine) {
    engine_ = engine;
    for (auto& c : children_) c->attach(engine);
}

}  // namespace zuvo
