/*
 * Keeps the started coroutines and resumes each when what it waits for has come. An awaitable
 * writes a Wait into the entry of the coroutine that suspends, and resumeDue and resumeEndOfFrame
 * read it later to choose whom to resume. The scheduler owns the coroutine frames from start or
 * startChild on. Finished entries stay in the list until sweep, so a routine may start others
 * while it runs without moving or freeing the entry in use.
 */
#include "platform/engine/Routine.h"

#include <exception>

#include "platform/core/Log.h"

namespace zuvo {

void Routine::promise_type::unhandled_exception() {
    // No exception leaves the frame loop: the routine ends and the failure is logged.
    try {
        // Rethrows the exception in flight, so that the handlers below can tell its type.
        throw;
    } catch (const std::exception& e) {
        log().error(std::string("routine failed: ") + e.what());
    } catch (...) {
        log().error("routine failed");
    }
}

bool Routine::await_suspend(Handle parent) {
    RoutineEntry* entry = parent.promise().entry;
    // release() passes the frame to the scheduler; otherwise this Routine's destructor would
    // destroy it as well. A false result lets the parent continue without suspending.
    return entry->scheduler->startChild(*entry, release());
}

void Seconds::await_suspend(Routine::Handle h) const {
    auto* e = h.promise().entry;
    e->wait = Wait{};
    e->wait.kind = Wait::Kind::Seconds;
    e->wait.until = e->scheduler->now() + seconds;
    e->wait.frame = e->scheduler->frame();
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto* e = h.promise().entry;
    e->wait = Wait{};
    e->wait.kind = Wait::Kind::NextFrame;
    e->wait.frame = e->scheduler->frame();
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    auto* e = h.promise().entry;
    e->wait = Wait{};
    e->wait.kind = Wait::Kind::EndOfFrame;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto* e = h.promise().entry;
    e->wait = Wait{};
    e->wait.kind = Wait::Kind::Until;
    e->wait.ready = std::move(ready);
}

Scheduler::~Scheduler() {
    stopEverything();
}

RoutineEntry* Scheduler::find(std::uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

std::uint64_t Scheduler::start(Component* owner, Routine routine) {
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++lastId_;
    entry->handle = routine.release();
    entry->owner = owner;
    entry->scheduler = this;
    // Set before the first resume, because the awaitables find their entry through the promise.
    entry->handle.promise().entry = entry.get();
    RoutineEntry& ref = *entry;
    entries_.push_back(std::move(entry));
    resume(ref);
    // Ids start at 1, so 0 can mean that nothing is left to wait for.
    return ref.done ? 0 : ref.id;
}

bool Scheduler::startChild(RoutineEntry& parent, Routine::Handle child) {
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++lastId_;
    entry->handle = child;
    // The child shares its parent's owner, so stopAll destroys both together.
    entry->owner = parent.owner;
    entry->scheduler = this;
    entry->parent = parent.id;
    child.promise().entry = entry.get();
    std::uint64_t childId = entry->id;
    parent.wait = Wait{};
    parent.wait.kind = Wait::Kind::Child;
    parent.wait.child = childId;
    RoutineEntry& ref = *entry;
    entries_.push_back(std::move(entry));
    // The child runs now; it must not hand back to the parent from inside this call, because
    // the parent has not suspended yet.
    std::uint64_t parentId = ref.parent;
    ref.parent = 0;
    resume(ref);
    if (ref.done) {
        parent.wait = Wait{};
        return false;  // no wait: the parent goes straight on
    }
    ref.parent = parentId;
    return true;
}

void Scheduler::resume(RoutineEntry& entry) {
    // Cleared before the coroutine runs, since its body writes the next wait during resume();
    // clearing afterwards would erase that wait.
    entry.wait = Wait{};
    entry.handle.resume();
    if (!entry.handle.done()) return;
    entry.done = true;
    if (entry.parent == 0) return;
    // A parent that waits for this routine goes on in the same frame.
    if (auto* parent = find(entry.parent); parent && !parent->done &&
                                           parent->wait.kind == Wait::Kind::Child &&
                                           parent->wait.child == entry.id)
        resume(*parent);
}

void Scheduler::resumeDue() {
    const double now = now_;
    const std::uint64_t frame = frame_;
    // Works from a copy of the ids, because resumed routines may add entries and reallocate the
    // list. Routines started during this pass are not visited until the next one.
    std::vector<std::uint64_t> ids;
    ids.reserve(entries_.size());
    for (auto& e : entries_) ids.push_back(e->id);
    for (auto id : ids) {
        RoutineEntry* e = find(id);
        if (!e || e->done) continue;
        bool due = false;
        switch (e->wait.kind) {
            // Even a wait of no time lasts until a later frame.
            case Wait::Kind::Seconds:
                // With frames of 0.02 s the tolerance is 0.00002 s: a wait until 2.1 ends at
                // 2.09999, which rounding alone kept short of it.
                due = frame > e->wait.frame && timeReached(now, e->wait.until, frameSeconds_);
                break;
            case Wait::Kind::NextFrame:
                due = frame > e->wait.frame;
                break;
            case Wait::Kind::Until:
                due = e->wait.ready && e->wait.ready();
                break;
            case Wait::Kind::None:
                due = true;
                break;
            case Wait::Kind::EndOfFrame:
            case Wait::Kind::Child:
                break;
        }
        if (due) resume(*e);
    }
    sweep();
}

void Scheduler::resumeEndOfFrame() {
    std::vector<std::uint64_t> ids;
    for (auto& e : entries_)
        if (!e->done && e->wait.kind == Wait::Kind::EndOfFrame) ids.push_back(e->id);
    // A routine that asks for the end of the frame again during this loop is not in the copied ids
    // twice, so it waits for the next call.
    for (auto id : ids)
        if (auto* e = find(id); e && !e->done && e->wait.kind == Wait::Kind::EndOfFrame) resume(*e);
    sweep();
}

void Scheduler::sweep() {
    std::erase_if(entries_, [](auto& e) {
        if (!e->done) return false;
        // The final suspend keeps a finished frame alive, so that done() can be asked; it has to
        // be destroyed by hand here.
        e->handle.destroy();
        return true;
    });
}

void Scheduler::stopAll(const Component* owner) {
    std::erase_if(entries_, [owner](auto& e) {
        if (e->owner != owner) return false;
        e->handle.destroy();
        return true;
    });
}

void Scheduler::stopEverything() {
    for (auto& e : entries_) e->handle.destroy();
    entries_.clear();
}

}  // namespace zuvo
