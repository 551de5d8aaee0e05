/*
 * Maps a request path to a real file inside a served folder, and a file name to its Content-Type.
 * `siteFile` first judges the path as text, then resolves links on disk and compares the result
 * with the resolved folder.
 */
#include "timeserver/SiteFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace zuvo {

namespace fs = std::filesystem;

namespace {

// Compares whole parts between either kind of slash: "/a/../b" is caught, "/a..b" is not.
bool hasDotDotPart(const std::string& path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// Whether `inner` is `outer` or lies under it (both canonical).
bool within(const fs::path& outer, const fs::path& inner) {
    // The comparison goes part by part, so "/srv/site2" does not count as lying under "/srv/site",
    // as it would with a string prefix.
    auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return o == outer.end();
}

}  // namespace

SiteFile siteFile(const std::string& folder, const std::string& requestPath) {
    using Outcome = SiteFile::Outcome;
    if (requestPath.empty() || requestPath[0] != '/' ||
        requestPath.find('\0') != std::string::npos || hasDotDotPart(requestPath))
        return {Outcome::Refused, {}};
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return {Outcome::Missing, {}};
    // The leading slash is dropped because appending an absolute path would replace `root` instead
    // of extending it.
    fs::path file = root / fs::path(requestPath.substr(1));
    if (fs::is_directory(file, ec)) file /= "index.html";
    // `canonical` fails for a file that does not exist, and follows links, so the check below sees
    // where the file really is.
    const fs::path real = fs::canonical(file, ec);
    if (ec) return {Outcome::Missing, {}};
    if (!within(root, real)) return {Outcome::Refused, {}};
    if (!fs::is_regular_file(real, ec)) return {Outcome::Missing, {}};
    return {Outcome::Found, real.string()};
}

// The site server picks what it compresses itself by these strings, so changing a type here can
// also change whether that file is sent gzipped.
const char* siteContentType(const std::string& path) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".json", "application/json"},
        {".webmanifest", "application/manifest+json"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".txt", "text/plain; charset=utf-8"},
        {".data", "application/octet-stream"},
    };
    std::string extension = fs::path(path).extension().string();
    // `tolower` is undefined for negative values, hence the unsigned char. ".HTML" matches
    // ".html".
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [ext, type] : kTypes)
        if (extension == ext) return type;
    return "application/octet-stream";
}

}  // namespace zuvo
