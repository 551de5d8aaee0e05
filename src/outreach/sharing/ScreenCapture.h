#pragma once
// The frame just drawn, saved whole into the app's data folder for a share. Called once the
// frame is drawn (after an end-of-frame wait).
#include <string>

namespace zuvo {

class Engine;

// The picture's path, or empty with an error line when there is no window to draw the screen
// or it cannot be written.
std::string captureScreen(Engine& engine, const std::string& name);

}  // namespace zuvo
