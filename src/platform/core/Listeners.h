#pragma once
// Listeners that code attaches to what something tells (a control's new value, the rewarded
// video's events). Each stays as long as the Connection it was given, which its owner keeps as
// a member, so that a listener never outlives its owner and nobody removes one by hand.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Connection.h"

namespace zuvo {

template <class... Args>
class Listeners {
  public:
    Listeners() = default;
    // A copy (an instantiated control) starts without listeners: whoever listens to the copy
    // connects to it.
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }

    [[nodiscard]] Connection connect(std::function<void(Args...)> fn) {
        int id = ++state_->lastId;
        state_->items.emplace_back(id, std::move(fn));
        return Connection([state = std::weak_ptr<State>(state_), id] {
            if (auto s = state.lock())
                std::erase_if(s->items, [id](auto& item) { return item.first == id; });
        });
    }
    // Every listener connected when it starts hears it, unless one heard before it disconnects
    // it; one that connects meanwhile hears the next.
    void notify(Args... args) const {
        auto copy = state_->items;
        for (auto& [id, fn] : copy)
            if (connected(id)) fn(args...);
    }
    [[nodiscard]] bool empty() const { return state_->items.empty(); }
    [[nodiscard]] std::size_t size() const { return state_->items.size(); }

  private:
    [[nodiscard]] bool connected(int id) const {
        return std::any_of(state_->items.begin(), state_->items.end(),
                           [id](const auto& item) { return item.first == id; });
    }
    // Shared with the connections (weakly), so that a teller gone before its listeners leaves
    // them nothing to undo.
    struct State {
        std::vector<std::pair<int, std::function<void(Args...)>>> items;
        int lastId = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace zuvo
