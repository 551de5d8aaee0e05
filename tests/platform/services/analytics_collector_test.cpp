// The collector's batching, its queue on disk and its retries, against a stand-in for the web
// whose answers the test gives (the real POST against a loopback server is in the app's test).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/AnalyticsCollector.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

// The POSTs the collector made, each answered when the test says.
struct StandInWeb {
    struct Sent {
        std::string url;
        nlohmann::json body;
        std::shared_ptr<WebExchange> exchange;
    };
    AnalyticsCollector::Post post() {
        return [this](const std::string& url, const std::string& json) {
            auto exchange = std::make_shared<WebExchange>();
            exchange->url = url;
            sent.push_back({url, nlohmann::json::parse(json), exchange});
            return WebRequest(exchange);
        };
    }
    void answer(long status) {
        auto& e = *sent.back().exchange;
        e.response.status = status;
        e.done = true;
    }
    void fail(const std::string& why) {
        auto& e = *sent.back().exchange;
        e.response.networkError = true;
        e.response.error = why;
        e.done = true;
    }
    std::vector<Sent> sent;
};

std::vector<std::string> namesOf(const nlohmann::json& body) {
    std::vector<std::string> names;
    for (const auto& e : body["events"]) names.push_back(e["name"]);
    return names;
}

CollectorOptions options(std::size_t batchEvents, double batchSeconds) {
    return {"http://127.0.0.1:9/collect", batchEvents, batchSeconds};
}

void addEvents(AnalyticsCollector& c, std::initializer_list<const char*> names) {
    for (const char* n : names) c.add({n, 1.0f});
}

TEST(AnalyticsCollector, SendsFullBatchesAtOnceAndTheRestWhenTheOldestIsDue) {
    testing::TempDir folder;
    StandInWeb web;
    AnalyticsCollector c(options(3, 10), folder.file("queue"), web.post());
    c.tick(0);
    addEvents(c, {"a", "b", "c", "d", "e", "f", "g"});
    c.tick(1);
    ASSERT_EQ(web.sent.size(), 1u) << "one batch in flight at a time";
    EXPECT_EQ(web.sent[0].url, "http://127.0.0.1:9/collect");
    EXPECT_EQ(namesOf(web.sent[0].body), (std::vector<std::string>{"a", "b", "c"}));
    web.answer(200);
    c.tick(2);
    ASSERT_EQ(web.sent.size(), 2u);
    EXPECT_EQ(namesOf(web.sent[1].body), (std::vector<std::string>{"d", "e", "f"}));
    web.answer(204);
    c.tick(3);
    EXPECT_EQ(web.sent.size(), 2u) << "one event is not a batch before it is due";
    c.tick(11);
    ASSERT_EQ(web.sent.size(), 3u);
    EXPECT_EQ(namesOf(web.sent[2].body), (std::vector<std::string>{"g"}));
    web.answer(200);
    c.tick(12);
    EXPECT_EQ(c.queue().batches() + c.queue().waiting(), 0u);

    // Every event numbered once in order, every batch with an id of its own.
    std::vector<int> seqs;
    std::set<std::string> ids;
    for (const auto& s : web.sent) {
        ids.insert(s.body["batch"].get<std::string>());
        for (const auto& e : s.body["events"]) {
            seqs.push_back(e["seq"]);
            EXPECT_EQ(e["value"], 1.0);
            EXPECT_TRUE(e["time"].is_string());
        }
    }
    EXPECT_EQ(seqs, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ids.size(), 3u);
}

