#pragma once
// The collector's queue on disk: events wait in `pending.jsonl` until they are cut into a
// batch, and a batch waits in a file of its own until the collector has taken it. A batch is
// cut once, with its id, and sent as it was cut however often it is tried, so that a collector
// that got it before a lost answer can drop the repeat by its id. A run that is killed loses
// at most the last events not yet written; a kill while a batch is cut neither loses nor
// doubles an event (the numbers of the events tell which of them a batch already holds). The
// numbers go on across runs, also after a run that left nothing waiting.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace zuvo {

struct QueuedBatch {
    std::string id;
    std::string path;  // its file in the queue's folder
    std::string body;  // the JSON text posted
    std::size_t events = 0;
};

class AnalyticsQueue {
  public:
    // Opens the queue in `folder` (made when missing) with what an earlier run left in it. A
    // file that cannot be read as the queue writes it is set aside with a log line.
    explicit AnalyticsQueue(std::string folder);

    // Adds an event stamped with the wall clock's time; false (logged once) when it could not
    // be written, and it is kept in memory for this run all the same.
    bool add(const DesignEvent& event);
    // Cuts the next batch of at most `most` waiting events; nothing when none wait.
    std::optional<QueuedBatch> cut(std::size_t most);
    // The oldest batch cut and not yet taken.
    [[nodiscard]] const QueuedBatch* oldest() const;
    // The collector took the oldest batch: it leaves the queue.
    void taken();

    [[nodiscard]] std::size_t waiting() const { return pending_.size(); }
    [[nodiscard]] std::size_t batches() const { return batches_.size(); }
    [[nodiscard]] const std::string& folder() const { return folder_; }

  private:
    void load();
    void loadBatch(const std::string& path);
    void loadLastSeq();
    void loadPending();
    bool writePending();
    void reportWriteFailure(const std::string& what);

    std::string folder_;
    std::deque<QueuedBatch> batches_;
    std::vector<std::string> pending_;  // each event's JSON line
    std::int64_t lastSeq_ = 0;          // the number of the last event queued
    std::int64_t lastBatchedSeq_ = 0;   // the number of the last event in a batch
    bool failedOnce_ = false;
};

}  // namespace zuvo
