#include "platform/core/Log.h"

#include <filesystem>
#include <iostream>

namespace zuvo {

void Log::openFile(const std::string& path) {
    file_.close();
    if (path.empty()) return;
    // Every run appends; past a megabyte the old log steps aside (one generation is kept).
    constexpr std::uintmax_t kRotateBytes = 1 << 20;
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) > kRotateBytes && !ec)
        std::filesystem::rename(path, path + ".1", ec);
    file_.open(path, std::ios::app);
    if (!file_) error("log file cannot be opened: " + path);
}

void Log::write(LogLevel level, std::string_view text) {
    // Long runs must not grow without bound; tests read only recent lines.
    constexpr std::size_t kCaptureLimit = 100000;
    std::lock_guard lock(mutex_);
    if (lines_.size() >= kCaptureLimit) {
        lines_.erase(lines_.begin(), lines_.begin() + kCaptureLimit / 2);
        dropped_ += kCaptureLimit / 2;
    }
    lines_.push_back({level, std::string(text)});
    const char* prefix = level == LogLevel::Error ? "[error] " : "";
    if (echo_) std::cerr << prefix << text << '\n';
    if (file_) file_ << prefix << text << '\n' << std::flush;
}

Log& log() {
    static Log instance;
    return instance;
}

}  // namespace zuvo
