/*
 * Serves the browser build over HTTP or HTTPS, together with the time routes, until a stop is
 * requested. runServe() checks the options and the folder before it opens anything, starts the
 * server, prints the addresses to open and then only waits, with the server in scope. It returns 2
 * for a wrong command line, 1 when it cannot start and 0 after a stop.
 */
#include "app/Serve.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

#include "app/App.h"
#include "timeserver/TimeServer.h"

namespace zuvo {

namespace {

// These mean every interface and are no address to type in, so runServe() lists the real ones as
// well.
bool isWildcard(const std::string& address) {
    return address == "0.0.0.0" || address == "::";
}

// The machine's own IPv4 addresses that other machines may reach (for a phone on the same
// network to type in).
std::vector<std::string> networkAddresses() {
    std::vector<std::string> out;
    ifaddrs* list = nullptr;
    // A failure costs only the extra address lines; the server runs on.
    if (::getifaddrs(&list) != 0) return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) && !isLoopbackAddress(text))
            out.emplace_back(text);
    }
    ::freeifaddrs(list);
    return out;
}

std::string url(const std::string& scheme, const std::string& host, int port) {
    // An IPv6 host needs brackets to keep its colons apart from the port's: "::1" with port 8080
    // gives "://[::1]:8080/" after the scheme.
    const bool v6 = host.find(':') != std::string::npos;
    return scheme + "://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

}  // namespace

// Compares the text only and looks no name up.
bool isLoopbackAddress(const std::string& address) {
    return address.starts_with("127.") || address == "::1" || address == "localhost";
}

int runServe(const SiteOptions& options) {
    namespace fs = std::filesystem;
    // True when exactly one of the two is given; from here on, testing the certificate alone tells
    // whether HTTPS is meant.
    if (options.certificateFile.empty() != options.keyFile.empty()) {
        std::cerr << "zuvo serve: HTTPS needs both --cert FILE and --key FILE\n";
        return 2;
    }
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(options.folder) / "index.html", ec)) {
        std::cerr << "zuvo serve: no browser build in " << options.folder
                  << " (scripts/build-web makes it; --folder DIR names another)\n";
        return 1;
    }
    std::string error;
    auto server = startSiteHttp(options, timeRoutes({}), error);
    if (!server) {
        std::cerr << "zuvo serve: " << error << "\n";
        return 1;
    }
    const bool tls = !options.certificateFile.empty();
    const std::string scheme = tls ? "https" : "http";
    std::cout << "serving " << options.folder << " on "
              << url(scheme, options.address, server->port()) << std::endl;
    if (isWildcard(options.address))
        for (const std::string& a : networkAddresses())
            std::cout << "  from another machine: " << url(scheme, a, server->port()) << "\n";
    // Output to a pipe or file is buffered, so without this the address lines could stay unseen
    // while the loop below runs.
    std::cout.flush();
    if (!tls && !isLoopbackAddress(options.address))
        std::cerr << "zuvo serve: plain HTTP on " << options.address
                  << ": a phone opens the page, but outside a secure context it gets no offline "
                     "copy, sharing, notifications or clipboard (give --cert FILE --key FILE for "
                     "HTTPS)\n";
    while (!stopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}

}  // namespace zuvo
