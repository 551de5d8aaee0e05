/*
 * Decodes an image file into one packed array of bytes and answers questions about its colours.
 * The constructor does all the loading, so callers check loaded() before they read pixels. The
 * averaging and counting methods both go through at(), while the colour count walks the array
 * directly.
 */
#pragma once
// A screenshot read back for checking: RGB pixels, and what a region of it holds.
#include <stb_image.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace zuvo::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
    // The weights add up to 1000, so white stays 255; pure green gives 149 after integer division.
    [[nodiscard]] int luminance() const { return (r * 299 + g * 587 + b * 114) / 1000; }
    // The largest difference in a single channel, not a sum: (10, 20, 30) and (12, 20, 25) are 5
    // apart.
    [[nodiscard]] int distance(const Rgb& o) const {
        return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)});
    }
};

inline Rgb rgbOf(const Color& c) {
    // Rounds to the nearest step, so a channel of 0.5 becomes 128.
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

class Png {
  public:
    explicit Png(const std::string& path) {
        int channels = 0;
        // The final 3 makes stb_image deliver RGB whatever the file holds, which the three-byte
        // stride elsewhere relies on.
        unsigned char* p = stbi_load(path.c_str(), &width_, &height_, &channels, 3);
        // A failed load leaves pixels_ empty, and loaded() reports just that.
        if (!p) return;
        pixels_.assign(p, p + static_cast<std::size_t>(width_) * height_ * 3);
        stbi_image_free(p);
    }
    [[nodiscard]] bool loaded() const { return !pixels_.empty(); }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    // The point must lie inside the image, as no bounds are checked here.
    [[nodiscard]] Rgb at(int x, int y) const {
        const unsigned char* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
        return {p[0], p[1], p[2]};
    }
    // The average colour of a small square around a point.
    [[nodiscard]] Rgb around(Vec2 p, int radius = 1) const {
        // Radius 1 averages 9 pixels; the whole square must fit in the image.
        int n = 0, r = 0, g = 0, b = 0;
        for (int y = static_cast<int>(p.y) - radius; y <= static_cast<int>(p.y) + radius; ++y)
            for (int x = static_cast<int>(p.x) - radius; x <= static_cast<int>(p.x) + radius; ++x) {
                Rgb c = at(x, y);
                r += c.r, g += c.g, b += c.b, ++n;
            }
        return {r / n, g / n, b / n};
    }
    // How many pixels of a region (pixels) pass a test.
    template <class F>
    [[nodiscard]] int count(const Rect& region, F&& pass) const {
        // The region is clipped to the image and its far edges are left out: x 10.5 with width 4
        // covers columns 10 to 13.
        int n = 0;
        for (int y = std::max(0, static_cast<int>(region.y));
             y < std::min(height_, static_cast<int>(region.y + region.h)); ++y)
            for (int x = std::max(0, static_cast<int>(region.x));
                 x < std::min(width_, static_cast<int>(region.x + region.w)); ++x)
                if (pass(at(x, y))) ++n;
        return n;
    }
    [[nodiscard]] std::size_t distinctColours() const {
        std::set<std::uint32_t> seen;
        for (std::size_t i = 0; i < pixels_.size(); i += 3)
            seen.insert(pixels_[i] << 16 | pixels_[i + 1] << 8 | pixels_[i + 2]);
        return seen.size();
    }

  private:
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> pixels_;
};

}  // namespace zuvo::testing
