#pragma once
// A GL texture as a framebuffer of its own, let go of when it goes: what the window keeps its
// frames in and what a result card is drawn into off the screen.

namespace zuvo {

class OffscreenTarget {
  public:
    // Leaves the new framebuffer bound.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Whether the GL accepts it as a framebuffer; one that is not cannot be drawn into.
    [[nodiscard]] bool complete() const { return complete_; }
    [[nodiscard]] unsigned framebuffer() const { return framebuffer_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

  private:
    unsigned texture_ = 0, framebuffer_ = 0;
    int width_ = 0, height_ = 0;
    bool complete_ = false;
};

}  // namespace zuvo
