/*
 * Works out the moment to report and serves it as plain text or JSON. Each request calls
 * `reportedNow` afresh, which applies the offset to the fixed moment or the machine's clock. Date
 * arithmetic treats the local fields as if they were UTC, so the machine's time zone and its clock
 * changes do not disturb it. `BuiltInTimeServer` reads the settings and starts one such server
 * when an address first names it.
 */
#include "timeserver/TimeServer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "names/SettingNames.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace zuvo {

namespace {

std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// `tm` counts years from 1900 and months from 0, so December 2026 becomes 126 and 11.
std::tm toTm(const LocalMoment& m) {
    std::tm t{};
    t.tm_year = m.year - 1900;
    t.tm_mon = m.month - 1;
    t.tm_mday = m.day;
    t.tm_hour = m.hour;
    t.tm_min = m.minute;
    t.tm_sec = m.second;
    return t;
}

LocalMoment fromTm(const std::tm& t, long offset) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, offset};
}

std::string twoDigits(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::string isoDate(const LocalMoment& m) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", m.year, m.month, m.day);
    return b;
}

std::string clock(const LocalMoment& m) {
    return twoDigits(m.hour) + ":" + twoDigits(m.minute) + ":" + twoDigits(m.second);
}

// The sign is taken off first so that the divisions work on a positive number: -12600 gives
// "-03:30". Seconds beyond a whole minute are dropped.
std::string offsetText(long seconds) {
    const char sign = seconds < 0 ? '-' : '+';
    const long a = seconds < 0 ? -seconds : seconds;
    return sign + twoDigits(static_cast<int>(a / 3600)) + ":" +
           twoDigits(static_cast<int>(a % 3600 / 60));
}

// `tm_gmtoff` is the offset in force at this moment, daylight saving included.
LocalMoment machineNow() {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return fromTm(t, t.tm_gmtoff);
}

}  // namespace

// The `%n` stores how many characters were read without counting towards the 7, so text after the
// seconds is rejected by the length comparison. The result keeps a UTC offset of 0.
std::optional<LocalMoment> parseMoment(const std::string& text) {
    LocalMoment m;
    char sep = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &m.year, &m.month, &m.day, &sep,
                    &m.hour, &m.minute, &m.second, &used) != 7 ||
        static_cast<std::size_t>(used) != text.size() || (sep != ' ' && sep != 'T'))
        return std::nullopt;
    if (m.year < 0) return std::nullopt;  // "-001" fits the four places
    // An impossible date or time comes back changed from the round trip.
    std::tm t = toTm(m);
    // `timegm` normalises what it is given: 2026-02-30 returns as 2026-03-02 and fails the
    // comparison. A second of 60 fails in the same way.
    const std::time_t s = timegm(&t);
    std::tm back{};
    gmtime_r(&s, &back);
    LocalMoment checked = fromTm(back, 0);
    if (checked.year != m.year || checked.month != m.month || checked.day != m.day ||
        checked.hour != m.hour || checked.minute != m.minute || checked.second != m.second)
        return std::nullopt;
    return m;
}

// The UTC offset is carried over unchanged, even when the shift crosses a daylight saving change.
// One second after 2026-12-31 23:59:59 is 2027-01-01 00:00:00.
LocalMoment shifted(const LocalMoment& m, long long seconds) {
    std::tm t = toTm(m);
    const std::time_t s = timegm(&t) + static_cast<std::time_t>(seconds);
    std::tm out{};
    gmtime_r(&s, &out);
    return fromTm(out, m.utcOffsetSeconds);
}

std::string timeText(const LocalMoment& m) {
    return isoDate(m) + "/" + clock(m);
}

std::string dateJson(const LocalMoment& m) {
    std::tm t = toTm(m);
    // `timegm` reads the local fields as UTC, so the offset is subtracted to get the true epoch:
    // 1970-01-01 01:00:00 at +3600 gives 0.
    const long long epochSeconds = static_cast<long long>(timegm(&t)) - m.utcOffsetSeconds;
    return "{\"datetime\":\"" + isoDate(m) + "T" + clock(m) + ".000000" +
           offsetText(m.utcOffsetSeconds) + "\",\"utc_offset\":\"" +
           offsetText(m.utcOffsetSeconds) + "\",\"unixtime\":" + std::to_string(epochSeconds) + "}";
}

bool inFourDigitYears(const LocalMoment& m) {
    return m.year >= 0 && m.year <= 9999;
}

// The clamp comes after the shift, so it covers the fixed moment and the machine's clock alike,
// and keeps the UTC offset.
LocalMoment reportedNow(const TimeServerOptions& options) {
    const LocalMoment m =
        shifted(options.fixed ? *options.fixed : machineNow(), options.offsetSeconds);
    if (inFourDigitYears(m)) return m;
    return m.year < 0 ? LocalMoment{0, 1, 1, 0, 0, 0, m.utcOffsetSeconds}
                      : LocalMoment{9999, 12, 31, 23, 59, 59, m.utcOffsetSeconds};
}

