#pragma once
// The on-screen kit of a game driven from the window: a press on a kit button holds it, a drag
// of a joystick tilts it, a drag on the touch pad looks around. On a desktop the keyboard and
// mouse drive the same controls by the keys the screen file binds to them (`keys` of a `touch`
// widget); a click on the touch pad captures the pointer, so that moving the mouse looks around
// and the left button holds the button bound to "mouse", until Escape lets it go.
// A pad in the kit's swipe-in mode is also moved by a drag that started on a button.
// Only controls that the screen shows are driven.
#include <string>

#include "platform/layout/SceneLayout.h"

typedef union SDL_Event SDL_Event;

namespace zuvo {

class TouchInput {
  public:
    explicit TouchInput(Engine& engine) : engine_(engine) {}
    ~TouchInput();

    // The screen as it is now. A captured pointer is let go when its pad is gone or something
    // that takes the pointer (a panel) now lies over the point where the pad was clicked.
    void sync(const SceneLayout& layout);
    // Lets a captured pointer go, for what draws over the screens and wants the pointer.
    void letGo() { capture(false); }
    // A pointer event at a canvas point; true when the kit took it. A mouse (not a finger)
    // pressing the touch pad captures the pointer.
    bool press(Vec2 canvas, bool mouse);
    bool move(Vec2 canvas, Vec2 moved);
    bool release(Vec2 canvas);
    // Keys and the captured mouse; true when taken. `scale`: window units per canvas unit.
    bool handle(const SDL_Event& e, float scale);
    [[nodiscard]] bool captured() const { return captured_; }

  private:
    [[nodiscard]] const Placed* shown(TouchKind kind, const std::string& name = {}) const;
    // The first control shown of a kind that binds `key`, and where in its keys the key is.
    [[nodiscard]] const TouchControl* boundTo(TouchKind kind, const std::string& key,
                                              std::size_t* at = nullptr) const;
    void tilt(const Placed& stick, Vec2 canvas);
    void capture(bool on);
    void keyAxis(const std::string& stick);

    Engine& engine_;
    SceneLayout layout_;
    std::string holding_;  // the kit button under a pressed pointer
    std::string stick_;    // the joystick being dragged
    std::string pad_;      // the touch pad being dragged, or captured
    Vec2 capturedAt_{};    // where the captured pad was clicked (the pointer stays there)
    bool captured_ = false;
    std::string mouseHeld_;  // the button the captured mouse's left button holds
    bool keys_[4] = {};  // forward, back, left, right
};

}  // namespace zuvo
