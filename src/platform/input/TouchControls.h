#pragma once
// The on-screen controls of a game (buttons, joysticks, touch pads), looked up by name each
// frame the way a touch-controls kit offers them. The window feeds them from the pointer, the
// keyboard and the mouse, and scripts by name; what was fed between two frames becomes the
// state of the next frame.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace zuvo {

class TouchControls {
  public:
    // --- fed between frames ----------------------------------------------------------------
    void press(const std::string& button);
    void release(const std::string& button);
    // A joystick's direction, each axis -1 .. 1 (x right, y forward); zero when let go.
    void setAxis(const std::string& joystick, Vec2 value);
    // A touch pad's movement, in canvas units, added up until the next frame.
    void addDelta(const std::string& pad, Vec2 delta);
    // Forgets every control (a screen load: nothing stays held into the next screen).
    void clear();

    // --- read during a frame ---------------------------------------------------------------
    [[nodiscard]] bool held(const std::string& button) const;
    [[nodiscard]] bool pressedThisFrame(const std::string& button) const;
    [[nodiscard]] bool releasedThisFrame(const std::string& button) const;
    [[nodiscard]] Vec2 axis(const std::string& joystick) const;
    [[nodiscard]] Vec2 delta(const std::string& pad) const;
    // A touch pad's swipe-in mode: a drag that starts outside the pad still moves it.
    void setSwipeIn(const std::string& pad, bool on) { swipeIn_[pad] = on; }
    [[nodiscard]] bool swipeIn(const std::string& pad) const;

    // Start of a frame: what was fed becomes the frame's state. Returns the joysticks that
    // started (true) or stopped (false) moving, in the order it happened.
    std::vector<std::pair<std::string, bool>> beginFrame();

  private:
    struct Button {
        bool held = false, down = false, up = false;
    };
    struct Feed {
        enum Kind { Press, Release } kind;
        std::string name;
    };
    std::vector<Feed> feed_;
    std::map<std::string, Button> buttons_;
    std::map<std::string, Vec2> axes_, pendingAxes_;
    std::map<std::string, Vec2> deltas_, pendingDeltas_;
    std::map<std::string, bool> swipeIn_;
};

}  // namespace zuvo
