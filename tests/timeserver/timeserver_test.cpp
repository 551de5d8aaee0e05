#include <gtest/gtest.h>

#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/CurlWeb.h"
#include "timeserver/TimeServer.h"

namespace zuvo::testing {
namespace {

TEST(TimeServer, ReadsMomentsAndRefusesImpossibleOnes) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"2026-12-24 08:30:00", true},
        {"2028-02-29T23:59:59", true},
        {"2026-02-29 10:00:00", false},
        {"2026-12-24 24:00:00", false},
        {"2026-12-24", false},
        {"2026-12-24 08:30:00 extra", false},
        {"", false},
        {"24.12.2026 08:30:00", false},
        {"-001-01-01 00:00:00", false},
        {"0000-01-01 00:00:00", true},
    };
    for (const auto& c : cases) EXPECT_EQ(parseMoment(c.text).has_value(), c.ok) << c.text;
}

// Fifteen seconds after 23:59:50 is five past midnight, which here changes day, month and year at
// once. Minus 86400 is exactly one day back, with the clock time kept.
TEST(TimeServer, AnOffsetCrossesDaysAndYears) {
    const LocalMoment m = *parseMoment("2026-12-31 23:59:50");
    EXPECT_EQ(timeText(shifted(m, 15)), "2027-01-01/00:00:05");
    EXPECT_EQ(timeText(shifted(m, -86400)), "2026-12-30/23:59:50");
}

// An offset the clock cannot take is held to a hundred years either way, with a log line.
TEST(TimeServer, TheBuiltInOnesOffsetIsHeldToAHundredYears) {
    struct Case {
        double offset;
        const char* date;
    } cases[] = {{1e308, "2126-12-25/"}, {-1e308, "1926-12-24/"}, {-3155760001.0, "1926-12-24/"}};
    for (const auto& c : cases) {
        Settings settings;
        settings.set("timeserver.fixed", "2026-12-24 08:30:00");
        settings.set("timeserver.offsetSeconds", c.offset);
        BuiltInTimeServer builtIn(settings);
        log().clearCapture();
        (void)builtIn.resolve("http://{timeserver}/time");
        ASSERT_TRUE(builtIn.running());
        EXPECT_TRUE(timeText(builtIn.running()->now()).starts_with(c.date))
            << c.offset << ": " << timeText(builtIn.running()->now());
        ASSERT_FALSE(log().lines().empty());
        EXPECT_NE(
            log().lines().front().text.find("timeserver.offsetSeconds is beyond a hundred years"),
            std::string::npos)
            << log().lines().front().text;
    }
}

// A still moment near the ends of the four-digit years, moved past them by the offset, is held
// at their first or last second: the answers never carry a year of five digits or a sign.
TEST(TimeServer, TheReportedTimeStaysInTheFourDigitYears) {
    struct Case {
        const char* fixed;
        long long offset;
        const char* reported;
    } cases[] = {
        {"9999-12-31 23:59:59", TimeServerOptions::kMostOffsetSeconds, "9999-12-31/23:59:59"},
        {"0000-01-01 00:00:00", -1, "0000-01-01/00:00:00"},
        {"9999-12-31 23:59:58", 1, "9999-12-31/23:59:59"},
    };
    for (const auto& c : cases) {
        TimeServerOptions options;
        options.fixed = parseMoment(c.fixed);
        options.offsetSeconds = c.offset;
        EXPECT_EQ(timeText(reportedNow(options)), c.reported) << c.fixed << " " << c.offset;
    }
    Settings settings;
    settings.set("timeserver.fixed", "9999-12-31 23:59:59");
    settings.set("timeserver.offsetSeconds", 60.0);
    BuiltInTimeServer builtIn(settings);
    log().clearCapture();
    (void)builtIn.resolve("http://{timeserver}/time");
    ASSERT_TRUE(builtIn.running());
    ASSERT_FALSE(log().lines().empty());
    EXPECT_EQ(log().lines().front().text,
              "timeserver.fixed 9999-12-31 23:59:59 with timeserver.offsetSeconds 60 is past the "
              "years 0 to 9999; the built-in time server reports the last second of them");
}

