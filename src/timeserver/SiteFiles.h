#pragma once
// Which file of a served folder answers a request's path, and as what type.
#include <string>

namespace zuvo {

struct SiteFile {
    enum class Outcome { Found, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string path;  // the file, when found
};

// The file under `folder` that the (already percent-decoded) request path names; a folder
// stands for its index.html. Refused: a path that is not absolute, holds a NUL or a ".."
// part, or leads outside the folder (through a link).
[[nodiscard]] SiteFile siteFile(const std::string& folder, const std::string& requestPath);

// The Content-Type of a file by its extension; application/octet-stream for others.
[[nodiscard]] const char* siteContentType(const std::string& path);

}  // namespace zuvo
