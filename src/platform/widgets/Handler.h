#pragma once
#include <functional>
#include <string>
#include <vector>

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

// Listeners that code attaches to a control (with the new value), removable by id.
template <class T>
class Listeners {
  public:
    int add(std::function<void(T)> fn) {
        items_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(items_, [id](auto& item) { return item.first == id; });
    }
    void notify(T value) const {
        auto copy = items_;
        for (auto& [id, fn] : copy) fn(value);
    }
    [[nodiscard]] bool empty() const { return items_.empty(); }

  private:
    std::vector<std::pair<int, std::function<void(T)>>> items_;
    int lastId_ = 0;
};

}  // namespace zuvo
