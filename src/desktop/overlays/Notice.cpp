/*
 * Keeps one text and the time it goes, and draws it as a framed box while that time has not come;
 * a new notice replaces the old.
 */
#include "desktop/overlays/Notice.h"

#include "desktop/paint/Paint.h"
#include "desktop/paint/Theme.h"

namespace zuvo {

namespace {
const Rect kBox{40, 130, kCanvasWidth - 80, 150};
const Color kFace = Color::rgb8(60, 20, 40);
const Color kText = Color::rgb8(255, 242, 220);
}  // namespace

void Notice::show(std::string text, double now) {
    text_ = std::move(text);
    // Shown at 10 with the 8 seconds of kSeconds it goes at 18, since the comparison in visible()
    // is strict.
    until_ = now + kSeconds;
}

bool Notice::visible(double now) const {
    return !text_.empty() && now < until_;
}

std::string Notice::look(double now) const {
    return visible(now) ? text_ : std::string{};
}

void Notice::paint(const Canvas2D& c, double now) const {
    if (!visible(now)) return;
    c.fill(kBox, kFace, 18);
    c.stroke(kBox, theme::kGold, 18, 3);
    c.textBlock({TextRun{text_, RunStyle{kText, 30, true}}},
                {kBox.x + 28, kBox.y + 14, kBox.w - 56, kBox.h - 28}, TextAlign::Center);
}

}  // namespace zuvo
