#pragma once
// What a control does when it is used: the handlers its screen file lists, and the listeners
// that code attaches.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Listeners.h"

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

}  // namespace zuvo
