// The analytics collector of the real executable against a collector on the loopback: a run
// while the collector is down keeps its events in the data folder's queue, and the next run,
// with the collector up, delivers them and its own, in batches, each event once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

namespace fs = std::filesystem;

int portOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

// The events of the analytics file, in the order they were sent.
std::vector<std::string> fileEvents(const testing::TempDir& folder) {
    std::vector<std::string> names;
    std::ifstream in(folder.file("analytics.jsonl"));
    for (std::string line; std::getline(in, line);)
        names.push_back(nlohmann::json::parse(line)["name"]);
    return names;
}

void runApp(const testing::TempDir& folder, const std::string& settings,
            const std::string& scenario) {
    folder.write("settings.json", settings);
    folder.write("run.zuvo", scenario);
    std::string command = std::string(ZUVO_EXECUTABLE) + " --data-dir '" + folder.path() +
                          "' --settings '" + folder.file("settings.json") + "' script '" +
                          folder.file("run.zuvo") + "' > '" + folder.file("out.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::string settingsFor(const std::string& url, double batchSeconds) {
    return nlohmann::json{{"analytics.collectorUrl", url},
                          {"analytics.batchEvents", 3},
                          {"analytics.batchSeconds", batchSeconds},
                          {"web.connectSeconds", 2},
                          {"web.timeoutSeconds", 5}}
        .dump();
}

// The main menu's first event and six of the wallet's page links: seven events.
const char* const kFirstRun =
    "pref ilkk int 1\nload baslangıc\nframes 1\n"
    "call altin_elmas.instagit\ncall altin_elmas.facegit\ncall altin_elmas.instagit\n"
    "call altin_elmas.facegit\ncall altin_elmas.instagit\ncall altin_elmas.facegit\n"
    "frames 3\n";
// The menu again and two more, then frames enough for every batch to go and be answered.
const char* const kSecondRun =
    "load baslangıc\nframes 1\ncall altin_elmas.facegit\ncall altin_elmas.instagit\n"
    "frames 20\n";

TEST(Collector, ARunWhileItIsDownKeepsItsEventsAndTheNextRunDeliversEveryEventOnce) {
    testing::TempDir folder;
    const std::string downUrl = testing::refusedUrl();
    const std::string url = downUrl + "collect";

    runApp(folder, settingsFor(url, 3600), kFirstRun);
    const std::vector<std::string> firstEvents = fileEvents(folder);
    ASSERT_EQ(firstEvents.size(), 7u);
    // Two full batches wait on disk; the seventh event waits for the next batch.
    std::size_t batchFiles = 0;
    for (const auto& e : fs::directory_iterator(folder.file("analytics-queue")))
        if (e.path().filename().string().starts_with("batch-")) ++batchFiles;
    EXPECT_EQ(batchFiles, 2u);

    testing::LoopbackServer collector(portOf(downUrl));
    ASSERT_NE(collector.port(), 0) << "the port was taken meanwhile";
    std::mutex mutex;
    std::vector<nlohmann::json> posts;
    collector.server.Post("/collect", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        posts.push_back(nlohmann::json::parse(req.body, nullptr, false));
        EXPECT_EQ(req.get_header_value("Content-Type"), "application/json");
        res.status = 200;
    });
    collector.run();
    runApp(folder, settingsFor(url, 0), kSecondRun);
    collector.stop();

    const std::vector<std::string> allEvents = fileEvents(folder);
    ASSERT_GT(allEvents.size(), firstEvents.size());
    std::vector<std::string> delivered;
    std::vector<int> seqs;
    std::set<std::string> ids;
    for (const auto& body : posts) {
        ASSERT_TRUE(body.is_object());
        ids.insert(body["batch"].get<std::string>());
        EXPECT_LE(body["events"].size(), 3u) << "batches of at most three";
        for (const auto& e : body["events"]) {
            delivered.push_back(e["name"]);
            seqs.push_back(e["seq"]);
        }
    }
    EXPECT_EQ(delivered, allEvents) << "every event of both runs, once, in order";
    for (std::size_t i = 0; i < seqs.size(); ++i) EXPECT_EQ(seqs[i], static_cast<int>(i) + 1);
    EXPECT_EQ(ids.size(), posts.size()) << "each batch has an id of its own";
    // Nothing is left to send.
    for (const auto& e : fs::directory_iterator(folder.file("analytics-queue")))
        EXPECT_FALSE(e.path().filename().string().starts_with("batch-")) << e.path();
    std::ifstream pending(folder.file("analytics-queue/pending.jsonl"));
    std::string line;
    EXPECT_FALSE(std::getline(pending, line)) << line;
}

// A collector address that is no web address leaves the collector off and says so; the file
// is written as always.
TEST(Collector, ABadAddressLeavesItOffAndTheFileIsWrittenAsAlways) {
    testing::TempDir folder;
    runApp(folder, R"({"analytics.collectorUrl": "ftp://127.0.0.1/collect"})",
           "pref ilkk int 1\nload baslangıc\nframes 2\n");
    EXPECT_EQ(fileEvents(folder), std::vector<std::string>{"BURCLAR"});
    EXPECT_FALSE(fs::exists(folder.file("analytics-queue")));
    std::ifstream log(folder.file("zuvo.log"));
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("analytics.collectorUrl is not an http or https address"),
              std::string::npos);
}

}  // namespace
}  // namespace zuvo
