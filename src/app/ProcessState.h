#pragma once
// The values the app keeps for the whole run, outside any screen. They are listed in
// ProcessState.cpp, each with what a fresh process holds.
namespace zuvo {

// Back to a fresh process: several runs of the app in one process (the tests) never see
// each other's values.
void resetProcessState();

}  // namespace zuvo
