// The desktop gallery asks the desktop portal's file chooser, here a small portal of our own on
// a private session bus (the test runs under dbus-run-session); with no portal on the bus it
// falls back to the other choosers (here the browser, as no chooser program is on the PATH).
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "desktop/linux/DesktopGallery.h"
#include "platform/core/Log.h"
#include "platform/media/Picture.h"
#include "support/TempDir.h"

namespace zuvo::testing {
namespace {

// Plays both ends of a file request: FakePortal serves OpenFile on the session bus from its own
// thread, while the fixture holds the gallery and acts as its frame loop. A pick travels from the
// gallery over the bus to call(), which notes the title and filter and sends a Response; the
// gallery then posts work that settle() runs on the test's thread. The portal's notes and the
// posted list are each guarded by a mutex, as threads share them. A test that wants a portal must
// create it before it picks, since the constructor returns only once the bus has settled who owns
// the name.
const char* kChooserXml = R"(<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
  </interface>
</node>)";

// Answers OpenFile as a portal does: the request's path from the caller's name and token,
// then its Response signal, with the file it is told to pick (or a cancel for none).
class FakePortal {
  public:
    // `answers`: false for a user who leaves the chooser open.
    explicit FakePortal(std::string picks, bool answers = true)
        : picks_(std::move(picks)), answers_(answers) {
        // Started in the body rather than the initialiser list, because run() uses the mutex,
        // condition and flags that are declared after thread_.
        thread_ = std::thread([this] { run(); });
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return owned_ != 0; });
    }
    ~FakePortal() {
        // loop_ is set before the name is asked for, and the constructor waited for that outcome,
        // so it is valid here. The join keeps the members alive until run() has finished with
        // them.
        g_main_loop_quit(loop_);
        thread_.join();
    }
    std::string title() {
        std::lock_guard lock(mutex_);
        return title_;
    }
    bool filtered() {
        std::lock_guard lock(mutex_);
        return filtered_;
    }

  private:
    void run() {
        GMainContext* context = g_main_context_new();
        // GDBus delivers method calls and name callbacks to the context that is the thread's
        // default at registration, so this must come before both or they would not run on this
        // loop.
        g_main_context_push_thread_default(context);
        loop_ = g_main_loop_new(context, FALSE);
        GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kChooserXml, nullptr);
        static const GDBusInterfaceVTable vtable{&FakePortal::call, nullptr, nullptr, {}};
        // Passing this as user data is how the static call() finds its portal again.
        guint object =
            g_dbus_connection_register_object(bus, "/org/freedesktop/portal/desktop",
                                              node->interfaces[0], &vtable, this, nullptr, nullptr);
        guint name = g_bus_own_name_on_connection(
            bus, "org.freedesktop.portal.Desktop", G_BUS_NAME_OWNER_FLAGS_NONE,
            [](GDBusConnection*, const gchar*, gpointer self) {
                auto* me = static_cast<FakePortal*>(self);
                std::lock_guard lock(me->mutex_);
                me->owned_ = 1;
                me->ready_.notify_all();
            },
            [](GDBusConnection*, const gchar*, gpointer self) {
                auto* me = static_cast<FakePortal*>(self);
                std::lock_guard lock(me->mutex_);
                me->owned_ = -1;
                me->ready_.notify_all();
            },
            this, nullptr);
        // Blocks here serving calls until the destructor quits the loop; the lines after it undo
        // the setup.
        g_main_loop_run(loop_);
        g_bus_unown_name(name);
        g_dbus_connection_unregister_object(bus, object);
        g_dbus_node_info_unref(node);
        // Sends what is still queued on the connection before this thread drops its reference.
        g_dbus_connection_flush_sync(bus, nullptr, nullptr);
        g_object_unref(bus);
        g_main_loop_unref(loop_);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    static void call(GDBusConnection* bus, const gchar* sender, const gchar*, const gchar*,
                     const gchar*, GVariant* parameters, GDBusMethodInvocation* invocation,
                     gpointer self) {
        auto* me = static_cast<FakePortal*>(self);
        const gchar *parent = nullptr, *title = nullptr;
        GVariant* options = nullptr;
        // The two strings are borrowed from parameters, but options is a reference of our own,
        // released on both ways out of this method.
        g_variant_get(parameters, "(&s&s@a{sv})", &parent, &title, &options);
        // Stays "t" when the caller sends no handle_token; a token found is borrowed from options,
        // which must outlive its use in path.
        const gchar* token = "t";
        g_variant_lookup(options, "handle_token", "&s", &token);
        {
            std::lock_guard lock(me->mutex_);
            me->title_ = title;
            me->filtered_ = g_variant_lookup_value(options, "filters", nullptr) != nullptr;
        }
        // Drops the leading colon of the unique name and turns dots into underscores: ":1.42"
        // becomes "1_42", giving a path that ends in request/1_42/ and the token.
        std::string who = sender + 1;
        for (char& c : who)
            if (c == '.') c = '_';
        std::string path = "/org/freedesktop/portal/desktop/request/" + who + "/" + token;
        // The handle is returned before the signal goes out, so the caller has its reply ahead of
        // the Response.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", path.c_str()));
        // With no Response sent, the caller sees a chooser that is still open.
        if (!me->answers_) return g_variant_unref(options);
        GVariantBuilder results;
        g_variant_builder_init(&results, G_VARIANT_TYPE("a{sv}"));
        // For a cancel the dictionary is left empty, with no uris entry.
        if (!me->picks_.empty()) {
            gchar* uri = g_filename_to_uri(me->picks_.c_str(), nullptr, nullptr);
            const gchar* uris[] = {uri, nullptr};
            g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, 1));
            g_free(uri);
        }
        // Sent to the caller alone; code 0 means a choice was made and 1 that the user cancelled.
        // Building the value also uses up the results builder.
        g_dbus_connection_emit_signal(
            bus, sender, path.c_str(), "org.freedesktop.portal.Request", "Response",
            g_variant_new("(ua{sv})", me->picks_.empty() ? 1u : 0u, &results), nullptr);
        g_variant_unref(options);
    }

    std::string picks_;
    bool answers_;
    std::thread thread_;
    GMainLoop* loop_ = nullptr;
    std::mutex mutex_;
    std::condition_variable ready_;
    // 0 until the bus decides, 1 when the name is ours, -1 when it was refused or lost; the
    // constructor waits for it to leave 0.
    int owned_ = 0;
    std::string title_;
    bool filtered_ = false;
};

