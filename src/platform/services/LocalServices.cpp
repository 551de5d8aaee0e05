/*
 * Builds the set of local services and loads the default settings from its resources; without a
 * settings file, nothing is overlaid.
 */
#include "platform/services/LocalServices.h"

namespace zuvo {

LocalServices::LocalServices(std::string resourceFolder, std::string analyticsFile)
    : analytics(std::move(analyticsFile)), resources(resourceFolder) {
    if (auto defaults = resources.read("config/settings.json"))
        settings.overlay(
            *defaults, resourceFolder.empty() ? "built-in settings" : "config/settings.json", true);
}

// The result holds plain pointers to this object's members, so this object must outlive whoever
// uses them.
Services LocalServices::services() {
    return {.store = &store,
            .analytics = &analytics,
            .audio = &audio,
            .urls = &urls,
            .resources = &resources,
            .settings = &settings,
            .adverts = &adverts,
            .gallery = &gallery,
            .push = &push,
            .web = &web,
            .reachability = &reachability,
            .shareSheet = &shareSheet};
}

}  // namespace zuvo
