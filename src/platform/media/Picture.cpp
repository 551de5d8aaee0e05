/*
 * Loads, shrinks and saves pictures as 8-bit RGBA through the stb libraries. readPicture goes from
 * the cheapest test to the dearest: file size, then the header's dimensions, then the full decode.
 * Its result can go to fitWithin and on to writePng, which both rely on rgba holding exactly width
 * * height * 4 bytes.
 */
#include "platform/media/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zuvo {

namespace {
void fail(std::string* error, const std::string& why) {
    if (error) *error = why;
}
}  // namespace

std::optional<Picture> readPicture(const std::string& path, std::string* error) {
    std::error_code ec;
    // The error_code form reports a missing file through ec instead of throwing.
    auto bytes = std::filesystem::file_size(path, ec);
    if (ec) return fail(error, "cannot be read"), std::nullopt;
    if (bytes > static_cast<std::uintmax_t>(kMaxPictureFileBytes))
        return fail(error, "file too large"), std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), {});
    int w = 0, h = 0, channels = 0;
    // The header alone says how large the pixels would be: a huge picture is refused before
    // anything is decoded.
    if (!stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels))
        return fail(error, "not a picture"), std::nullopt;
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide)
        return fail(error, "picture too large"), std::nullopt;
    // The last argument asks for four channels whatever the file holds; `channels` still receives
    // the file's own count.
    unsigned char* pixels =
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 4);
    if (!pixels) return fail(error, stbi_failure_reason()), std::nullopt;
    Picture p{w, h, {pixels, pixels + static_cast<std::size_t>(w) * h * 4}};
    // The pixels were copied into the vector above, and stb's buffer has to be freed by its own
    // function.
    stbi_image_free(pixels);
    return p;
}

Picture fitWithin(const Picture& p, int maxSide) {
    int longer = std::max(p.width, p.height);
    if (maxSide <= 0 || longer <= maxSide) return p;
    // For 4000 x 3000 and a limit of 1000, k is 0.25 and the result 1000 x 750. The floor of 1
    // below keeps a very thin picture from losing a side: 4000 x 1 becomes 1000 x 1.
    double k = static_cast<double>(maxSide) / longer;
    Picture out;
    out.width = std::max(1, static_cast<int>(std::lround(p.width * k)));
    out.height = std::max(1, static_cast<int>(std::lround(p.height * k)));
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    // Each new pixel is the mean of the old pixels it covers.
    for (int y = 0; y < out.height; ++y) {
        // Neighbouring spans share their edge, so no row is skipped or counted twice: 3 rows into
        // 2 give rows 0 to 1 and 1 to 3, end excluded.
        int y0 = y * p.height / out.height, y1 = std::max(y0 + 1, (y + 1) * p.height / out.height);
        for (int x = 0; x < out.width; ++x) {
            int x0 = x * p.width / out.width, x1 = std::max(x0 + 1, (x + 1) * p.width / out.width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p.rgba[(static_cast<std::size_t>(yy) * p.width + xx) * 4 + c];
            // Adding n / 2 before dividing rounds to nearest: a sum of 11 over 4 pixels gives 3,
            // not 2.
            unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] =
                    static_cast<unsigned char>((sum[c] + n / 2) / n);
        }
    }
    return out;
}

bool writePng(const Picture& p, const std::string& path) {
    return stbi_write_png(path.c_str(), p.width, p.height, 4, p.rgba.data(), p.width * 4) != 0;
}

}  // namespace zuvo
