#pragma once
// The on-screen kit of a game driven from the window: a press on a kit button holds it, a drag
// of a joystick tilts it, a drag on the touch pad looks around. On a desktop the keyboard and
// mouse drive the same controls by the keys the screen file binds to them (`keys` of a `touch`
// widget). A mouse button held on the touch pad holds the pointer while it is down: moving the
// mouse looks around (with no window edge in the way), and the left button also holds the
// button bound to "mouse" (fire while aiming), the right one only looks. Let go, the pointer
// is free again, so the next click lands on whatever control it is over.
// A pad in the kit's swipe-in mode is also moved by a drag that started on a button.
// Each finger works a control of its own, so a thumb on the stick, one on the pad and one on
// Fire play together. Only controls that the screen shows are driven.
#include <cstdint>
#include <map>
#include <string>

#include "platform/layout/SceneLayout.h"

typedef union SDL_Event SDL_Event;

namespace zuvo {

class TouchInput {
  public:
    explicit TouchInput(Engine& engine) : engine_(engine) {}
    ~TouchInput();

    // The screen as it is now. A held pointer is let go when its pad is gone or something
    // that takes the pointer (a panel) now lies over the point where the pad was pressed.
    void sync(const SceneLayout& layout);
    // Lets a held pointer go, for what draws over the screens and wants the pointer.
    void letGo() { capture(false); }
    // A pointer event at a canvas point; true when the kit took it. A mouse's left button (not
    // a finger) pressing the touch pad holds the pointer and the button bound to "mouse".
    // `pointer`: the mouse's (kMouse), or a finger's id.
    static constexpr std::int64_t kMouse = -1;
    bool press(Vec2 canvas, bool mouse, std::int64_t pointer = kMouse);
    bool move(Vec2 canvas, Vec2 moved, std::int64_t pointer = kMouse);
    bool release(Vec2 canvas, std::int64_t pointer = kMouse);
    // The mouse's right button pressed at a canvas point: on the touch pad it holds the pointer
    // to look around, firing nothing. True when the kit took it.
    bool pressToLook(Vec2 canvas);
    // Keys and the held mouse; true when taken. `scale`: window units per canvas unit.
    bool handle(const SDL_Event& e, float scale);
    [[nodiscard]] bool captured() const { return captured_; }

  private:
    [[nodiscard]] const Placed* shown(TouchKind kind, const std::string& name = {}) const;
    // The first control shown of a kind that binds `key`, and where in its keys the key is.
    [[nodiscard]] const TouchControl* boundTo(TouchKind kind, const std::string& key,
                                              std::size_t* at = nullptr) const;
    void tilt(const Placed& stick, Vec2 canvas);
    void capture(bool on, int button = 0);
    void holdMouseButton();
    void keyAxis(const std::string& stick);

    // What one pointer holds of the kit.
    struct Grab {
        std::string holding;  // the kit button under the pressed pointer
        std::string stick;    // the joystick being dragged
        std::string pad;      // the touch pad being dragged, or held by the mouse
    };
    [[nodiscard]] bool dragged(const std::string& stick) const;

    Engine& engine_;
    SceneLayout layout_;
    std::map<std::int64_t, Grab> grabs_;
    Vec2 capturedAt_{};    // where the held pad was pressed (the pointer stays there)
    bool captured_ = false;
    int captureButton_ = 0;  // the mouse button whose release lets the pointer go
    std::string mouseHeld_;  // the kit button the mouse's left button holds
    bool keys_[4] = {};  // forward, back, left, right
};

}  // namespace zuvo
