/*
 * Sends each log line to stderr, to a file and to a list in memory. write escapes the text first,
 * then does the rest under the mutex, so lines from several threads do not mix. The file's size is
 * counted here as lines are written, which saves asking the file system each time.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace zuvo {

void Log::openFile(const std::string& path) {
    file_.close();
    path_ = path;
    fileBytes_ = 0;
    if (path.empty()) return;
    // Every run appends; past its size the old log steps aside (one generation is kept).
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A file that does not exist yet sets the error code and counts as empty.
    if (!ec) fileBytes_ = size;
    if (fileBytes_ > kRotateBytes) rollOver();
    file_.open(path, std::ios::app);
    if (!file_) error("log file cannot be opened: " + path);
}

// write calls this with the mutex held, so it must not log: the mutex is not recursive.
void Log::rollOver() {
    file_.close();
    std::error_code ec;
    std::filesystem::rename(path_, path_ + ".1", ec);
    fileBytes_ = 0;
}

namespace {

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // The unsigned type matters: bytes from 0x80 up, as in UTF-8 letters, pass unchanged.
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        }
    }
    return out;
}

}  // namespace

void Log::write(LogLevel level, std::string_view raw) {
    // Long runs must not grow without bound; tests read only recent lines.
    constexpr std::size_t kCaptureLimit = 100000;
    std::string text = escaped(raw);
    std::lock_guard lock(mutex_);
    if (lines_.size() >= kCaptureLimit) {
        lines_.erase(lines_.begin(), lines_.begin() + kCaptureLimit / 2);
        dropped_ += kCaptureLimit / 2;
    }
    const char* prefix = level == LogLevel::Error ? "[error] " : "";
    if (echo_) std::cerr << prefix << text << '\n';
    if (file_) {
        const std::uintmax_t bytes = std::strlen(prefix) + text.size() + 1;
        // Checked before writing, so the line that would pass the limit starts the new file. An
        // empty file is not rolled over, even for an oversized line.
        if (fileBytes_ > 0 && fileBytes_ + bytes > kRotateBytes) {
            rollOver();
            file_.open(path_, std::ios::app);
        }
        file_ << prefix << text << '\n' << std::flush;
        fileBytes_ += bytes;
    }
    // Comes last because the move empties the text that the outputs above still need.
    lines_.push_back({level, std::move(text)});
}

Log& log() {
    static Log instance;
    return instance;
}

}  // namespace zuvo
