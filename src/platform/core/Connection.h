#pragma once
// A listener's place in a list it joined, held by the listener itself (a member of the
// component that listens): the listener leaves the list when the handle goes, so that a
// handler never outlives its owner and nobody unsubscribes by hand. Move-only; when the list
// has gone first there is nothing left to undo.
#include <functional>
#include <utility>

namespace zuvo {

class Connection {
  public:
    Connection() = default;
    // `leave` takes the listener out of its list; it must cope with the list being gone.
    explicit Connection(std::function<void()> leave) : leave_(std::move(leave)) {}
    Connection(Connection&& other) noexcept : leave_(std::exchange(other.leave_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            leave_ = std::exchange(other.leave_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto leave = std::exchange(leave_, nullptr)) leave();
    }
    [[nodiscard]] bool connected() const { return static_cast<bool>(leave_); }

  private:
    std::function<void()> leave_;
};

}  // namespace zuvo
