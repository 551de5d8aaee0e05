#pragma once
// GIO opened with dlopen at the first use of the session bus (a notification, the portal's
// file chooser) rather than linked: a run that uses neither never maps it, nor the libraries it
// brings (GLib, GObject, GModule, libmount, libblkid, libselinux, libffi, PCRE2). Only the
// headers are used at build time; the table holds the functions we call, typed as declared.
#include <gio/gio.h>

#include <string>

namespace zuvo {

inline constexpr const char* kGioLibraryName = "libgio-2.0.so.0";

#define ZUVO_GIO_FUNCTIONS(X)               \
    X(bus_get_sync)                         \
    X(bus_watch_name_on_connection)         \
    X(bus_unwatch_name)                     \
    X(dbus_address_get_for_bus_sync)        \
    X(dbus_connection_new_for_address_sync) \
    X(dbus_connection_call)                 \
    X(dbus_connection_call_sync)            \
    X(dbus_connection_close_sync)           \
    X(dbus_connection_flush_sync)           \
    X(dbus_connection_get_unique_name)      \
    X(dbus_connection_signal_subscribe)     \
    X(dbus_connection_signal_unsubscribe)   \
    X(object_unref)                         \
    X(error_free)                           \
    X(free)                                 \
    X(filename_from_uri)                    \
    X(main_context_new)                     \
    X(main_context_iteration)               \
    X(main_context_push_thread_default)     \
    X(main_context_pop_thread_default)      \
    X(main_context_unref)                   \
    X(main_context_wakeup)                  \
    X(utf8_validate)                        \
    X(variant_builder_init)                 \
    X(variant_builder_add)                  \
    X(variant_builder_end)                  \
    X(variant_get)                          \
    X(variant_lookup)                       \
    X(variant_new)                          \
    X(variant_new_boolean)                  \
    X(variant_new_string)                   \
    X(variant_unref)

// g_NAME as NAME: gio.variant_new(...) for g_variant_new(...).
struct GioApi {
#define ZUVO_GIO_SLOT(name) decltype(&::g_##name) name = nullptr;
    ZUVO_GIO_FUNCTIONS(ZUVO_GIO_SLOT)
#undef ZUVO_GIO_SLOT
};

// A GVariant type from its text (what G_VARIANT_TYPE does, without GLib's check call).
inline const GVariantType* variantType(const char* text) {
    return reinterpret_cast<const GVariantType*>(text);
}

struct GioLoad {
    const GioApi* api = nullptr;  // nothing when the library or one of its functions is missing
    std::string error;            // then why, in the loader's words
};

// Opens the library of that name once per process (never closed) and hands out the same
// table, or the same failure, every later time. Safe from any thread.
[[nodiscard]] GioLoad loadGio(const std::string& library = kGioLibraryName);

}  // namespace zuvo
