#pragma once
// Writing a small file whole: a reader (or the next run after a kill) finds the old text or
// the new one, never a part of either.
#include <string>

namespace zuvo {

// Writes `text` into a file beside `path`, syncs it and puts it in the place of `path`; the
// file is the user's alone (0600). The folder is made when missing. False when any step failed,
// and nothing of the new text is left behind then.
bool writeFileWhole(const std::string& path, const std::string& text);

}  // namespace zuvo
