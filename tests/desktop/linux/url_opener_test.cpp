// The browser opener: a page is reported as opened only when an opener took it, and an opener
// that ends without opening it is logged.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "desktop/linux/UrlOpener.h"
#include "platform/core/Log.h"

namespace zuvo {
namespace {

bool loggedError(const std::string& text) {
    for (const auto& line : log().lines())
        if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    return false;
}

// Polls as the window does once a frame, until the opener has ended.
void pollUntilEnded(XdgUrlOpener& urls) {
    for (int i = 0; i < 1000 && urls.openersRunning(); ++i) {
        urls.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(UrlOpener, AMissingOrFailingOpenerIsLogged) {
    log().setEcho(false);
    XdgUrlOpener urls;
    urls.opener = "/nonexistent/zuvo-opener";
    EXPECT_FALSE(urls.open("https://example.org/a"));
    EXPECT_TRUE(
        loggedError("cannot open address: https://example.org/a (/nonexistent/zuvo-opener"));

    urls.opener = "false";  // an opener with no handler for the address
    EXPECT_TRUE(urls.open("https://example.org/b"));
    pollUntilEnded(urls);
    EXPECT_TRUE(loggedError("cannot open address: https://example.org/b (false exited with 1)"));

    urls.opener = "true";
    EXPECT_TRUE(urls.open("https://example.org/c"));
    pollUntilEnded(urls);
    EXPECT_FALSE(loggedError("https://example.org/c"));

    EXPECT_FALSE(urls.open("file:///etc/passwd"));
    EXPECT_TRUE(loggedError("refused to open address: file:///etc/passwd"));
    log().setEcho(true);
}

}  // namespace
}  // namespace zuvo
