// Scenario files: the words of every line, the time-of-day reader scripts and settings use,
// and the whole script run against the real screens (with a budget of frames, so that a long
// wait ends): any text runs to an exit code, and a failure says why.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/Components.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/services/LocalServices.h"
#include "script/Harness.h"
#include "script/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zuvo::ComponentRegistry registry = [] {
        zuvo::log().setEcho(false);
        zuvo::ComponentRegistry r;
        zuvo::registerComponents(r);
        return r;
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    zuvo::ScriptRunner::split(text, words);
    if (auto t = zuvo::parseTimeOfDay(text)) {
        // What reads back must print as the same time.
        auto again = zuvo::parseTimeOfDay(zuvo::formatTimeOfDay(t->hours, t->minutes, t->seconds));
        if (!again || again->totalSeconds() != t->totalSeconds()) __builtin_trap();
    }

    zuvo::LocalServices local(ZUVO_SOURCE_DIR);
    zuvo::Harness harness(registry, local);
    int budget = 600;
    harness.runFrame = [&harness, &budget, frame = harness.runFrame](float dt) {
        frame(dt);
        if (--budget <= 0) harness.engine().quit();
    };
    std::ostringstream out, err;
    int code = zuvo::ScriptRunner(harness, {}, out, err).run(text);
    if (code < 0 || code > 2) __builtin_trap();
    if (code != 0 && err.str().empty()) __builtin_trap();  // a failure must say why
    return 0;
}
