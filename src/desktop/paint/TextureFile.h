#pragma once
// A built-in picture as the build stores it (tools/texbake): "ZTX1", width, height and the
// number of mipmap levels (32-bit little-endian), then the RGBA pixels of every level, largest
// first, each half the one before (rounded down, at least 1 x 1). Nothing is copied: the
// levels point into the bytes given.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

struct TextureLevel {
    int width = 0, height = 0;
    const unsigned char* pixels = nullptr;
};

struct TextureFile {
    std::vector<TextureLevel> levels;  // at least one
};

// Null with the reason in `error` when the bytes are not such a file, or are cut short.
std::optional<TextureFile> readTextureFile(std::string_view bytes, std::string& error);

}  // namespace zuvo
