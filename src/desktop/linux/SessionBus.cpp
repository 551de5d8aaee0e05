/*
 * Looks for a non-empty bus address in the environment, then for a "bus" entry in the runtime
 * directory; lookup errors count as absent.
 */
#include "desktop/linux/SessionBus.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zuvo {

bool sessionBusKnown() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return (address && *address) ||
           (runtime && *runtime && std::filesystem::exists(std::string(runtime) + "/bus", ec));
}

}  // namespace zuvo
