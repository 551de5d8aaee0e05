#pragma once
// The app's log: two levels, written to stderr and to a log file, and kept in memory so that
// tests and scripted runs can read what was logged, line by line. Any thread may write (the push
// socket's listener does); the captured lines are read on the frame loop.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    // The file's size past which it steps aside to PATH.1 (one generation is kept), at the
    // open and while the run writes.
    static constexpr std::uintmax_t kRotateBytes = 1 << 20;

    void line(std::string_view text) { write(LogLevel::Info, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }

    // Also append every line to this file (the folder must exist). Empty path: stderr only.
    // Control characters in a line (line breaks among them) are written as escapes, "\n",
    // "\x1b", so that outside text in a line cannot make it look like more than one.
    void openFile(const std::string& path);
    void setEcho(bool toStderr) { echo_ = toStderr; }

    // The captured lines; the oldest are let go in long runs (see dropped()).
    [[nodiscard]] const std::vector<LogLine>& lines() const { return lines_; }
    // How many lines were written before lines().front(): line n of the whole run is
    // lines()[n - dropped()].
    [[nodiscard]] std::size_t dropped() const { return dropped_; }
    void clearCapture() {
        std::lock_guard lock(mutex_);
        dropped_ += lines_.size();
        lines_.clear();
    }

  private:
    void write(LogLevel level, std::string_view text);
    void rollOver();

    std::mutex mutex_;
    std::vector<LogLine> lines_;
    std::size_t dropped_ = 0;
    std::ofstream file_;
    std::string path_;
    std::uintmax_t fileBytes_ = 0;
    bool echo_ = true;
};

// The process-wide log that every component writes to.
Log& log();

}  // namespace zuvo
