#pragma once
// What a control does when it is used: the handlers its screen file lists, and the listeners
// that code attaches.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Connection.h"

namespace zuvo {

// One entry of a control's handler list, bound when the screen loads: "Component.operation"
// of some object, or showing / hiding an object.
struct Handler {
    std::string description;
    std::function<void()> run;
};

using HandlerList = std::vector<Handler>;

inline void runAll(const HandlerList& handlers) {
    // A handler may load a screen or change the list's owner; iterate over a copy.
    auto copy = handlers;
    for (auto& h : copy)
        if (h.run) h.run();
}

// Listeners that code attaches to a control (with the new value). Each stays as long as the
// Connection it was given, which its owner keeps as a member.
template <class T>
class Listeners {
  public:
    Listeners() = default;
    // A copied control (an instantiated object) starts without listeners: whoever listens to
    // the copy connects to it.
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }

    [[nodiscard]] Connection connect(std::function<void(T)> fn) {
        int id = ++state_->lastId;
        state_->items.emplace_back(id, std::move(fn));
        return Connection([state = std::weak_ptr<State>(state_), id] {
            if (auto s = state.lock())
                std::erase_if(s->items, [id](auto& item) { return item.first == id; });
        });
    }
    void notify(T value) const {
        auto copy = state_->items;  // a listener may connect or disconnect
        for (auto& [id, fn] : copy) fn(value);
    }
    [[nodiscard]] bool empty() const { return state_->items.empty(); }

  private:
    // Shared with the connections (weakly), so that a control destroyed before its listeners
    // leaves them nothing to undo.
    struct State {
        std::vector<std::pair<int, std::function<void(T)>>> items;
        int lastId = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace zuvo
