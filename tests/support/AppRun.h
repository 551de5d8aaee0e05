#pragma once
// A headless run of the app's real screens: the app's registry, local services over a resource
// folder (the source tree unless a test builds its own) and a fixed seed. Every verb either
// happens or fails the test at the caller's line with the harness's reason, and stops it; a
// test that wants to see a refusal asks `harness()` itself, which returns the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Components.h"
#include "app/ProcessState.h"
#include "names/Screens.h"
#include "names/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "script/Harness.h"
#include "shell/Connectivity.h"

namespace zuvo::testing {

using Where = std::source_location;

// Thrown after a failed step has been reported, so that the test does not go on without it.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class AppRun {
  public:
    // `settings`, a JSON object, lays over the folder's settings as a user's settings file does.
    explicit AppRun(const std::string& folder = ZUVO_SOURCE_DIR, const std::string& settings = {})
        : services_(folder) {
        if (!settings.empty()) services_.settings.overlay(settings, "test settings");
        resetProcessState();
        registerComponents(registry_);
        harness_ = std::make_unique<Harness>(registry_, services_);
        seed(1);
    }
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    // Reports a step that could not happen at the caller's line and stops the test.
    [[noreturn]] static void fail(const std::string& step, const std::string& reason, Where where) {
        const std::string message = step + ": " + reason;
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << message;
        throw StepFailed("the test stopped at a failed step (" + message + ")");
    }

    void seed(std::uint64_t value) {
        engine().random().seed(value);
        services_.adverts.seed(value);
    }

    // --- screens and time ------------------------------------------------------------------
    // The cold start: the screen at position 0, before its first frame.
    void start(Where where = Where::current()) {
        if (!harness_->start()) fail("start", "the start screen cannot be loaded", where);
    }
    // Replaces the screen now, before its first frame.
    void load(const std::string& screen, Where where = Where::current()) {
        if (!harness_->load(screen)) fail("load " + screen, "cannot be loaded", where);
    }
    // Loads a screen and runs its first frame (creation, start and the first update).
    void open(const std::string& screen, Where where = Where::current()) {
        load(screen, where);
        frames(1);
    }
    // The main menu as a returning user sees it after its first frame: one whose daily
    // check-in is done (the time services are not reached here unless a test points them at
    // its own server, so no later day comes).
    void openMenu(Where where = Where::current()) {
        store().set(pref::ilkk, 1);
        if (store().get(pref::PlayDateOld).empty()) store().set(pref::PlayDateOld, "2026-12-24");
        open(screens::kMainMenu, where);
    }
    void frames(int count) { harness_->frames(count); }
    void wait(float seconds) { harness_->wait(seconds); }
    // Takes the network away and waits past the connectivity watcher's next check, which
    // shows its panel over the screen.
    void loseConnection() {
        services().reachability.set = Reach::None;
        wait(InternetConnection::kCheckSeconds + 0.1f);
    }

    // --- user actions (each runs one frame) ------------------------------------------------
    void click(const std::string& target, Where where = Where::current()) {
        check("click " + target, harness_->click(target), where);
    }
    void type(const std::string& target, const std::string& text, Where where = Where::current()) {
        check("type " + target, harness_->type(target, text), where);
    }
    void select(const std::string& target, int index, Where where = Where::current()) {
        check("select " + target, harness_->select(target, index), where);
    }
    void toggle(const std::string& target, bool on, Where where = Where::current()) {
        check("toggle " + target, harness_->toggle(target, on), where);
    }
    void slide(const std::string& target, float value, Where where = Where::current()) {
        check("slide " + target, harness_->slide(target, value), where);
    }
    void back() { harness_->back(); }
    // The close control of the advert that covers the screen; the advert itself (leaving).
    void closeAdvert(Where where = Where::current()) {
        check("close the advert", harness_->closeAdvert(), where);
    }
    void leaveAdvert(Where where = Where::current()) {
        check("leave through the advert", harness_->leaveAdvert(), where);
    }
    // Runs "Component.operation" on the first such component of the screen (no frame).
    void call(const std::string& operation, Where where = Where::current()) {
        check("call " + operation, harness_->call(operation), where);
    }

    // --- what the screen shows -------------------------------------------------------------
    [[nodiscard]] std::string screen() const { return harness_->engine().activeScreenName(); }
    [[nodiscard]] GameObject& object(const std::string& target, Where where = Where::current()) {
        Target t = harness_->resolve(target);
        if (!t.object) fail(target, t.error, where);
        return *t.object;
    }
    // Shown: active in the hierarchy.
    [[nodiscard]] bool shown(const std::string& target, Where where = Where::current()) {
        return object(target, where).activeInHierarchy();
    }
    [[nodiscard]] std::string text(const std::string& target, Where where = Where::current()) {
        std::string error;
        auto t = harness_->text(target, &error);
        if (!t) fail("text of " + target, error, where);
        return *t;
    }
    template <class C>
    [[nodiscard]] C& component(Where where = Where::current()) {
        C* c = engine().findComponent<C>();
        if (!c) fail("component", "no such component in the screen", where);
        return *c;
    }

    // --- what the run stored, logged and sent ----------------------------------------------
    [[nodiscard]] PreferenceStore& store() { return services_.store; }
    // Lines logged since the run began.
    [[nodiscard]] bool logged(const std::string& line, LogLevel level) const {
        return timesLogged(line, level) > 0;
    }
    [[nodiscard]] std::ptrdiff_t timesLogged(const std::string& line,
                                             LogLevel level = LogLevel::Info) const {
        const auto& lines = log().lines();
        const std::size_t first = log().dropped();
        const std::size_t from = std::clamp(logStart_, first, first + lines.size()) - first;
        return std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                             [&](const LogLine& l) { return l.text == line && l.level == level; });
    }
    [[nodiscard]] const std::vector<DesignEvent>& events() const {
        return services_.analytics.sent();
    }
    [[nodiscard]] std::optional<DesignEvent> lastEvent(const std::string& name) const {
        const auto& sent = events();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->name == name) return *it;
        return std::nullopt;
    }

    [[nodiscard]] Engine& engine() { return harness_->engine(); }
    [[nodiscard]] Harness& harness() { return *harness_; }
    [[nodiscard]] LocalServices& services() { return services_; }
    [[nodiscard]] const LocalServices& services() const { return services_; }

  private:
    static void check(const std::string& step, const std::string& error, Where where) {
        if (!error.empty()) fail(step, error, where);
    }

    // A line number of the whole run; first, so that what the services log at start counts.
    std::size_t logStart_ = log().dropped() + log().lines().size();
    ComponentRegistry registry_;
    LocalServices services_;
    std::unique_ptr<Harness> harness_;
};

}  // namespace zuvo::testing
