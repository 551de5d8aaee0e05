/*
 * Picks a bar's colour by letting each passed threshold overwrite the one before, so the tests
 * must stay in ascending order: 35 passes three and ends yellow.
 */
#include "shell/BarColor.h"

namespace zuvo {

Color barColor(float w) {
    Color c = Color::rgb8(255, 30, 50);
    if (w >= 10) c = Color::rgb8(255, 125, 30);
    if (w >= 20) c = Color::rgb8(255, 199, 30);
    if (w >= 30) c = Color::rgb8(255, 255, 30);
    if (w >= 40) c = Color::rgb8(130, 255, 30);
    return c;
}

}  // namespace zuvo
