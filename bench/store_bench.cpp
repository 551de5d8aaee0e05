// The preference store: the per-frame reads and writes, and a flush of the app's whole set of
// keys. The flush goes to a real file (synchronous=FULL), so its time is mostly the disk's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreFile.h"
#include "support/TempDir.h"

namespace {

using namespace zuvo;

// What a busy frame does: ten writes (some of changed values, the texts mostly unchanged, as
// the per-frame copies of input fields are) and ten reads.
void TenWritesTenReads(benchmark::State& state) {
    PreferenceStore store;
    const std::string name = "Ayşe Yılmaz";
    const std::string wish = "I wish to see the sea in spring";
    std::int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        store.setText("name", name);
        store.setText("globalHyl", wish);
        store.setText("ask", "Deniz");
        store.setInt("devamsayi", frame % 4);
        store.setInt("burcsayi", 3);
        store.setInt("cinssayi", 1);
        store.setInt("imgint", 1 + frame % 8);
        store.setInt("altinsayi", frame);
        store.setFloat("yuzdeint1", static_cast<float>(frame % 100));
        store.setInt("gunlukte", 0);
        benchmark::DoNotOptimize(store.getInt("devamsayi"));
        benchmark::DoNotOptimize(store.getInt("tmm"));
        benchmark::DoNotOptimize(store.getInt("_language_index"));
        benchmark::DoNotOptimize(store.getInt("altinsayi"));
        benchmark::DoNotOptimize(store.getInt("elmassayi"));
        benchmark::DoNotOptimize(store.getInt("cinssayi"));
        benchmark::DoNotOptimize(store.getFloat("yuzdeint1"));
        benchmark::DoNotOptimize(store.getText("di1"));
        benchmark::DoNotOptimize(store.getText("name"));
        benchmark::DoNotOptimize(store.getText("globalHyl"));
    }
    benchmark::DoNotOptimize(store.takeChanges());
}
BENCHMARK(TenWritesTenReads);

// A flush after all 60 keys changed: one transaction of 60 rows.
void Flush60ChangedKeys(benchmark::State& state) {
    zuvo::testing::TempDir dir;
    log().setEcho(false);
    PreferenceStore store;
    StoreFile file(store);
    file.open(dir.path() + "/prefs.db");
    std::vector<std::string> keys;
    for (int i = 0; i < 60; ++i) keys.push_back("key" + std::to_string(i));
    std::int32_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < 60; ++i) {
            if (i % 3 == 0)
                store.setInt(keys[i], round);
            else if (i % 3 == 1)
                store.setFloat(keys[i], static_cast<float>(round) * 0.5f);
            else
                store.setText(keys[i], "text of round " + std::to_string(round));
        }
        state.ResumeTiming();
        if (!file.flush()) state.SkipWithError("flush failed");
    }
    file.closeClean();
    log().setEcho(true);
}
BENCHMARK(Flush60ChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
