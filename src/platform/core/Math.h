#pragma once
// Small value types of the engine model.

namespace zuvo {

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Colour with channels 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color rgb8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

// Position, rotation (Euler angles in degrees) and scale of an object, relative to its parent.
struct Transform {
    Vec3 position;
    Vec3 rotation;
    Vec3 scale{1, 1, 1};
    // Turns the object about its own axes by these angles, in degrees.
    void rotate(Vec3 degrees) {
        rotation.x += degrees.x;
        rotation.y += degrees.y;
        rotation.z += degrees.z;
    }
};

// Where a user-interface object sits on the 720 x 1280 canvas, relative to its parent's
// rectangle (y grows downwards). The anchors pick a point or a stretch of the parent (0..1);
// the pivot is the point of this rectangle that sits at `position` from the anchor.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100, 100};  // added to the anchors' stretch
    float scale = 1;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    [[nodiscard]] bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h;
    }
};

// The rectangle of a layout inside its parent's rectangle (canvas units).
Rect resolveRect(const RectLayout& layout, const Rect& parent);

constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;

}  // namespace zuvo
