#pragma once
// Rotations of canvas objects (and of everything on them) about their pivot points, composed
// down the hierarchy: p' = (a b; c d) p + t, in canvas units with y down.
#include <cmath>
#include <numbers>

#include "platform/core/Math.h"

namespace zuvo {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Turns counter-clockwise on the screen by `degrees` about `pivot`.
    static Affine2 rotationAbout(Vec2 pivot, float degrees) {
        if (degrees == 0) return {};
        float r = degrees * std::numbers::pi_v<float> / 180, cs = std::cos(r), sn = std::sin(r);
        Affine2 m{cs, sn, -sn, cs, 0, 0};
        m.tx = pivot.x - (m.a * pivot.x + m.b * pivot.y);
        m.ty = pivot.y - (m.c * pivot.x + m.d * pivot.y);
        return m;
    }
    [[nodiscard]] Vec2 apply(Vec2 p) const {
        return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty};
    }
    [[nodiscard]] Affine2 inverse() const {
        float det = a * d - b * c;
        Affine2 m{d / det, -b / det, -c / det, a / det, 0, 0};
        m.tx = -(m.a * tx + m.b * ty);
        m.ty = -(m.c * tx + m.d * ty);
        return m;
    }
    friend Affine2 operator*(const Affine2& l, const Affine2& r) {
        return {l.a * r.a + l.b * r.c,          l.a * r.b + l.b * r.d,
                l.c * r.a + l.d * r.c,          l.c * r.b + l.d * r.d,
                l.a * r.tx + l.b * r.ty + l.tx, l.c * r.tx + l.d * r.ty + l.ty};
    }
    [[nodiscard]] bool identity() const {
        return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0;
    }
};

}  // namespace zuvo
