/*
 * Builds small copies of the Linux network files in a temporary folder and checks which kind of
 * connection is read from them. Each case writes the two route tables and three files per
 * interface, then gives the folder to SystemReachability as its root. The settable variant is
 * checked against the system's own answer.
 */
#include <gtest/gtest.h>

#include "platform/services/Reachability.h"
#include "support/TempDir.h"

namespace zuvo::testing {
namespace {

const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// Destination and mask are both zero, so the row matches every address; that makes it the default
// route.
std::string defaultRoute(const std::string& iface) {
    return iface + "\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
}
// Covers one network only, so a table with just this row means no connection.
std::string subnetRoute(const std::string& iface) {
    return iface + "\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
}
// The IPv6 table has no header line, separates its fields with spaces and gives the prefix length,
// here 00, in place of a mask.
std::string defaultRoute6(const std::string& iface) {
    return std::string(32, '0') + " 00 " + std::string(32, '0') + " 00 " +
           "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 " + iface + "\n";
}

// `type` and `uevent` can mark an interface as mobile when its name does not: "modem" by type 512,
// "usb0" by DEVTYPE=wwan.
struct Link {
    std::string name;
    std::string operstate;
    std::string type = "1";
    std::string uevent;
};

struct Case {
    const char* what;
    std::string routes;
    std::string routes6;
    std::vector<Link> links;
    Reach expected;
};

// An operstate of "unknown" still counts as connected for wwan0, while "down" does not for eth0.
// In the row with two default routes wlan0 decides, although ppp0 is listed first.
TEST(Reachability, FollowsTheDefaultRouteAndItsInterface) {
    const Case cases[] = {
        {"no default route", subnetRoute("eth0"), "", {{"eth0", "up", "1", ""}}, Reach::None},
        {"cable", defaultRoute("eth0"), "", {{"eth0", "up", "1", ""}}, Reach::LocalNetwork},
        {"interface down", defaultRoute("eth0"), "", {{"eth0", "down", "1", ""}}, Reach::None},
        {"mobile by name",
         defaultRoute("wwan0"),
         "",
         {{"wwan0", "unknown", "1", ""}},
         Reach::Carrier},
        {"mobile by type", defaultRoute("modem"), "", {{"modem", "up", "512", ""}}, Reach::Carrier},
        {"mobile by device",
         defaultRoute("usb0"),
         "",
         {{"usb0", "up", "1", "DEVTYPE=wwan\n"}},
         Reach::Carrier},
        {"Wi-Fi beats mobile",
         defaultRoute("ppp0") + defaultRoute("wlan0"),
         "",
         {{"ppp0", "unknown", "512", ""}, {"wlan0", "up", "1", ""}},
         Reach::LocalNetwork},
        {"IPv6 only", "", defaultRoute6("eth0"), {{"eth0", "up", "1", ""}}, Reach::LocalNetwork},
        {"loopback only", "", defaultRoute6("lo"), {{"lo", "unknown", "1", ""}}, Reach::None},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so no interface or route is left over from the one before.
        TempDir root;
        root.write("proc/net/route", kRouteHeader + c.routes);
        root.write("proc/net/ipv6_route", c.routes6);
        for (const auto& link : c.links) {
            root.write("sys/class/net/" + link.name + "/operstate", link.operstate + "\n");
            root.write("sys/class/net/" + link.name + "/type", link.type + "\n");
            root.write("sys/class/net/" + link.name + "/uevent", link.uevent);
        }
        EXPECT_EQ(SystemReachability(root.path()).current(), c.expected) << c.what;
    }
}

TEST(Reachability, AMissingSystemTreeMeansNoConnection) {
    TempDir empty;
    EXPECT_EQ(SystemReachability(empty.path()).current(), Reach::None);
}

TEST(Reachability, ASetAnswerStandsInForTheSystemsUntilCleared) {
    SettableReachability r;
    // The real answer depends on the machine running the test, so it is read first and compared
    // with later, not written down.
    const Reach system = r.current();
    r.set = Reach::Carrier;
    EXPECT_EQ(r.current(), Reach::Carrier);
    r.set.reset();
    EXPECT_EQ(r.current(), system);
}

}  // namespace
}  // namespace zuvo::testing
