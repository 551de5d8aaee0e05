/*
 * Places the pivot point inside the parent's anchored stretch, then lays the scaled rectangle
 * around it.
 */
#include "platform/core/Math.h"

namespace zuvo {

Rect resolveRect(const RectLayout& l, const Rect& parent) {
    float ax0 = parent.x + parent.w * l.anchorMin.x, ax1 = parent.x + parent.w * l.anchorMax.x;
    float ay0 = parent.y + parent.h * l.anchorMin.y, ay1 = parent.y + parent.h * l.anchorMax.y;
    float w = (ax1 - ax0) + l.size.x, h = (ay1 - ay0) + l.size.y;
    float px = ax0 + (ax1 - ax0) * l.pivot.x + l.position.x;
    float py = ay0 + (ay1 - ay0) * l.pivot.y + l.position.y;
    // Scaling after the pivot point is found keeps that point fixed: at pivot 0.25, a quarter of
    // the scaled width lies left of px.
    float sw = w * l.scale, sh = h * l.scale;
    return {px - sw * l.pivot.x, py - sh * l.pivot.y, sw, sh};
}

}  // namespace zuvo
