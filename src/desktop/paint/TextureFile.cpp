/*
 * Checks a picture's header, then walks its mipmap chain, halving the size at each step and
 * pointing each level into the caller's bytes. Those bytes must therefore outlive the result.
 * Bytes after the last level are ignored.
 */
#include "desktop/paint/TextureFile.h"

#include <algorithm>
#include <cstdint>

namespace zuvo {

namespace {
constexpr std::size_t kHeader = 16;
constexpr std::uint32_t kLargest = 16384;  // more than any GL ES 3 device takes

std::uint32_t get32(std::string_view b, std::size_t at) {
    // Through unsigned char first: a plain char may be signed, and 0xFF would then spread ones
    // over the higher bytes.
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i]));
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}
}  // namespace

std::optional<TextureFile> readTextureFile(std::string_view bytes, std::string& error) {
    if (bytes.size() < kHeader || bytes.substr(0, 4) != "ZTX1") {
        error = "not a texture file";
        return std::nullopt;
    }
    std::uint32_t w = get32(bytes, 4), h = get32(bytes, 8), count = get32(bytes, 12);
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) {
        error = "bad size " + std::to_string(w) + " x " + std::to_string(h);
        return std::nullopt;
    }
    TextureFile file;
    std::size_t at = kHeader;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::size_t size = static_cast<std::size_t>(w) * h * 4;
        // `at` never exceeds the size, so this subtraction cannot wrap.
        if (bytes.size() - at < size) {
            error = "cut short in level " + std::to_string(i);
            return std::nullopt;
        }
        file.levels.push_back({static_cast<int>(w), static_cast<int>(h),
                               reinterpret_cast<const unsigned char*>(bytes.data() + at)});
        at += size;
        // A 5 x 2 picture has levels 5 x 2, 2 x 1 and 1 x 1; a count of 4 stops here with three
        // and is refused below.
        if (w == 1 && h == 1) break;
        w = std::max<std::uint32_t>(1, w / 2);
        h = std::max<std::uint32_t>(1, h / 2);
    }
    if (file.levels.size() != count) {
        error = "more levels than a 1 x 1 one";
        return std::nullopt;
    }
    if (count == 0) {
        error = "no pixels";
        return std::nullopt;
    }
    return file;
}

}  // namespace zuvo
