/*
 * Keeps numbered events on disk in two stages: each starts as a line of the pending file, and
 * cutting moves the oldest lines into a batch file that stands until the batch is reported taken.
 * Memory mirrors both stages, so after a failed write the queue goes on from memory. Loading reads
 * the batches first, then the last-number file, then the pending lines, because the highest
 * batched number decides which pending lines are leftovers.
 */
#include "platform/services/AnalyticsQueue.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/FileWrite.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace zuvo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPendingFile = "pending.jsonl";
constexpr const char* kBatchPrefix = "batch-";
constexpr const char* kBatchSuffix = ".json";
// The number of the last event cut into a batch: the numbers go on from it once every batch
// has been taken and nothing waits.
constexpr const char* kLastSeqFile = "last-seq";

// Uses gmtime_r with a local struct, so no static buffer is shared between threads. The text takes
// 20 characters and a terminator, well within the 32.
std::string utcNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// Indent -1 puts the whole value on one line, which the pending file needs with its one event per
// line. The replace handler swaps invalid UTF-8 in a name for the replacement character, where the
// default handler would throw.
std::string dumpJson(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Nothing means the file could not be opened; an empty file gives an empty text.
std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The number of a queued event, or nothing for a line the queue did not write.
std::optional<std::int64_t> seqOf(const nlohmann::json& event) {
    // The checks run before the reads because operator[] on a const object requires the key to
    // exist. A failed parse gives a discarded value, which is not an object and so ends here too.
    if (!event.is_object() || !event.contains("seq") || !event["seq"].is_number_integer() ||
        !event.contains("name") || !event["name"].is_string())
        return std::nullopt;
    return event["seq"].get<std::int64_t>();
}

// Batch files are named after their first event's number, so that their names sort in the
// order they were cut.
std::string batchName(std::int64_t firstSeq) {
    // Padding to 12 digits makes text order equal number order: 21 gives batch-000000000021.json,
    // which sorts before batch-000000000100.json.
    char name[48];
    std::snprintf(name, sizeof name, "%s%012lld%s", kBatchPrefix, static_cast<long long>(firstSeq),
                  kBatchSuffix);
    return name;
}

}  // namespace

AnalyticsQueue::AnalyticsQueue(std::string folder) : folder_(std::move(folder)) {
    load();
}

void AnalyticsQueue::load() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        reportWriteFailure("its folder cannot be made: " + ec.message());
        return;
    }
    std::vector<std::string> batchFiles;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kBatchPrefix) && name.ends_with(kBatchSuffix))
            batchFiles.push_back(entry.path().string());
        else if (name.ends_with(".new"))
            fs::remove(entry.path(), ec);  // a write that a kill cut short; its old file stands
    }
    // Directory iteration has no defined order; sorting puts the oldest batch at the front, where
    // oldest() and taken() work.
    std::sort(batchFiles.begin(), batchFiles.end());
    for (const auto& path : batchFiles) loadBatch(path);
    loadLastSeq();
    loadPending();
}

void AnalyticsQueue::loadLastSeq() {
    const std::string path = folder_ + "/" + kLastSeqFile;
    auto text = readWhole(path);
    if (!text) return;
    std::int64_t last = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), last);
    // Accepts digits that end the file or are followed by a newline, as cut() writes them: "40\n"
    // gives 40, while "40x" is refused.
    if (error != std::errc{} || last < 0 || (end != text->data() + text->size() && *end != '\n')) {
        log().error("analytics queue: " + path + " cannot be read; numbers go on from the queue's");
        return;
    }
    // Taking the maximum means an outdated file never lowers a number: with a batch ending at 60
    // and 40 in the file, both stay at 60.
    lastBatchedSeq_ = std::max(lastBatchedSeq_, last);
    lastSeq_ = std::max(lastSeq_, last);
}

// Parses without exceptions and accepts the batch only if every event in it has a number and a
// name. The text is kept as read, so a batch sent again after a restart has the same id and body.
void AnalyticsQueue::loadBatch(const std::string& path) {
    auto text = readWhole(path);
    auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    std::int64_t last = 0;
    bool good = j.is_object() && j.contains("batch") && j["batch"].is_string() &&
                j.contains("events") && j["events"].is_array() && !j["events"].empty();
    if (good)
        for (const auto& e : j["events"]) {
            auto seq = seqOf(e);
            if (!seq)
                good = false;
            else
                last = std::max(last, *seq);
        }
    if (!good) {
        std::error_code ec;
        // The new ending no longer matches the batch suffix, so later loads pass the file over.
        fs::rename(path, path + ".broken", ec);
        log().error("analytics queue: a batch that cannot be read is set aside: " + path +
                    ".broken");
        return;
    }
    batches_.push_back({j["batch"].get<std::string>(), path, *text, j["events"].size()});
    lastBatchedSeq_ = std::max(lastBatchedSeq_, last);
    lastSeq_ = std::max(lastSeq_, last);
}

