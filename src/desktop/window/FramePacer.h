#pragma once
// The window's clock: measures the time between frames for the engine, never more than a set
// maximum (so that a stall, a dragged window or a breakpoint does not jump game logic ahead),
// and holds frames to 60 a second when swapping does not wait for the display.
#include <chrono>

namespace zuvo {

class FramePacer {
  public:
    FramePacer(float maxSeconds, bool vsync);

    // The frame time for the frame about to run (1/60 s for the first one).
    float next();
    // After the frame; `idle` (nothing was shown, or a minimised window, whose swaps may not
    // wait) holds the loop to 60 frames a second whatever the display does.
    void afterSwap(bool idle = false);
    [[nodiscard]] bool paced() const { return vsync_; }

  private:
    using Clock = std::chrono::steady_clock;
    float max_;
    bool vsync_;
    bool first_ = true;
    Clock::time_point last_{}, start_{};
    int swaps_ = 0, quickSwaps_ = 0;
};

}  // namespace zuvo
