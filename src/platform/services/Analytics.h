#pragma once
// The analytics service: design events with a name and an optional number.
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

// Appends every event as one JSON line to a file in the data folder and keeps what was sent,
// so that tests and scripts can read it.
class LocalAnalytics : public Analytics {
  public:
    explicit LocalAnalytics(std::string filePath = {}) : path_(std::move(filePath)) {}
    // Makes sure the file can be appended to, and says once when it cannot.
    void initialize() override;
    void designEvent(const std::string& name, std::optional<float> value = std::nullopt) override;
    [[nodiscard]] const std::vector<DesignEvent>& sent() const { return sent_; }

  private:
    std::string path_;
    std::vector<DesignEvent> sent_;
    bool failedOnce_ = false;
};

}  // namespace zuvo