void AnalyticsQueue::loadPending() {
    const std::string path = folder_ + "/" + kPendingFile;
    auto text = readWhole(path);
    if (!text) return;
    std::istringstream lines(*text);
    std::size_t damaged = 0;
    // A last line without its newline would run together with the next event appended, so the file
    // is rewritten even if that line is readable.
    bool rewrite = !text->empty() && text->back() != '\n';
    for (std::string line; std::getline(lines, line);) {
        auto seq = seqOf(nlohmann::json::parse(line, nullptr, false));
        if (!seq) {
            ++damaged;
            continue;
        }
        // Cut into a batch by a run that was stopped before it could shorten this file.
        if (*seq <= lastBatchedSeq_) {
            rewrite = true;
            continue;
        }
        pending_.push_back(line);
        lastSeq_ = std::max(lastSeq_, *seq);
    }
    if (damaged > 0)
        log().error("analytics queue: " + std::to_string(damaged) + " damaged line(s) of " + path +
                    " dropped");
    if (damaged > 0 || rewrite) writePending();
}

bool AnalyticsQueue::writePending() {
    std::string text;
    for (const auto& line : pending_) text += line + '\n';
    if (writeFileWhole(folder_ + "/" + kPendingFile, text)) return true;
    reportWriteFailure(std::string(kPendingFile) + " cannot be written");
    return false;
}

void AnalyticsQueue::reportWriteFailure(const std::string& what) {
    // Only the first failure of a queue object is logged; later ones are silent, whatever their
    // cause.
    if (failedOnce_) return;
    failedOnce_ = true;
    log().error("analytics queue in " + folder_ + ": " + what +
                " (events are kept for this run only)");
}

// The event joins the queue in memory before the file is touched, so false means it is not safely
// on disk, not that it was refused. Its number is used up either way.
bool AnalyticsQueue::add(const DesignEvent& event) {
    nlohmann::json j = {{"seq", ++lastSeq_}, {"name", event.name}, {"time", utcNow()}};
    if (event.value) j["value"] = *event.value;
    pending_.push_back(dumpJson(j));
    std::ofstream out(folder_ + "/" + kPendingFile, std::ios::app | std::ios::binary);
    out << pending_.back() << '\n';
    out.flush();
    if (out) return true;
    reportWriteFailure(std::string(kPendingFile) + " cannot be written");
    return false;
}

std::optional<QueuedBatch> AnalyticsQueue::cut(std::size_t most) {
    if (pending_.empty() || most == 0) return std::nullopt;
    const std::size_t n = std::min(most, pending_.size());
    nlohmann::json events = nlohmann::json::array();
    // Parsing may throw here, but every pending line was either checked by loadPending() or made
    // by dumpJson().
    for (std::size_t i = 0; i < n; ++i) events.push_back(nlohmann::json::parse(pending_[i]));
    const std::int64_t first = events.front()["seq"].get<std::int64_t>();
    lastBatchedSeq_ = events.back()["seq"].get<std::int64_t>();
    QueuedBatch batch{systemRandomHex(32), folder_ + "/" + batchName(first), {}, n};
    batch.body = dumpJson({{"batch", batch.id}, {"events", std::move(events)}});
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    // The batch file must be written before the pending file is shortened. A stop between the two
    // leaves the events in both, and loadPending() drops the second copies by number; the reverse
    // order could lose them.
    if (writeFileWhole(batch.path, batch.body)) {
        writePending();
        // After events 21 to 40 are cut this holds 40, so a run that finds no batches and no
        // pending lines still numbers its next event 41.
        if (!writeFileWhole(folder_ + "/" + kLastSeqFile, std::to_string(lastBatchedSeq_) + "\n"))
            reportWriteFailure(std::string(kLastSeqFile) + " cannot be written");
    } else {
        // The events stay in the pending file, to be cut again by the next run.
        reportWriteFailure("a batch cannot be written");
        // An empty path marks a batch held only in memory, for which taken() has no file to
        // remove.
        batch.path.clear();
    }
    batches_.push_back(batch);
    return batch;
}

// Null when no batch waits. The pointer must not be used after taken(), which destroys the front
// batch.
const QueuedBatch* AnalyticsQueue::oldest() const {
    return batches_.empty() ? nullptr : &batches_.front();
}

// Call only once the batch from oldest() is delivered, since its file goes too. If the removal
// fails the batch still leaves memory, but the next load finds its file and queues it again under
// the same id.
void AnalyticsQueue::taken() {
    if (batches_.empty()) return;
    if (!batches_.front().path.empty()) {
        std::error_code ec;
        fs::remove(batches_.front().path, ec);
        if (ec) reportWriteFailure("a delivered batch cannot be removed: " + ec.message());
    }
    batches_.pop_front();
}

}  // namespace zuvo
