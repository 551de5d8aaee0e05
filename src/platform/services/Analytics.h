#pragma once
// The analytics service: design events with a name and an optional number.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuvo {

struct DesignEvent {
    std::string name;
    std::optional<float> value;
};

class Analytics {
  public:
    virtual ~Analytics() = default;
    // Starts the service; events sent before it are kept all the same.
    virtual void initialize() = 0;
    virtual void designEvent(const std::string& name,
                             std::optional<float> value = std::nullopt) = 0;
};

// Where events go beside the file: the collector, when the settings name one.
class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void add(const DesignEvent& event) = 0;
};

// Appends every event as one JSON line to a file in the data folder and keeps what was sent,
// so that tests and scripts can read it. Past `maxBytes` the file steps aside to PATH.1 (one
// generation is kept, as with the log) and a new one starts, so it never grows without bound.
class LocalAnalytics : public Analytics {
  public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1 << 20;
    static constexpr std::uintmax_t kLeastMaxBytes = 1024;

    explicit LocalAnalytics(std::string filePath = {}) : path_(std::move(filePath)) {}
    // Says how many events the file lost, if it lost some since it last took one.
    ~LocalAnalytics() override;
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;
    // A size below the least is raised to it, with a log line.
    void setMaxBytes(double bytes);
    // Makes sure the file can be appended to, and says once when it cannot.
    void initialize() override;
    void designEvent(const std::string& name, std::optional<float> value = std::nullopt) override;
    [[nodiscard]] const std::vector<DesignEvent>& sent() const { return sent_; }
    // Every event from now on also goes to `sink` (none: the file alone).
    void setSink(AnalyticsSink* sink) { sink_ = sink; }

  private:
    void rollOverFor(std::uintmax_t lineBytes);

    std::string path_;
    std::uintmax_t maxBytes_ = kDefaultMaxBytes;
    std::optional<std::uintmax_t> bytes_;  // the file's size, read once
    std::vector<DesignEvent> sent_;
    AnalyticsSink* sink_ = nullptr;
    bool failedOnce_ = false;
    std::size_t lost_ = 0;  // events not written since the file last took one
};

}  // namespace zuvo