// Only a 2xx answer takes a batch: after a failure of any kind the same batch (the same id
// and events) goes again after the pause, and the pauses grow.
TEST(AnalyticsCollector, ABatchNotTakenIsSentAgainAsItWasAfterAGrowingPause) {
    testing::TempDir folder;
    StandInWeb web;
    AnalyticsCollector c(options(1, 0), folder.file("queue"), web.post());
    c.add({"Click Continue", 4.0f});
    log().clearCapture();
    c.tick(0);
    web.fail("Connection refused");
    c.tick(1);  // the pause starts when the failure is heard
    EXPECT_EQ(web.sent.size(), 1u) << "no new try before the pause";
    c.tick(3);
    ASSERT_EQ(web.sent.size(), 2u);
    web.answer(503);
    c.tick(3.5);
    c.tick(7.4);
    EXPECT_EQ(web.sent.size(), 2u) << "the second pause is twice the first";
    c.tick(7.5);
    ASSERT_EQ(web.sent.size(), 3u);
    web.answer(302);
    c.tick(8);
    c.tick(16);
    ASSERT_EQ(web.sent.size(), 4u);
    for (const auto& s : web.sent) EXPECT_EQ(s.body, web.sent[0].body);
    web.answer(200);
    c.tick(16.1);
    EXPECT_EQ(c.queue().batches(), 0u);

    // One line for the spell of failures, one when the collector answers again.
    std::vector<std::string> lines;
    for (const auto& l : log().lines())
        if (l.text.find("analytics collector") != std::string::npos) lines.push_back(l.text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Connection refused"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("reached again"), std::string::npos) << lines[1];
}

// A run that ends with batches not taken and events not cut leaves them on disk; the next run
// sends them first, the batch with its old id, before anything of its own.
TEST(AnalyticsCollector, WhatARunCouldNotSendTheNextRunSendsFirst) {
    testing::TempDir folder;
    std::string firstId;
    {
        StandInWeb web;
        AnalyticsCollector c(options(2, 60), folder.file("queue"), web.post());
        addEvents(c, {"a", "b", "c"});
        c.tick(0);
        ASSERT_EQ(web.sent.size(), 1u);
        firstId = web.sent[0].body["batch"];
        web.fail("Connection refused");
        c.tick(1);
    }
    StandInWeb web;
    AnalyticsCollector c(options(2, 60), folder.file("queue"), web.post());
    c.add({"d", std::nullopt});
    c.tick(0);
    ASSERT_EQ(web.sent.size(), 1u);
    EXPECT_EQ(web.sent[0].body["batch"], firstId);
    EXPECT_EQ(namesOf(web.sent[0].body), (std::vector<std::string>{"a", "b"}));
    web.answer(200);
    c.tick(1);
    ASSERT_EQ(web.sent.size(), 2u);
    EXPECT_EQ(namesOf(web.sent[1].body), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(web.sent[1].body["events"][0]["seq"], 3) << "numbers go on from the last run's";
    EXPECT_FALSE(web.sent[1].body["events"][1].contains("value"));
}

// The numbers go on across runs even when a run starts with nothing waiting.
TEST(AnalyticsCollector, NumbersGoOnAfterARunThatSentEverything) {
    testing::TempDir folder;
    {
        StandInWeb web;
        AnalyticsCollector c(options(2, 60), folder.file("queue"), web.post());
        addEvents(c, {"a", "b"});
        c.tick(0);
        ASSERT_EQ(web.sent.size(), 1u);
        web.answer(200);
        c.tick(1);
    }
    StandInWeb web;
    AnalyticsCollector c(options(1, 60), folder.file("queue"), web.post());
    c.add({"c", std::nullopt});
    c.tick(0);
    ASSERT_EQ(web.sent.size(), 1u);
    EXPECT_EQ(web.sent[0].body["events"][0]["seq"], 3);
}

// What a kill can leave: a batch cut while its events are still in the pending file (the kill
// came between the two writes), a torn last line, and a batch file that is not the queue's.
TEST(AnalyticsCollector, AQueueLeftByAKillNeitherDoublesNorLosesAnEvent) {
    testing::TempDir folder;
    auto event = [](int seq, const char* name) {
        return nlohmann::json{{"seq", seq}, {"name", name}, {"time", "2026-12-24T10:00:00Z"}};
    };
    folder.write(
        "queue/batch-000000000001.json",
        nlohmann::json{{"batch", "b1"}, {"events", {event(1, "a"), event(2, "b")}}}.dump());
    folder.write("queue/batch-000000000007.json", "{\"batch\": \"b7\", \"events\": [");
    folder.write("queue/pending.jsonl", event(1, "a").dump() + "\n" + event(2, "b").dump() + "\n" +
                                            event(3, "c").dump() + "\n{\"seq\": 4, \"na");
    log().clearCapture();
    StandInWeb web;
    AnalyticsCollector c(options(10, 60), folder.file("queue"), web.post());
    EXPECT_EQ(c.queue().batches(), 1u);
    EXPECT_EQ(c.queue().waiting(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder.file("queue/batch-000000000007.json.broken")));
    EXPECT_EQ(log().lines().size(), 2u) << "the set-aside batch and the torn line are told";
    c.tick(0);
    web.answer(200);
    c.tick(0.1);
    web.answer(200);
    c.tick(0.2);
    ASSERT_EQ(web.sent.size(), 2u);
    EXPECT_EQ(web.sent[0].body["batch"], "b1");
    EXPECT_EQ(namesOf(web.sent[1].body), (std::vector<std::string>{"c"}));
}

TEST(AnalyticsCollector, OnlyAnHttpOrHttpsAddressWithAHostTurnsItOn) {
    struct Case {
        nlohmann::json url;
        bool on;
        bool logged;
    };
    const Case cases[] = {
        {"", false, false},
        {42, false, false},  // the settings drop a value of the wrong type themselves
        {"http://127.0.0.1:8080/collect", true, false},
        {"https://user:secret@collector.example.com/v1?x=1", true, false},
        {"http://[::1]:9000/", true, false},
        {"ftp://user:secret@collector.example.com/", false, true},
        {"collector.example.com/collect", false, true},
        {"http://", false, true},
        {"http:///collect", false, true},
        {"http://host:0/", false, true},
        {"http://host:99999/", false, true},
        {"http://host:80x/", false, true},
        {"http://bad host/", false, true},
        {"http://[::1/", false, true},
    };
    for (const auto& k : cases) {
        Settings settings;
        settings.set(analyticsSettings::kCollectorUrl, k.url);
        log().clearCapture();
        auto o = collectorOptions(settings);
        EXPECT_EQ(o.has_value(), k.on) << k.url;
        EXPECT_EQ(!log().lines().empty(), k.logged) << k.url;
        for (const auto& line : log().lines())
            EXPECT_EQ(line.text.find("secret"), std::string::npos) << "the address is never logged";
    }
}

TEST(AnalyticsCollector, BatchSettingsOutOfRangeFallBackToTheDefaults) {
    Settings settings;
    settings.set(analyticsSettings::kCollectorUrl, "http://127.0.0.1:9/");
    settings.set(analyticsSettings::kBatchEvents, 0);
    settings.set(analyticsSettings::kBatchSeconds, -1);
    log().clearCapture();
    auto o = collectorOptions(settings);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->batchEvents, CollectorOptions{}.batchEvents);
    EXPECT_EQ(o->batchSeconds, CollectorOptions{}.batchSeconds);
    EXPECT_EQ(log().lines().size(), 2u);
}

}  // namespace
}  // namespace zuvo
