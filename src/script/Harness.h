#pragma once
// Drives real screens without a window: load, type, click, press back, advance time in fixed
// frames, and read the store, the log and the analytics events. Scripted runs (zuvo script)
// and the end-to-end tests both use it.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ScreenFiles.h"
#include "platform/services/LocalServices.h"
#include "script/ScriptOverlays.h"

namespace zuvo {

// What a script or test names: an object, and the widget it addresses if any.
struct Target {
    GameObject* object = nullptr;
    Widget* widget = nullptr;
    std::string error;  // set when nothing was found
};

class Harness {
  public:
    // A run on the local set as it is.
    Harness(const ComponentRegistry& registry, LocalServices& local);
    // A run on the local set with some pieces swapped for real ones (the window's sound);
    // what scripts read back (the analytics record) stays the local set's.
    Harness(const ComponentRegistry& registry, LocalServices& local, Services services);

    [[nodiscard]] Engine& engine() { return engine_; }
    [[nodiscard]] PreferenceStore& store() { return engine_.store(); }
    [[nodiscard]] LocalServices& local() { return local_; }
    [[nodiscard]] LocalAnalytics& analytics() { return local_.analytics; }

    // The fixed frame time (1/60 s unless set).
    float dt = 1.0f / 60.0f;
    // How one frame runs; the window replaces it with one that also draws and pumps events.
    std::function<void(float)> runFrame;

    // Cold start: the screen at position 0.
    bool start();
    bool load(const std::string& name);
    void frames(int count);
    // Runs frames until at least `seconds` of game time have passed.
    void wait(float seconds);

    // "Canvas/Entry/OK", "Component.field" (the object or widget that field refers to, on the
    // first such component of the screen), or "Component" (the object that carries it).
    [[nodiscard]] Target resolve(const std::string& target) const;

    // User actions. Each runs one frame, in which the action is handled as a user-interface
    // event. They return an error text (empty when the action happened). Nothing reaches the
    // screen while an overlay covers it, and an action reaches only a control that a press in
    // the window reaches: one that nothing drawn over it covers.
    std::string click(const std::string& target);
    std::string type(const std::string& target, const std::string& text);
    std::string select(const std::string& target, int index);
    std::string toggle(const std::string& target, bool on);
    std::string slide(const std::string& target, float value);
    // The back key, as the window's: over a full-screen advert it works the advert's close
    // control instead, and over the share sheet it closes the sheet.
    void back();
    // The user's hands on the advert that covers the screen: its close control, or the
    // advert itself, which takes the user out of the app. Each runs one frame.
    std::string closeAdvert();
    std::string leaveAdvert();
    // The user's hands on the open share sheet: a target it offers, or (none) its close button.
    // One frame.
    std::string shareSheet(std::optional<ShareTarget> target);
    // The on-screen kit, by control name, as a finger works it; each runs one frame, and
    // reaches only a control that is shown.
    std::string hold(const std::string& control);
    std::string release(const std::string& control);
    std::string stick(const std::string& joystick, Vec2 tilt);
    std::string look(const std::string& pad, Vec2 moved);
    // Runs "Component.operation" on the first such component of the screen (no frame).
    std::string call(const std::string& operation);

    // The text a target shows, or an error.
    [[nodiscard]] std::optional<std::string> text(const std::string& target,
                                                  std::string* error = nullptr) const;
    // A value field "Component.field" as JSON, or an error.
    [[nodiscard]] std::optional<nlohmann::json> field(const std::string& name,
                                                      std::string* error = nullptr) const;
    // Every value field of the first component of a class.
    [[nodiscard]] std::optional<nlohmann::json> fields(const std::string& className) const;
    [[nodiscard]] nlohmann::json screenDump() const;

  private:
    std::string touch(const std::string& name, TouchKind kind,
                      const std::function<void(TouchControls&)>& feed);
    std::string act(const std::string& target, const std::function<std::string(Target&)>& action);

    LocalServices& local_;
    ScreenFiles screens_;
    Engine engine_;
    ScriptAdvert advert_{local_.adverts};
    ScriptShareSheet shareSheet_{local_.shareSheet};
};

}  // namespace zuvo
