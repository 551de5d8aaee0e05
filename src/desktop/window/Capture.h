#pragma once
// A screenshot of the frame that has just been drawn: the back buffer before it is shown.
#include <string>

namespace zuvo {

// Writes the back buffer (width x height pixels) to a PNG file, creating its folder. Returns
// an error text, or empty.
std::string saveBackBuffer(int width, int height, const std::string& path);

}  // namespace zuvo
