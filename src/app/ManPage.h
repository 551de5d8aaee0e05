#pragma once
// The manual page's generated parts, in roff, filled into a hand-written page: the synopsis
// and the options of the command line, and the commands of a scenario.
#include <CLI/CLI.hpp>
#include <string>

namespace zuvo {

// Replaces the lines "@SYNOPSIS@", "@OPTIONS@" and "@SCENARIO_COMMANDS@" of `page`, and
// "@VERSION@" anywhere in it.
std::string fillManPage(std::string page, const CLI::App& cli, const std::string& version);

}  // namespace zuvo
