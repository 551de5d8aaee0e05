#pragma once
// How many pixels the canvas draws. The browser gives the canvas a drawing buffer at the
// device's pixel ratio, which on a phone is 3 or so: nine times the pixels of its CSS size, and
// a 3D view fills every one of them in every frame. While a 3D view is on screen the buffer is
// held to kWorldPixels (never below one pixel per CSS pixel) and the browser scales it up; the
// other screens, whose texts are most of what they show and which redraw only what changed,
// keep the full ratio. Touches are in CSS pixels and land where they did.
namespace zuvo {

class WebDrawingSize {
  public:
    // 679 x 1471 on a phone of 390 x 844 CSS pixels: under a software renderer the battle
    // runs three to five times as fast there as at the full ratio of 3 (see the README).
    static constexpr int kWorldPixels = 1'000'000;

    // Before each frame: whether the screen shows a 3D view. A change of the buffer's size
    // reaches the window as a resize, before the frame is drawn.
    void follow(bool world);

  private:
    bool world_ = false;
};

}  // namespace zuvo
