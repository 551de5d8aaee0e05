#pragma once
// A notice of the window to the user, over everything near the top of the screen for a few
// seconds: what the app cannot do for them (their progress not being saved), said once.
#include <string>

#include "platform/input/Overlays.h"

namespace zuvo {

class Canvas2D;

// It takes neither the pointer nor the back key.
class Notice : public Overlay {
  public:
    static constexpr double kSeconds = 8;

    void show(std::string text, double now);
    [[nodiscard]] bool visible(double now) const;
    // What it shows now, for the drawn state: empty once it has gone.
    [[nodiscard]] std::string look(double now) const;
    void paint(const Canvas2D& c, double now) const;

    [[nodiscard]] bool covers() const override { return false; }
    bool press(Vec2) override { return false; }
    bool release(Vec2) override { return false; }
    void back() override {}
    [[nodiscard]] std::string name() const override { return "a notice"; }

  private:
    std::string text_;
    double until_ = -1;
};

}  // namespace zuvo
