// A desktop notification service of the tests' own, for a private session bus: it takes the
// service's name, writes every notification it is asked to show as a line "SUMMARY<TAB>BODY"
// to a file, and ends on SIGTERM or after a given number of seconds, whichever comes first.
//
// usage: recording_notifier RECORD READY SECONDS
//   READY is written once the name is owned, so that a test knows when to start the app.
#include <gio/gio.h>
#include <glib-unix.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char* const kName = "org.freedesktop.Notifications";
const char* const kPath = "/org/freedesktop/Notifications";
// GDBus takes the methods and their signatures from this text, and turns away calls that don't
// match it before they reach onCall.
const char* const kInterface = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
  </interface>
</node>)";

// Lives on main's stack and is passed to the callbacks as a plain pointer, which holds because
// they run inside the main loop that main waits on.
struct State {
    std::string record;
    std::string ready;
    GMainLoop* loop = nullptr;
    GDBusNodeInfo* node = nullptr;
    // The id for the next notification. It starts at 1 because the notification protocol doesn't
    // allow 0 as an id.
    guint next = 1;
    int exitCode = 0;
};

// Answers each call once, on whichever branch matches its method, since a caller left without a
// reply would wait until its own timeout.
void onCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
            GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* state = static_cast<State*>(data);
    const std::string name = method;
    if (name == "Notify") {
        const gchar *app, *icon, *summary, *body;
        guint32 replaces;
        GVariant *actions, *hints;
        gint32 timeout;
        // The "&s" strings are borrowed from parameters and must not be freed, while the "@"
        // values come with references of their own, released below.
        g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                      &actions, &hints, &timeout);
        // The temporary stream is closed at the end of this statement, so the line is in the file
        // before the sender gets its reply. Append mode keeps the earlier notifications.
        std::ofstream(state->record, std::ios::app) << summary << '\t' << body << '\n';
        g_variant_unref(actions);
        g_variant_unref(hints);
        // The replaces id is ignored: two calls get 1 and 2 even if the second asks to replace the
        // first.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", state->next++));
    } else if (name == "GetCapabilities") {
        const gchar* caps[] = {"body", nullptr};
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
    } else if (name == "GetServerInformation") {
        g_dbus_method_invocation_return_value(
            invocation, g_variant_new("(ssss)", "recording", "zuvo tests", "1", "1.2"));
    } else {
        // Of the declared methods only CloseNotification gets here; it has no output, so a null
        // value serves as the empty reply.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }
}

const GDBusInterfaceVTable kVtable = {onCall, nullptr, nullptr, {}};

// GLib calls this once the bus is connected but before it asks for the name, so the object is in
// place before clients can find it by that name.
void onBus(GDBusConnection* bus, const gchar*, gpointer data) {
    auto* state = static_cast<State*>(data);
    g_dbus_connection_register_object(bus, kPath, state->node->interfaces[0], &kVtable, state,
                                      nullptr, nullptr);
}

void onName(GDBusConnection*, const gchar*, gpointer data) {
    std::ofstream(static_cast<State*>(data)->ready) << "ready\n";
}

// Also runs when the bus can't be reached or another service already holds the name. Exit code 1
// tells such a failure from a normal end.
void onNameLost(GDBusConnection*, const gchar*, gpointer data) {
    auto* state = static_cast<State*>(data);
    std::fprintf(stderr, "recording_notifier: the name %s cannot be had\n", kName);
    state->exitCode = 1;
    g_main_loop_quit(state->loop);
}

gboolean quit(gpointer data) {
    g_main_loop_quit(static_cast<State*>(data)->loop);
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: recording_notifier RECORD READY SECONDS\n");
        return 2;
    }
    State state;
    state.record = argv[1];
    state.ready = argv[2];
    state.loop = g_main_loop_new(nullptr, FALSE);
    state.node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    // Only starts the request: onBus, onName and onNameLost are called later, from the main loop.
    guint owner = g_bus_own_name(G_BUS_TYPE_SESSION, kName, G_BUS_NAME_OWNER_FLAGS_NONE, onBus,
                                 onName, onNameLost, &state, nullptr);
    // GLib delivers this signal through the main loop rather than in a raw signal handler, so quit
    // may call GLib functions freely.
    g_unix_signal_add(SIGTERM, quit, &state);
    g_timeout_add_seconds(static_cast<guint>(std::atoi(argv[3])), quit, &state);
    g_main_loop_run(state.loop);
    g_bus_unown_name(owner);
    g_dbus_node_info_unref(state.node);
    g_main_loop_unref(state.loop);
    return state.exitCode;
}
