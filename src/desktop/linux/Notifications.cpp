/*
 * Sends desktop notifications over D-Bus through function pointers in the table that loadGio
 * returns. The first show() makes bus() check for a session bus, load GIO and connect; later calls
 * reuse that result, success or failure. Each message is then queued without waiting for a reply,
 * and the destructor flushes what is still queued.
 */
#include "desktop/linux/Notifications.h"

#include "desktop/linux/GioLibrary.h"
#include "desktop/linux/SessionBus.h"
#include "platform/core/Log.h"

namespace zuvo {

// Calls are only queued by show(), so the flush lets a last notification leave before the
// reference goes. The connection from bus_get_sync is shared within the process, hence released
// here and not closed.
DesktopNotifier::~DesktopNotifier() {
    if (bus_) {
        gio_->dbus_connection_flush_sync(bus_, nullptr, nullptr);
        gio_->object_unref(bus_);
    }
}

GDBusConnection* DesktopNotifier::bus() {
    if (tried_) return bus_;
    // Set before the attempt, so a failure is remembered too: later calls return null without
    // logging again.
    tried_ = true;
    if (!sessionBusKnown()) {
        log().line("desktop notifications off: no session bus");
        return nullptr;
    }
    GioLoad gio = loadGio();
    if (!gio.api) {
        log().error("desktop notifications off: " + gio.error);
        return nullptr;
    }
    gio_ = gio.api;
    GError* error = nullptr;
    bus_ = gio_->bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus_) {
        log().error(std::string("desktop notifications off: ") +
                    (error ? error->message : "no session bus"));
        if (error) gio_->error_free(error);
    }
    return bus_;
}

void DesktopNotifier::show(const std::string& title, const std::string& body) {
    GDBusConnection* connection = bus();
    if (!connection) return;
    // Notify(app, replaces, icon, summary, body, actions, hints, timeout). Texts that are not
    // UTF-8 would be refused by the bus as a whole; they are cut where they stop being valid.
    auto valid = [this](const std::string& s) {
        // The validator points end at the first invalid byte, or past the last one when all is
        // valid: "ab\xFFcd" becomes "ab".
        const char* end = nullptr;
        gio_->utf8_validate(s.c_str(), static_cast<gssize>(s.size()), &end);
        return std::string(s.c_str(), end);
    };
    // The two null pointers stand for empty arrays of actions and hints; -1 leaves the display
    // time to the notification service.
    GVariant* args = gio_->variant_new("(susssasa{sv}i)", "Zuvo", 0u, "", valid(title).c_str(),
                                       valid(body).c_str(), nullptr, nullptr, -1);
    gio_->dbus_connection_call(connection, "org.freedesktop.Notifications",
                               "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                               "Notify", args, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
                               nullptr, nullptr);
}

}  // namespace zuvo
