/*
 * Asks the desktop portal for a picture on a private bus connection, blocking the calling thread
 * in its own GLib loop. The chooser first subscribes to the answer's signal, then sends OpenFile,
 * then turns the loop until the signal arrives, the portal leaves the bus or another thread calls
 * stop. The signal handlers write into a Waiting on the asking thread's stack, so the subscription
 * and the name watch must end before that function returns. PortalStop's mutex guards the only
 * state that two threads share.
 */
#include "desktop/linux/PortalChooser.h"

#include <atomic>

#include "desktop/linux/GioLibrary.h"
#include "desktop/linux/SessionBus.h"

namespace zuvo {

namespace {

constexpr const char* kPortal = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";

// Filled by the handlers while the loop turns. The response starts at 2, so a wait that ends
// without an answer counts as cancelled, not as chosen.
struct Waiting {
    explicit Waiting(const GioApi& gio) : g(gio) {}
    const GioApi& g;
    bool done = false;
    guint32 response = 2;  // 0 chosen, 1 cancelled, 2 ended some other way
    std::string uri;
};

// The lookup's array must be freed but its strings belong to results, so the URI is copied before
// results is released. Only the first URI is taken; a cancelled answer without one leaves it
// empty.
void heard(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
           GVariant* parameters, gpointer data) {
    auto& w = *static_cast<Waiting*>(data);
    const GioApi& g = w.g;
    GVariant* results = nullptr;
    g.variant_get(parameters, "(u@a{sv})", &w.response, &results);
    const gchar** uris = nullptr;
    if (g.variant_lookup(results, "uris", "^a&s", &uris) && uris && uris[0]) w.uri = uris[0];
    g.free(uris);
    g.variant_unref(results);
    w.done = true;
}

// Ends the wait when the portal has no owner on the bus, since no answer could then come; the
// response keeps its starting value of 2.
void vanished(GDBusConnection*, const gchar*, gpointer data) {
    static_cast<Waiting*>(data)->done = true;
}

// The request's object path, known before asking so that no answer is missed: the portal
// builds it from the caller's bus name and the token the caller hands it.
std::string requestPath(const GioApi& g, GDBusConnection* bus, const std::string& token) {
    // For the bus name ":1.42" and the token "zuvo1" the path ends in "/request/1_42/zuvo1".
    std::string sender = g.dbus_connection_get_unique_name(bus) + 1;  // without the ':'
    for (char& c : sender)
        if (c == '.') c = '_';
    return std::string(kPortalPath) + "/request/" + sender + "/" + token;
}

// Builds the a{sv} argument of OpenFile from the inside out: patterns go into one filter, the
// filter into the list, the list into the options. Adding or ending a builder consumes it, so none
// needs clearing. The handle_token must be the one given to requestPath, or the predicted path
// will not match.
GVariant* options(const GioApi& g, const std::string& token) {
    GVariantBuilder patterns;
    g.variant_builder_init(&patterns, variantType("a(us)"));
    for (const char* p : {"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif"})
        g.variant_builder_add(&patterns, "(us)", 0u, p);
    GVariantBuilder filters;
    g.variant_builder_init(&filters, variantType("a(sa(us))"));
    g.variant_builder_add(&filters, "(sa(us))", "Pictures", &patterns);
    GVariantBuilder all;
    g.variant_builder_init(&all, variantType("a{sv}"));
    g.variant_builder_add(&all, "{sv}", "handle_token", g.variant_new_string(token.c_str()));
    g.variant_builder_add(&all, "{sv}", "modal", g.variant_new_boolean(TRUE));
    g.variant_builder_add(&all, "{sv}", "filters", g.variant_builder_end(&filters));
    return g.variant_builder_end(&all);
}

// Closes the portal's dialog of a request that is no longer wanted.
void closeRequest(const GioApi& g, GDBusConnection* bus, const std::string& path) {
    GVariant* reply = g.dbus_connection_call_sync(
        bus, kPortal, path.c_str(), "org.freedesktop.portal.Request", "Close", nullptr, nullptr,
        G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
    if (reply) g.variant_unref(reply);
}

PortalAnswer ask(const GioApi& g, GDBusConnection* bus, GMainContext* context,
                 const std::string& title, PortalStop& stop) {
    static std::atomic<unsigned> asked{0};
    // The counter is atomic and raised before use, so every request in the process has its own
    // token, starting with "zuvo1".
    std::string token = "zuvo" + std::to_string(++asked);
    Waiting waiting{g};
    std::string path = requestPath(g, bus, token);
    auto subscribe = [&](const std::string& at) {
        return g.dbus_connection_signal_subscribe(
            bus, nullptr, "org.freedesktop.portal.Request", "Response", at.c_str(), nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, heard, &waiting, nullptr);
    };
    guint subscription = subscribe(path);
    GError* error = nullptr;
    // The reply brings only the request's handle; the user's choice comes later as the Response
    // signal. The floating arguments are taken over by the call.
    GVariant* reply = g.dbus_connection_call_sync(
        bus, kPortal, kPortalPath, "org.freedesktop.portal.FileChooser", "OpenFile",
        g.variant_new("(ss@a{sv})", "", title.c_str(), options(g, token)), variantType("(o)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    // Any failure of the call counts as having no portal, so that the caller can turn to another
    // chooser. The message is copied into the answer before the error is freed.
    if (!reply) {
        g.dbus_connection_signal_unsubscribe(bus, subscription);
        PortalAnswer none{PortalAnswer::NoPortal, {}, error->message};
        g.error_free(error);
        return none;
    }
    const gchar* handle = nullptr;
    g.variant_get(reply, "(&o)", &handle);
    // The handle points into the reply, so it must be copied into path before the reply is
    // released.
    if (handle != path) {  // an older portal picks its own path
        g.dbus_connection_signal_unsubscribe(bus, subscription);
        subscription = subscribe(path = handle);
    }
    g.variant_unref(reply);
    guint watch = g.bus_watch_name_on_connection(bus, kPortal, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                                 nullptr, vanished, &waiting, nullptr);
    // Registered before the loop's first check of stopped(): a stop that came earlier is seen by
    // that check, and a later one wakes the context.
    stop.waitIn(&g, context);
    while (!waiting.done && !stop.stopped()) g.main_context_iteration(context, TRUE);
    // Withdrawn before the caller releases the context, so that a late stop() cannot wake one that
    // is gone.
    stop.waitIn(nullptr, nullptr);
    g.bus_unwatch_name(watch);
    g.dbus_connection_signal_unsubscribe(bus, subscription);
    // Not done means that the loop ended through stop(), with the dialog perhaps still open.
    if (!waiting.done) {
        closeRequest(g, bus, path);
        return {PortalAnswer::Cancelled, {}, "closed the portal's picture chooser"};
    }

    if (waiting.response != 0) return {PortalAnswer::Cancelled, {}, {}};
    gchar* file = g.filename_from_uri(waiting.uri.c_str(), nullptr, nullptr);
    if (!file)
        return {PortalAnswer::Cancelled, {}, "the portal chose no local file: " + waiting.uri};
    PortalAnswer answer{PortalAnswer::Picked, file, {}};
    g.free(file);
    return answer;
}

}  // namespace

void PortalStop::stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    // A loop that is not blocked yet does not block at its next turn.
    if (waiting_) gio_->main_context_wakeup(waiting_);
}

bool PortalStop::stopped() {
    std::lock_guard lock(mutex_);
    return stopped_;
}

void PortalStop::waitIn(const GioApi* gio, GMainContext* context) {
    std::lock_guard lock(mutex_);
    gio_ = gio;
    waiting_ = context;
}

PortalAnswer choosePictureThroughPortal(const std::string& title, PortalStop& stop) {
    if (stop.stopped()) return {PortalAnswer::Cancelled, {}, {}};
    if (!sessionBusKnown()) return {PortalAnswer::NoPortal, {}, "no session bus"};
    GioLoad gio = loadGio();
    if (!gio.api) return {PortalAnswer::NoPortal, {}, gio.error};
    const GioApi& g = *gio.api;
    // A connection of this thread's own, whose signals arrive in this thread's loop.
    GMainContext* context = g.main_context_new();
    // Signals are delivered to the context that is the thread's default when they are subscribed
    // to, so this comes before the connection and stays until it is closed.
    g.main_context_push_thread_default(context);
    GError* error = nullptr;
    gchar* address = g.dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    GDBusConnection* bus =
        address
            ? g.dbus_connection_new_for_address_sync(
                  address,
                  static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                    G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                  nullptr, nullptr, &error)
            : nullptr;
    g.free(address);
    PortalAnswer answer;
    if (bus) {
        answer = ask(g, bus, context, title, stop);
        // The connection belongs to this call alone, so it can be closed without disturbing other
        // users of the bus.
        g.dbus_connection_close_sync(bus, nullptr, nullptr);
        g.object_unref(bus);
    } else {
        // The kind stays at its default, NoPortal.
        answer.why = error ? error->message : "no session bus";
    }
    if (error) g.error_free(error);
    g.main_context_pop_thread_default(context);
    g.main_context_unref(context);
    return answer;
}

}  // namespace zuvo
