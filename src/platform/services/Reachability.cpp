/*
 * Works out how the device is connected by reading the kernel's text files afresh on every call,
 * with nothing kept in between. The routing tables name the candidate interfaces, those that are
 * down are dropped, and the rest are told apart as mobile links or not. A file that cannot be read
 * gives empty text or no routes instead of an error. In a browser build the page's online flag
 * decides alone.
 */
#include "platform/services/Reachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <fstream>
#include <sstream>
#include <vector>

namespace zuvo {

namespace {

std::string readFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The interfaces that carry a default route, IPv4 and IPv6.
std::vector<std::string> defaultRouteInterfaces(const std::string& root) {
    std::vector<std::string> out;
    std::ifstream v4(root + "/proc/net/route");
    std::string line;
    std::getline(v4, line);  // the header
    while (std::getline(v4, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refs, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flags >> refs >> use >> metric >> mask))
            continue;
        if (destination == "00000000" && mask == "00000000") out.push_back(iface);
    }
    std::ifstream v6(root + "/proc/net/ipv6_route");
    // This table has no header, so its first line is already a route.
    while (std::getline(v6, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, next, metric, refs, use, flags,
            iface;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> next >> metric >> refs >>
              use >> flags >> iface))
            continue;
        // The kernel can list a ::/0 route on lo, which leads nowhere.
        if (destination == std::string(32, '0') && prefix == "00" && iface != "lo")
            out.push_back(iface);
    }
    return out;
}

bool isUp(const std::string& root, const std::string& iface) {
    const std::string state = readFirstLine(root + "/sys/class/net/" + iface + "/operstate");
    // Point-to-point links often report "unknown" while they carry traffic.
    return state == "up" || state == "unknown";
}

bool isCarrierLink(const std::string& root, const std::string& iface) {
    // rfind from position 0 matches only at the start of the name, as in wwan0 or ppp0.
    for (const char* prefix : {"wwan", "ppp", "rmnet", "wwp"})
        if (iface.rfind(prefix, 0) == 0) return true;
    const std::string base = root + "/sys/class/net/" + iface;
    if (readFirstLine(base + "/type") == "512") return true;  // ARPHRD_PPP
    std::ifstream uevent(base + "/uevent");
    std::string line;
    while (std::getline(uevent, line))
        if (line == "DEVTYPE=wwan") return true;
    return false;
}

}  // namespace

const char* reachName(Reach reach) {
    switch (reach) {
        case Reach::None:
            return "none";
        case Reach::Carrier:
            return "carrier";
        case Reach::LocalNetwork:
            return "local";
    }
    return "none";
}

std::optional<Reach> reachFromName(const std::string& name) {
    for (Reach r : {Reach::None, Reach::Carrier, Reach::LocalNetwork})
        if (name == reachName(r)) return r;
    return std::nullopt;
}

Reach SystemReachability::current() const {
#ifdef __EMSCRIPTEN__
    // A page sees no interfaces: the browser only says whether it is online, taken as a
    // local network.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) ? Reach::LocalNetwork : Reach::None;
#endif
    bool carrier = false;
    // The order of the routes does not matter: with wwan0 and wlan0 both up, wwan0 only sets the
    // flag and wlan0 still returns LocalNetwork. An interface listed for both IPv4 and IPv6
    // changes nothing.
    for (const auto& iface : defaultRouteInterfaces(root_)) {
        if (iface == "lo" || !isUp(root_, iface)) continue;
        if (!isCarrierLink(root_, iface)) return Reach::LocalNetwork;
        carrier = true;
    }
    return carrier ? Reach::Carrier : Reach::None;
}

}  // namespace zuvo
