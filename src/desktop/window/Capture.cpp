/*
 * Reads the back buffer as RGBA, turns it upright and opaque in a second buffer, and writes that
 * as a PNG.
 */
#include "desktop/window/Capture.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace zuvo {

std::string saveBackBuffer(int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0) return "screenshot: the window has no size";
    std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> pixels(row * height);
    // No padding between rows: a width of 3 gives 12-byte rows, which an alignment of 8 would
    // stretch to 16, past the end of `pixels`.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) return "screenshot: the frame cannot be read back";
    // GL's rows run bottom-up; the window shows no transparency.
    std::vector<unsigned char> image(pixels.size());
    // With a height of 3, image row 0 comes from GL row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&image[row * y], &pixels[row * (height - 1 - y)], row);
    for (std::size_t i = 3; i < image.size(); i += 4) image[i] = 255;

    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // A folder that cannot be made is not reported here; it shows as the failed write below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), width, height, 4, image.data(), static_cast<int>(row)))
        return "screenshot: cannot write " + path;
    return {};
}

}  // namespace zuvo