class PortalGallery : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!getenv("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "run it under dbus-run-session";
        setenv("PATH", "", 1);  // no zenity, no kdialog
        setenv("HOME", home.path().c_str(), 1);
        std::filesystem::create_directories(home.file("Pictures"));
        Picture p{40, 20, std::vector<unsigned char>(40 * 20 * 4, 90)};
        writePng(p, home.file("Pictures/a.png"));
    }
    // Runs what the gallery posts to the frame loop until it has answered.
    void settle() {
        // Besides an answer, the browser opening ends the wait, as it needs a press no one will
        // make here. The 20 seconds keep a lost answer from hanging the test.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answered && !gallery.covers() && std::chrono::steady_clock::now() < until) {
            std::vector<std::function<void()>> now;
            {
                // The list is taken under the lock but run outside it, since a function that leads
                // to another post would lock the same mutex again.
                std::lock_guard lock(mutex);
                now.swap(posted);
            }
            for (auto& f : now) f();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    void pick() {
        gallery.pick({"Select Image", "hayal.png", 64, ""}, [this](std::string path) {
            answered = true;
            answer = std::move(path);
        });
        settle();
    }

    TempDir home;
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    // The lock lets the gallery post from another thread while settle() empties the list.
    DesktopGallery gallery{home.file("copies"), [this](auto f) {
                               std::lock_guard lock(mutex);
                               posted.push_back(std::move(f));
                           }};
    bool answered = false;
    std::string answer;
};

TEST_F(PortalGallery, ThePortalsChoiceIsCopiedForTheApp) {
    FakePortal portal(home.file("Pictures/a.png"));
    pick();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answer, home.file("copies/hayal.png"));
    EXPECT_TRUE(readPicture(answer));
    EXPECT_EQ(portal.title(), "Select Image");
    EXPECT_TRUE(portal.filtered()) << "pictures only";
    EXPECT_FALSE(gallery.covers());
}

TEST_F(PortalGallery, ACancelInThePortalAnswersWithNothing) {
    // An empty pick makes the portal answer with code 1, the user's cancel.
    FakePortal portal("");
    pick();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answer, "");
    EXPECT_FALSE(gallery.covers()) << "no second chooser after a cancel";
}

// Closing the app while the chooser is open must not wait for the user.
TEST_F(PortalGallery, ClosingWhileThePortalChooserIsOpenAbandonsIt) {
    FakePortal portal(home.file("Pictures/a.png"), false);
    log().clearCapture();
    // A gallery of the test's own, so that it can be destroyed while its request is open.
    auto open = std::make_unique<DesktopGallery>(home.file("copies"), [this](auto f) {
        std::lock_guard lock(mutex);
        posted.push_back(std::move(f));
    });
    open->pick({"Select Image", "hayal.png", 64, ""}, [this](std::string) { answered = true; });
    while (portal.title().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // call() has stored the title by now, so the request has reached the portal and is open when
    // the gallery goes.
    open.reset();
    EXPECT_TRUE(posted.empty()) << "nothing reaches the frame loop after the gallery is gone";
    bool logged = false;
    for (const auto& l : log().lines())
        logged |= l.text == "closing the portal's picture chooser: the app is quitting";
    EXPECT_TRUE(logged);
}

TEST_F(PortalGallery, WithoutAPortalTheBrowserOpens) {
    // No FakePortal owns the name here, so settle() returns because the browser covers the screen,
    // not because of an answer.
    pick();
    EXPECT_FALSE(answered);
    ASSERT_TRUE(gallery.covers());
    EXPECT_NE(gallery.look().find(home.file("Pictures/a.png")), std::string::npos);
    gallery.back();
    // back() has closed the browser, so this second round runs until the empty answer arrives.
    settle();
    EXPECT_TRUE(answered);
    EXPECT_EQ(answer, "");
}

}  // namespace
}  // namespace zuvo::testing
