#pragma once
// Pictures the user brings in (the gallery picker): read with their size checked before any
// pixel is decoded, scaled down to fit, and written out as PNG.
#include <optional>
#include <string>
#include <vector>

namespace zuvo {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;  // width * height * 4 bytes, rows from the top
};

// Files larger than this or pictures wider or taller than this are refused unread.
constexpr long long kMaxPictureFileBytes = 64ll << 20;
constexpr int kMaxPictureSide = 8192;

// The picture in a PNG, JPEG, BMP, GIF or TGA file; nullopt with the reason in `error` when
// the file is missing, too large or not a picture.
std::optional<Picture> readPicture(const std::string& path, std::string* error = nullptr);
// A copy whose longer side is at most `maxSide` (unchanged when it already fits).
Picture fitWithin(const Picture& picture, int maxSide);
bool writePng(const Picture& picture, const std::string& path);

}  // namespace zuvo