// The handlers hold their own copies of `options`, so they do not depend on the caller's object,
// and later changes to it do not reach them. The probe answers without reading the clock.
LoopbackRoutes timeRoutes(const TimeServerOptions& options) {
    return {
        {TimeServer::kTimePath,
         [options] {
             return LoopbackAnswer{timeText(reportedNow(options)), "text/plain"};
         }},
        {TimeServer::kDatePath,
         [options] {
             return LoopbackAnswer{dateJson(reportedNow(options)), "application/json"};
         }},
        {TimeServer::kProbePath,
         [] {
             return LoopbackAnswer{"ok", "text/plain"};
         }},
    };
}

struct TimeServer::Impl {
    TimeServerOptions options;
    std::unique_ptr<LoopbackHttp> http;
};

TimeServer::TimeServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because destroying `impl_` needs the complete `Impl`. That ends `http`, which stops
// the serving.
TimeServer::~TimeServer() = default;

int TimeServer::port() const {
    // `http` is not null in a server that a caller holds, since `start` gives out none without it.
    return impl_->http->port();
}

std::string TimeServer::hostAndPort() const {
    return "127.0.0.1:" + std::to_string(port());
}

LocalMoment TimeServer::now() const {
    return reportedNow(impl_->options);
}

std::unique_ptr<TimeServer> TimeServer::start(const TimeServerOptions& options,
                                              std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    std::unique_ptr<TimeServer> server(new TimeServer(std::move(impl)));
    // With `options.port` 0 the real port is known only from `http`, which is why `port` asks it
    // and not the options.
    server->impl_->http = startLoopbackHttp(options.port, timeRoutes(options), error);
    if (!server->impl_->http) return nullptr;
    return server;
}

// `settings` is kept by reference and read only at the first address that needs the server, so it
// must outlive this object.
BuiltInTimeServer::BuiltInTimeServer(const Settings& settings, Starter start)
    : settings_(settings), start_(start) {}

BuiltInTimeServer::~BuiltInTimeServer() = default;

ResolvedAddress BuiltInTimeServer::resolve(const std::string& url) {
    const std::string placeholder = addresses::kBuiltInServer;
    auto at = url.find(placeholder);
    if (at == std::string::npos) return {url, {}};
    // Taken only once the address is known to name the server; other addresses neither wait nor
    // start anything. Concurrent first callers wait here for the one start.
    std::lock_guard lock(mutex_);
    if (!tried_) {
        // Set before the attempt, so a failed start is not tried again.
        tried_ = true;
        server_ = startNow();
    }
    if (!server_) return {url, "the built-in time server did not start (" + startError_ + ")"};
    std::string out = url;
    // The inserted host and port hold no placeholder, so searching on from `at` ends after the
    // last occurrence.
    for (; at != std::string::npos; at = out.find(placeholder, at))
        out.replace(at, placeholder.size(), server_->hostAndPort());
    return {out, {}};
}

// The pointer stays valid as long as this object, because `server_` is assigned at most once.
const TimeServer* BuiltInTimeServer::running() const {
    std::lock_guard lock(mutex_);
    return server_.get();
}

// Runs under the lock held by `resolve`, which also guards `startError_`. Bad settings are logged
// but do not prevent the start; the port stays 0, so a free one is taken.
std::unique_ptr<TimeServer> BuiltInTimeServer::startNow() {
    TimeServerOptions options;
    const std::string fixed = settings_.text("timeserver.fixed");
    if (!fixed.empty()) {
        // A text that does not parse leaves `fixed` unset, which is what selects the machine's
        // clock.
        options.fixed = parseMoment(fixed);
        if (!options.fixed)
            log().error("timeserver.fixed is not a time (YYYY-MM-DD HH:MM:SS): " + fixed +
                        "; the built-in time server keeps the machine's clock");
    }
    const double offset = settings_.number("timeserver.offsetSeconds");
    const auto most = static_cast<double>(TimeServerOptions::kMostOffsetSeconds);
    if (!(std::abs(offset) <= most))
        log().error(
            "timeserver.offsetSeconds is beyond a hundred years either way: " + numberText(offset) +
            "; the built-in time server uses " + (offset < 0 ? "-" : "") +
            std::to_string(TimeServerOptions::kMostOffsetSeconds));
    // Clamped before the cast, because converting a double too large for the integer type is
    // undefined.
    options.offsetSeconds = static_cast<long long>(std::clamp(offset, -most, most));
    // A fixed moment can be checked once, here. For example, 9999-12-31 23:59:55 with an offset of
    // 10 lands in the year 10000, so 23:59:59 is reported.
    if (options.fixed && !inFourDigitYears(shifted(*options.fixed, options.offsetSeconds)))
        log().error("timeserver.fixed " + fixed + " with timeserver.offsetSeconds " +
                    numberText(offset) +
                    " is past the years 0 to 9999; the built-in time server reports the " +
                    (options.offsetSeconds < 0 ? "first" : "last") + " second of them");
    auto server = start_(options, startError_);
    if (!server)
        log().error("The built-in time server did not start: " + startError_ +
                    "; the addresses that name it fail without being asked");
    return server;
}

}  // namespace zuvo
