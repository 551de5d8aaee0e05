#include "desktop/Sprites.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace zuvo {

namespace {

// The smaller copies are made here rather than by glGenerateMipmap, which a software GL
// (llvmpipe under Xvfb) answers with a shader compile of a tenth of a second per picture.
void uploadLevels(std::vector<unsigned char> pixels, int w, int h) {
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        if (w == 1 && h == 1) return;
        int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        std::vector<unsigned char> next(static_cast<std::size_t>(nw) * nh * 4);
        for (int y = 0; y < nh; ++y) {
            int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            for (int x = 0; x < nw; ++x) {
                int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](int px, int py) {
                        return pixels[(static_cast<std::size_t>(py) * w + px) * 4 + c];
                    };
                    int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
                    next[(static_cast<std::size_t>(y) * nw + x) * 4 + c] =
                        static_cast<unsigned char>((sum + 2) / 4);
                }
            }
        }
        pixels = std::move(next);
        w = nw;
        h = nh;
    }
}

Texture upload(const unsigned char* rgba, int w, int h) {
    Texture t{0, w, h};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Pictures are drawn far smaller than they were drawn (a 512 px wizard in a 150 px slot).
    uploadLevels({rgba, rgba + static_cast<std::size_t>(w) * h * 4}, w, h);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Fully transparent pixels take the colour of a visible neighbour, so that filtering at the
// edge of a shape blends towards the shape's colour instead of towards black.
void bleedEdges(unsigned char* p, int w, int h) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                unsigned char* px = p + (static_cast<std::size_t>(y) * w + x) * 4;
                if (px[3] != 0 || (px[0] | px[1] | px[2]) != 0) continue;
                const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
                for (int i = 0; i < 4; ++i) {
                    int nx = x + dx[i], ny = y + dy[i];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const unsigned char* n = p + (static_cast<std::size_t>(ny) * w + nx) * 4;
                    if (n[3] == 0 && (n[0] | n[1] | n[2]) == 0) continue;
                    px[0] = n[0], px[1] = n[1], px[2] = n[2];
                    break;
                }
            }
        }
    }
}

}  // namespace

Sprites::~Sprites() {
    for (auto& [name, t] : textures_)
        if (t.id) glDeleteTextures(1, &t.id);
}

const Texture* Sprites::get(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end())
        return it->second.id ? &it->second : nullptr;
    Texture& t = textures_[name];
    std::string path = "assets/images/" + name + ".png";
    auto bytes = resources_.read(path);
    if (!bytes) {
        log().error("sprite not found: " + name + " (" + path + ")");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                              static_cast<int>(bytes->size()), &w, &h, &channels, 4);
    if (!rgba) {
        log().error("sprite cannot be decoded: " + path + " (" + stbi_failure_reason() + ")");
        return nullptr;
    }
    bleedEdges(rgba, w, h);
    t = upload(rgba, w, h);
    stbi_image_free(rgba);
    return &t;
}

}  // namespace zuvo
