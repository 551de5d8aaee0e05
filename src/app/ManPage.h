#pragma once
// The manual page's generated parts: the synopsis and the options of the command line,
// in roff, filled into a hand-written page.
#include <CLI/CLI.hpp>
#include <string>

namespace zuvo {

// Replaces the lines "@SYNOPSIS@" and "@OPTIONS@" of `page`, and "@VERSION@" anywhere in it.
std::string fillManPage(std::string page, const CLI::App& cli, const std::string& version);

}  // namespace zuvo
