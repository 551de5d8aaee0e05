#pragma once
// A small HTTP time service on the loopback address, in both forms the app reads: the refill
// countdown's "date/time" text, the check-in's JSON with its "datetime" field, and a probe.
// `zuvo timeserver` runs it on its own; the app starts one on a thread of its own for the
// default settings, when they are first asked for.
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/services/Web.h"
#include "timeserver/LoopbackHttp.h"

namespace zuvo {

class Settings;

// A wall-clock moment as the service reports it: local fields and their offset from UTC.
struct LocalMoment {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    long utcOffsetSeconds = 0;
};

// "YYYY-MM-DD HH:MM:SS" (also with a "T"); nothing for anything else or an impossible date.
[[nodiscard]] std::optional<LocalMoment> parseMoment(const std::string& text);
// Whether the moment's year is one that its answers can write in four digits (0 to 9999).
[[nodiscard]] bool inFourDigitYears(const LocalMoment& m);
// The moment `seconds` later (or earlier), across days, months and years.
[[nodiscard]] LocalMoment shifted(const LocalMoment& m, long long seconds);

// The answers.
[[nodiscard]] std::string timeText(const LocalMoment& m);  // "2026-12-24/10:00:00"
[[nodiscard]] std::string dateJson(const LocalMoment& m);  // {"datetime":"2026-12-24T10:00:00...

struct TimeServerOptions {
    // The largest offset either way: a hundred years of 365.25 days.
    static constexpr long long kMostOffsetSeconds = 3'155'760'000;

    int port = 0;  // 0: a free port
    // A moment that stands still; the machine's local time when not set.
    std::optional<LocalMoment> fixed;
    long long offsetSeconds = 0;  // added to what is reported, within kMostOffsetSeconds
};

// What the service reports now: the fixed moment or the machine's clock, with the offset, held
// within the four-digit years (the first or last second of them when the offset leads past).
[[nodiscard]] LocalMoment reportedNow(const TimeServerOptions& options);

// The service's paths (TimeServer::kTimePath ...) and their answers; a server of the folder's
// (LoopbackHttp.h, SiteHttp.h) serves them.
[[nodiscard]] LoopbackRoutes timeRoutes(const TimeServerOptions& options);

class TimeServer {
  public:
    static constexpr const char* kTimePath = "/time";
    static constexpr const char* kDatePath = "/datetime";
    static constexpr const char* kProbePath = "/probe";

    // Listens on 127.0.0.1; nothing (and the reason) when the port cannot be taken.
    static std::unique_ptr<TimeServer> start(const TimeServerOptions& options, std::string& error);
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    [[nodiscard]] int port() const;
    // "127.0.0.1:PORT"
    [[nodiscard]] std::string hostAndPort() const;
    // What the service reports now.
    [[nodiscard]] LocalMoment now() const;

  private:
    struct Impl;
    explicit TimeServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The built-in server for addresses that name it: "{timeserver}" in an address stands for its
// loopback address and port. It starts at the first address that names it, not before (a
// start that never asks the time never opens the server's library), and serves until this goes
// away; "timeserver.fixed" and "timeserver.offsetSeconds", read then, set its clock. A server
// that cannot start is logged once, and the addresses that name it are refused from then on.
class BuiltInTimeServer {
  public:
    using Starter = std::unique_ptr<TimeServer> (*)(const TimeServerOptions&, std::string& error);
    explicit BuiltInTimeServer(const Settings& settings, Starter start = &TimeServer::start);
    ~BuiltInTimeServer();
    BuiltInTimeServer(const BuiltInTimeServer&) = delete;
    BuiltInTimeServer& operator=(const BuiltInTimeServer&) = delete;

    // `url` with "{timeserver}" replaced by the running server's "127.0.0.1:PORT"; unchanged
    // when it names no built-in server; refused, with why, when that server could not start.
    [[nodiscard]] ResolvedAddress resolve(const std::string& url);
    // The server once started, nothing before.
    [[nodiscard]] const TimeServer* running() const;

  private:
    [[nodiscard]] std::unique_ptr<TimeServer> startNow();

    const Settings& settings_;
    Starter start_;
    mutable std::mutex mutex_;
    std::unique_ptr<TimeServer> server_;
    bool tried_ = false;
    std::string startError_;  // why it did not start
};

}  // namespace zuvo
