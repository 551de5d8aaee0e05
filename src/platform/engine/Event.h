#pragma once
// A class-wide event without arguments, such as a slot machine's pull that every reel hears.
// Handlers are an object and one of its methods; unsubscribing removes an equal handler.
// Raising an event without subscribers does nothing, and a handler whose component is gone
// is skipped and dropped, so that a screen load never leaves a dangling handler behind.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace zuvo {

class Event {
  public:
    template <class T>
    void subscribe(T* object, void (T::*method)()) {
        Handler h;
        h.object = object;
        static_assert(sizeof(method) <= sizeof(h.key), "method pointer too large");
        std::memcpy(h.key, &method, sizeof(method));
        h.call = [object, method] { (object->*method)(); };
        if constexpr (std::is_base_of_v<Component, T>) {
            h.lifetime = object->lifetime();
            h.tracked = true;
        }
        handlers_.push_back(std::move(h));
    }

    template <class T>
    void unsubscribe(T* object, void (T::*method)()) {
        char key[sizeof(Handler::key)] = {};
        std::memcpy(key, &method, sizeof(method));
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) {
            return h.object == object && std::memcmp(h.key, key, sizeof(key)) == 0;
        });
        if (it != handlers_.end()) handlers_.erase(it);
    }

    void raise() {
        std::erase_if(handlers_, [](const Handler& h) { return h.expired(); });
        auto copy = handlers_;  // a handler may subscribe or unsubscribe
        for (auto& h : copy)
            if (!h.expired()) h.call();
    }

    [[nodiscard]] std::size_t size() const { return handlers_.size(); }
    void clear() { handlers_.clear(); }

  private:
    struct Handler {
        const void* object = nullptr;
        char key[2 * sizeof(void*)] = {};
        std::function<void()> call;
        std::weak_ptr<const bool> lifetime;
        bool tracked = false;
        bool expired() const {
            if (!tracked) return false;
            auto alive = lifetime.lock();
            return !alive || !*alive;
        }
    };
    std::vector<Handler> handlers_;
};

}  // namespace zuvo
