#pragma once
#include <string>
#include <vector>

namespace zuvo {

class Resources;

// The app's screen list from "scenes/screens.json" ({"screens": ["...", ...]}): position 0 is
// the start screen, position 1 the main menu. A missing or bad list logs an error and is empty.
std::vector<std::string> readScreenList(const Resources& resources);

}  // namespace zuvo
