#pragma once
// Whether the device can reach the internet, and how: what the connectivity watcher and the
// daily check-in's offline panel go by. The system's answer comes from its network interfaces
// and default routes; headless runs can set the answer instead.
#include <optional>
#include <string>

namespace zuvo {

enum class Reach {
    None,          // no default route over an interface that is up
    Carrier,       // through a mobile data link (a wwan or point-to-point interface)
    LocalNetwork,  // through Wi-Fi or cable
};

[[nodiscard]] const char* reachName(Reach reach);
// "none", "carrier", "local"; nothing for anything else.
[[nodiscard]] std::optional<Reach> reachFromName(const std::string& name);

class Reachability {
  public:
    virtual ~Reachability() = default;
    [[nodiscard]] virtual Reach current() const = 0;
};

// Reads /proc/net/route, /proc/net/ipv6_route and /sys/class/net under `root` (a test gives a
// folder of its own).
class SystemReachability : public Reachability {
  public:
    explicit SystemReachability(std::string root = "/") : root_(std::move(root)) {}
    [[nodiscard]] Reach current() const override;

  private:
    std::string root_;
};

// The system's answer until a test or script sets one.
class SettableReachability : public Reachability {
  public:
    [[nodiscard]] Reach current() const override { return set ? *set : system.current(); }
    std::optional<Reach> set;
    SystemReachability system;
};

}  // namespace zuvo
