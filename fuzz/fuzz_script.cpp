// Scenario files: the words of every line, and the time-of-day reader scripts and settings use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "script/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    zuvo::ScriptRunner::split(text, words);
    if (auto t = zuvo::parseTimeOfDay(text)) {
        // What reads back must print as the same time.
        auto again = zuvo::parseTimeOfDay(zuvo::formatTimeOfDay(t->hours, t->minutes, t->seconds));
        if (!again || again->totalSeconds() != t->totalSeconds()) __builtin_trap();
    }
    return 0;
}
