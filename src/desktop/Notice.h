#pragma once
// A notice of the window to the user, over everything near the top of the screen for a few
// seconds: what the app cannot do for them (their progress not being saved), said once.
#include <string>

namespace zuvo {

class Canvas2D;

class Notice {
  public:
    static constexpr double kSeconds = 8;

    void show(std::string text, double now);
    [[nodiscard]] bool visible(double now) const;
    // What it shows now, for the drawn state: empty once it has gone.
    [[nodiscard]] std::string look(double now) const;
    void paint(const Canvas2D& c, double now) const;

  private:
    std::string text_;
    double until_ = -1;
};

}  // namespace zuvo
