#include "desktop/linux/GioLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace zuvo {

GioLoad loadGio(const std::string& library) {
    // GLib's and GObject's functions are found through GIO's own dependencies.
    auto bindAll = [](GioApi& api, auto& bind) {
#define ZUVO_GIO_BIND(name) bind(api.name, "g_" #name);
        ZUVO_GIO_FUNCTIONS(ZUVO_GIO_BIND)
#undef ZUVO_GIO_BIND
    };
    auto start = [](const GioApi&) { return std::string{}; };
    auto load = loadLibraryOnce<GioApi>(library, bindAll, start);
    return {load.api, load.error};
}

}  // namespace zuvo
