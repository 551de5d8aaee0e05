// The user's settings file: any text is taken, partly taken or ignored, never a crash, and the
// defaults keep their types.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zuvo::log().setEcho(false);
    zuvo::Settings settings(R"({"pages.site": "https://example.com", "window.width": 450})");
    settings.overlay(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!settings.all()["pages.site"].is_string() || !settings.all()["window.width"].is_number())
        __builtin_trap();
    zuvo::log().clearCapture();
    return 0;
}
