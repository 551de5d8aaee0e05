// Build-time tool: a PNG picture becomes a texture file that the window uploads without
// decoding anything: the RGBA pixels of every mipmap level, largest first. Usage:
//   zuvo_texbake IN.png OUT.tex
// The format is the one desktop/paint/TextureFile.h reads: "ZTX1", then width, height and the number of
// levels as 32-bit little-endian numbers, then the levels (each half the size of the one
// before, rounded down, at least 1 x 1).
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

using Pixels = std::vector<unsigned char>;

// Fully transparent pixels take the colour of a visible neighbour, so that filtering at the
// edge of a shape blends towards the shape's colour instead of towards black.
void bleedEdges(Pixels& p, int w, int h) {
    auto at = [&](int x, int y) { return &p[(static_cast<std::size_t>(y) * w + x) * 4]; };
    auto empty = [](const unsigned char* px) { return px[3] == 0 && (px[0] | px[1] | px[2]) == 0; };
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                unsigned char* px = at(x, y);
                if (!empty(px)) continue;
                const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
                for (int i = 0; i < 4; ++i) {
                    int nx = x + dx[i], ny = y + dy[i];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || empty(at(nx, ny))) continue;
                    px[0] = at(nx, ny)[0], px[1] = at(nx, ny)[1], px[2] = at(nx, ny)[2];
                    break;
                }
            }
        }
    }
}

// Each level averages 2 x 2 pixels of the one before (the last row or column repeats).
Pixels halve(const Pixels& p, int w, int h, int nw, int nh) {
    Pixels next(static_cast<std::size_t>(nw) * nh * 4);
    for (int y = 0; y < nh; ++y) {
        int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
        for (int x = 0; x < nw; ++x) {
            int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
            for (int c = 0; c < 4; ++c) {
                auto v = [&](int px, int py) {
                    return p[(static_cast<std::size_t>(py) * w + px) * 4 + c];
                };
                int sum = v(x0, y0) + v(x1, y0) + v(x0, y1) + v(x1, y1);
                next[(static_cast<std::size_t>(y) * nw + x) * 4 + c] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
    return next;
}

void put32(std::ostream& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    out.write(b, 4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zuvo_texbake IN.png OUT.tex\n";
        return 2;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba = stbi_load(argv[1], &w, &h, &channels, 4);
    if (!rgba) {
        std::cerr << "zuvo_texbake: " << argv[1] << ": " << stbi_failure_reason() << "\n";
        return 1;
    }
    Pixels pixels(rgba, rgba + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(rgba);
    bleedEdges(pixels, w, h);

    std::vector<Pixels> levels{pixels};
    for (int lw = w, lh = h; lw > 1 || lh > 1;) {
        int nw = std::max(1, lw / 2), nh = std::max(1, lh / 2);
        levels.push_back(halve(levels.back(), lw, lh, nw, nh));
        lw = nw;
        lh = nh;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out.write("ZTX1", 4);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(h));
    put32(out, static_cast<std::uint32_t>(levels.size()));
    for (const auto& l : levels)
        out.write(reinterpret_cast<const char*>(l.data()), static_cast<std::streamsize>(l.size()));
    if (!out) {
        std::cerr << "zuvo_texbake: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
