#pragma once
// The colour of a wish's percentage bar, from its width (0 to 50, half the percentage).
#include "platform/core/Math.h"

namespace zuvo {

// Red below 10, orange from 10, amber from 20, yellow from 30, green from 40.
Color barColor(float width);

// A bar's width for a percentage, and the fixed height of every percentage bar.
constexpr float barWidth(float percentage) {
    return percentage * 0.5f;
}
constexpr float kBarHeight = 20;

}  // namespace zuvo