// Both forms the app reads, and the probe, through the app's own web client.
TEST(TimeServer, AnswersBothFormsOnTheLoopback) {
    TimeServerOptions options;
    options.fixed = parseMoment("2026-12-24 08:30:00");
    // 08:30:00 plus 90 seconds gives the 08:31:30 expected below.
    options.offsetSeconds = 90;
    std::string error;
    auto server = TimeServer::start(options, error);
    ASSERT_TRUE(server) << error;

    Settings settings;
    CurlWeb web;
    std::mutex m;
    std::vector<std::function<void()>> posted;
    web.connect(settings, [&](std::function<void()> e) {
        std::lock_guard lock(m);
        posted.push_back(std::move(e));
    });
    // No loop waits for the request: the result is read after a single beginFrame() and the
    // callbacks posted by then.
    auto fetch = [&](const char* path) {
        WebRequest r = web.get("http://" + server->hostAndPort() + path);
        web.beginFrame();
        for (auto& e : posted) e();
        posted.clear();
        EXPECT_FALSE(r.networkError()) << path;
        return r.text();
    };
    EXPECT_EQ(fetch(TimeServer::kTimePath), "2026-12-24/08:31:30");
    // rfind with position 0 matches only a prefix, so whatever follows the seconds is left open.
    EXPECT_EQ(fetch(TimeServer::kDatePath).rfind("{\"datetime\":\"2026-12-24T08:31:30", 0), 0u);
    EXPECT_EQ(fetch(TimeServer::kProbePath), "ok");
}

// A second server on a taken port is refused rather than sharing the port's visits.
TEST(TimeServer, ATakenPortIsSaid) {
    std::string error;
    auto first = TimeServer::start({}, error);
    ASSERT_TRUE(first) << error;
    TimeServerOptions same;
    same.port = first->port();
    EXPECT_FALSE(TimeServer::start(same, error));
    EXPECT_EQ(error, "cannot listen on 127.0.0.1:" + std::to_string(first->port()));
}

TEST(TimeServer, TheBuiltInOneStartsAtTheFirstAddressThatNamesIt) {
    Settings settings;
    settings.set("timeserver.fixed", "2026-12-24 08:30:00");
    BuiltInTimeServer builtIn(settings);
    EXPECT_EQ(builtIn.resolve("https://time.example/now").url, "https://time.example/now");
    EXPECT_FALSE(builtIn.running()) << "started for an address that does not name it";

    const ResolvedAddress time = builtIn.resolve("http://{timeserver}/time");
    // running() is dereferenced from here on, so a null has to stop the test.
    ASSERT_TRUE(builtIn.running());
    const std::string host = builtIn.running()->hostAndPort();
    EXPECT_EQ(time.url, "http://" + host + "/time");
    EXPECT_EQ(time.refusal, "");
    EXPECT_EQ(timeText(builtIn.running()->now()), "2026-12-24/08:30:00");
    // Later addresses share the one server.
    EXPECT_EQ(builtIn.resolve("http://{timeserver}/datetime").url, "http://" + host + "/datetime");
    EXPECT_EQ(builtIn.running()->hostAndPort(), host);
}

// As when its library cannot be opened.
int startsTried = 0;
// Given to BuiltInTimeServer as its start function: a null result signals failure, and error
// carries the reason.
std::unique_ptr<TimeServer> cannotStart(const TimeServerOptions&, std::string& error) {
    ++startsTried;
    error = "the server library cannot be opened (libzuvo-timeserver.so: no such file)";
    return nullptr;
}

// The app asks the time and the probe every few seconds: with no server each request fails at
// once as a network error, nothing is sent for the unresolved name, and the log says why once.
TEST(TimeServer, ABuiltInOneThatCannotStartFailsItsAddressesQuietly) {
    Settings settings;
    BuiltInTimeServer builtIn(settings, &cannotStart);
    CurlWeb web;
    web.resolveAddressesWith([&](const std::string& url) { return builtIn.resolve(url); });
    web.connect(settings, [](std::function<void()>) {});
    // The log and the counter both outlive a single test, so they are reset for the exact counts
    // below.
    log().clearCapture();
    startsTried = 0;
    for (const char* path : {"/time", "/probe", "/time", "/datetime"}) {
        SCOPED_TRACE(path);
        WebRequest r = web.get(std::string("http://{timeserver}") + path);
        // Already done straight after get(), with no beginFrame() between: the refusal came from
        // resolving the address.
        ASSERT_TRUE(r.done()) << "handed to a transfer";
        EXPECT_TRUE(r.networkError());
        EXPECT_NE(r.response().error.find("libzuvo-timeserver.so"), std::string::npos)
            << r.response().error;
    }
    // Four requests but one attempt: the failure is remembered, and its reason is still given to
    // each request.
    EXPECT_EQ(startsTried, 1);
    EXPECT_FALSE(builtIn.running());
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_TRUE(log().lines()[0].text.starts_with("The built-in time server did not start: "))
        << log().lines()[0].text;
    // Other addresses are not refused.
    EXPECT_EQ(builtIn.resolve("https://time.example/now").refusal, "");
}

}  // namespace
}  // namespace zuvo::testing
