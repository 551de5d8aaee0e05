#pragma once
// Waiting routines: C++20 coroutines that belong to a component and are resumed by the frame
// loop. A routine starts at once and runs until its first wait:
//
//     Routine Lever::pull() {
//         co_await Seconds{0.1f};      // first frame at or after 0.1 s of game time
//         co_await NextFrame{};
//         co_await EndOfFrame{};       // after the frame is drawn (screen capture happens here)
//         co_await spinReels();        // another routine, to its end
//         co_await WaitUntil{[&] { return reply.done(); }};
//     }
//
// A routine ends with its component: when the component is destroyed, its routines are
// destroyed where they wait and never resume.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/StdCompat.h"

namespace zuvo {

class Component;
class Scheduler;

struct RoutineEntry;

class Routine {
  public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine from another routine runs it to its end first.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct Wait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame, Child, Until } kind = Kind::None;
    double until = 0;             // Seconds: game time at which it ends
    std::uint64_t frame = 0;      // Seconds, NextFrame: the frame it was asked in
    std::uint64_t child = 0;      // Child: the routine waited for
    std::function<bool()> ready;  // Until
};

struct RoutineEntry {
    std::uint64_t id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    Scheduler* scheduler = nullptr;
    std::uint64_t parent = 0;
    Wait wait;
    bool done = false;
};

struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first frame (step "routines") at which the condition holds.
struct WaitUntil {
    std::function<bool()> ready;
    bool await_ready() const { return ready(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Whether game time `now` has come to `until`. Frame times and waits are single precision,
// whose rounding over a few frames is far above a nanosecond; within a thousandth of the frame
// counts as come, so that a wait of k whole frames ends on the k-th.
inline bool timeReached(double now, double until, double frameSeconds) {
    return now + std::max(frameSeconds * 1e-3, 1e-9) >= until;
}

class Scheduler {
  public:
    ~Scheduler();
    // Takes the routine, runs it to its first wait, and returns its id (0 if it already ended).
    std::uint64_t start(Component* owner, Routine routine);
    // The current frame's game time, number and length; waits asked for now count from here.
    void setClock(double now, std::uint64_t frame, double frameSeconds) {
        now_ = now;
        frame_ = frame;
        frameSeconds_ = frameSeconds;
    }
    // Resumes every routine whose time, frame, child or condition has come.
    void resumeDue();
    // Resumes the routines that wait for the end of the frame.
    void resumeEndOfFrame();
    // Destroys every routine of this component where it waits.
    void stopAll(const Component* owner);
    void stopEverything();

    [[nodiscard]] double now() const { return now_; }
    [[nodiscard]] std::uint64_t frame() const { return frame_; }
    [[nodiscard]] std::size_t count() const { return entries_.size(); }

    // Internal: used by the awaitables.
    bool startChild(RoutineEntry& parent, Routine::Handle child);

  private:
    RoutineEntry* find(std::uint64_t id);
    void resume(RoutineEntry& entry);
    void sweep();

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::uint64_t lastId_ = 0;
    double now_ = 0;
    std::uint64_t frame_ = 0;
    double frameSeconds_ = 0;
};

}  // namespace zuvo
