#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/services/CurlWeb.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace zuvo::testing {
namespace {

// A client connected to a list of posted completions that the test hands out as a frame does.
class Web : public ::testing::Test {
  protected:
    void connect(double timeoutSeconds = 10, double maxBytes = 1 << 20) {
        settings.set("web.timeoutSeconds", timeoutSeconds);
        settings.set("web.connectSeconds", timeoutSeconds);
        settings.set("web.maxBodyBytes", maxBytes);
        web->connect(settings, [this](std::function<void()> e) {
            std::lock_guard lock(mutex);
            posted.push_back(std::move(e));
        });
    }
    // What a frame does: wait for the replies in flight, then handle what was posted.
    void frame() {
        web->beginFrame();
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex);
            now.swap(posted);
        }
        for (auto& e : now) e();
    }
    WebResponse fetch(const std::string& url) {
        WebRequest r = web->get(url);
        frame();
        EXPECT_TRUE(r.done()) << url;
        return r.response();
    }

    Settings settings;
    std::unique_ptr<CurlWeb> web = std::make_unique<CurlWeb>();
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

TEST_F(Web, AnHttpStatusIsACompletedTransferWhateverItSays) {
    LoopbackServer s;
    s.server.Get("/ok",
                 [](auto&, auto& res) { res.set_content("2026-12-24/10:00:00", "text/plain"); });
    s.server.Get("/broken", [](auto&, auto& res) {
        res.status = 500;
        res.set_content("{\"datetime\":\"2026-12-24T10:00:00\"}", "application/json");
    });
    s.run();
    connect();
    struct Case {
        const char* path;
        long status;
        const char* body;
    } cases[] = {
        {"/ok", 200, "2026-12-24/10:00:00"},
        {"/broken", 500, "{\"datetime\":\"2026-12-24T10:00:00\"}"},
        {"/missing", 404, ""},
    };
    for (const auto& c : cases) {
        WebResponse r = fetch(s.url(c.path));
        EXPECT_FALSE(r.networkError) << c.path << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
    }
}

TEST_F(Web, FailedTransfersAreNetworkErrors) {
    LoopbackServer big;
    big.server.Get("/big",
                   [](auto&, auto& res) { res.set_content(std::string(5000, 'x'), "text/plain"); });
    big.server.Get("/chunked", [](auto&, auto& res) {
        // No length up front: the cap must hold while the body streams in.
        res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            std::string part(1000, 'y');
            for (int i = 0; i < 5; ++i) sink.write(part.data(), part.size());
            sink.done();
            return true;
        });
    });
    big.run();
    SilentServer silent;
    connect(/*timeoutSeconds=*/0.5, /*maxBytes=*/4096);
    const std::string cases[] = {
        refusedUrl(),          // nothing listens
        silent.url(),          // accepts and never answers: the total timeout
        big.url("/big"),       // over the cap, with its length announced
        big.url("/chunked"),   // over the cap, streamed
        "http://",             // no host
        "http://256.1.1.1/",   // not an address
        "ftp://127.0.0.1/",    // not a web address
        "file:///etc/passwd",  // never read from the disk
    };
    for (const auto& url : cases) {
        WebResponse r = fetch(url);
        EXPECT_TRUE(r.networkError) << url;
        EXPECT_FALSE(r.error.empty()) << url;
        EXPECT_TRUE(r.body.empty()) << url;
    }
}

// A POST carries its body and type whole; a redirect is its answer, not followed, since a
// client that followed it would hand the data to the new address as a GET and call it sent.
TEST_F(Web, APostCarriesItsBodyAndTakesARedirectAsItsAnswer) {
    LoopbackServer s;
    std::string got, type;
    s.server.Post("/collect", [&](const httplib::Request& req, httplib::Response& res) {
        got = req.body;
        type = req.get_header_value("Content-Type");
        res.status = 204;
    });
    s.server.Post("/moved", [](auto&, httplib::Response& res) { res.set_redirect("/collect"); });
    s.run();
    connect();
    const std::string body = "{\"events\": [" + std::string(5000, ' ') + "]}";
    WebRequest r = web->post(s.url("/collect"), body, "application/json");
    frame();
    ASSERT_TRUE(r.done());
    EXPECT_FALSE(r.networkError());
    EXPECT_EQ(r.response().status, 204);
    EXPECT_EQ(got, body);
    EXPECT_EQ(type, "application/json");

    got.clear();
    WebRequest moved = web->post(s.url("/moved"), "{}", "application/json");
    frame();
    ASSERT_TRUE(moved.done());
    EXPECT_EQ(moved.response().status, 302);
    EXPECT_EQ(got, "") << "the body went nowhere else";
}

// The built-in time server's placeholder is resolved this way, whatever the method.
TEST_F(Web, GetsAndPostsGoToTheResolvedAddress) {
    LoopbackServer s;
    s.server.Get("/t", [](auto&, auto& res) { res.set_content("got", "text/plain"); });
    s.server.Post("/p", [](auto&, auto& res) { res.set_content("posted", "text/plain"); });
    s.run();
    const std::string host = "127.0.0.1:" + std::to_string(s.port());
    web->resolveAddressesWith([&](const std::string& url) {
        std::string out = url;
        if (auto at = out.find("{here}"); at != std::string::npos) out.replace(at, 6, host);
        return ResolvedAddress{out, {}};
    });
    connect();
    WebRequest got = web->get("http://{here}/t");
    WebRequest sent = web->post("http://{here}/p", "{}", "application/json");
    frame();
    ASSERT_TRUE(got.done() && sent.done());
    EXPECT_EQ(got.text(), "got") << got.response().error;
    EXPECT_EQ(sent.text(), "posted") << sent.response().error;
}

TEST_F(Web, ARequestWhoseHandleGoesAwayIsCancelledAndNeverPosted) {
    SilentServer silent;
    connect(/*timeoutSeconds=*/30);
    { WebRequest r = web->get(silent.url()); }
    // Holding the frame would wait the whole timeout if the transfer were still running.
    frame();
    std::lock_guard lock(mutex);
    EXPECT_TRUE(posted.empty());
}

TEST_F(Web, ConcurrentRequestsEachGetTheirOwnAnswer) {
    LoopbackServer s;
    s.server.Get(R"(/echo/(\d+))", [](const httplib::Request& req, auto& res) {
        res.set_content(req.matches[1].str(), "text/plain");
    });
    s.run();
    connect();
    std::vector<WebRequest> requests;
    for (int i = 0; i < 8; ++i) requests.push_back(web->get(s.url("/echo/" + std::to_string(i))));
    frame();
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(requests[i].done());
        EXPECT_EQ(requests[i].text(), std::to_string(i));
    }
}

TEST_F(Web, WithoutLibcurlEveryRequestFailsAsANetworkErrorAndTheLogSaysWhy) {
    LoopbackServer s;
    s.server.Get("/ok", [](auto&, auto& res) { res.set_content("ok", "text/plain"); });
    s.run();
    web = std::make_unique<CurlWeb>("libzuvo-no-such-curl.so.4");
    connect();
    log().clearCapture();
    // The first request finds the library missing on the worker; later ones fail at once.
    for (int i = 0; i < 2; ++i) {
        WebResponse r = fetch(s.url("/ok"));
        EXPECT_TRUE(r.networkError) << i;
        EXPECT_NE(r.error.find("libcurl is not available"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("libzuvo-no-such-curl.so.4"), std::string::npos) << r.error;
    }
    int off = 0, failed = 0;
    for (const auto& line : log().lines()) {
        off += line.text.rfind("Web requests are off: libcurl is not available", 0) == 0;
        failed += line.text.rfind("Web request failed: " + s.url("/ok"), 0) == 0;
    }
    EXPECT_EQ(off, 1);
    EXPECT_EQ(failed, 2);
}

}  // namespace
}  // namespace zuvo::testing

namespace zuvo::testing {
namespace {

// Awaits one request, started by the screen, and notes the frame it resumed on.
class Fetcher : public Component {
  public:
    std::string url;
    std::string text;
    int resumedOn = 0;
    void start() override { startRoutine(fetch()); }
    Routine fetch() {
        WebRequest r = engine().web().get(url);
        co_await r;
        text = r.text();
        resumedOn = static_cast<int>(engine().frameCount());
    }
    static void describe(ClassBuilder<Fetcher>& c) { c.field("url", &Fetcher::url); }
};

class WebRoutines : public ::testing::Test {
  protected:
    Fetcher& load(const std::string& url) {
        fx.registry.add<Fetcher>("Fetcher");
        fx.screen(
            "r",
            R"({"objects": [{"name": "f", "components": [{"type": "Fetcher", "fields": {"url": ")" +
                url + R"("}}]}, {"name": "other"}]})");
        fx.engine().loadScreenNow("r");
        fx.frames(1);
        return *fx.engine().findComponent<Fetcher>();
    }
    EngineFixture fx;
};

TEST_F(WebRoutines, AHeadlessFrameWaitsForTheReplySoTheRoutineResumesOnTheNextFrame) {
    LoopbackServer s;
    s.server.Get("/t", [](auto&, auto& res) { res.set_content("12:00:00", "text/plain"); });
    s.run();
    Fetcher& f = load(s.url("/t"));
    fx.frames(1);
    EXPECT_EQ(f.text, "12:00:00");
    EXPECT_EQ(f.resumedOn, 2);
}

TEST_F(WebRoutines, ARoutineWhoseScreenClosedNeverResumes) {
    SilentServer silent;
    fx.services().settings.set("web.timeoutSeconds", 30);
    load(silent.url());
    fx.screen("empty", R"({"objects": [{"name": "x"}]})");
    // The load ends the component and its request, so the next frames have nothing to wait
    // for (a frame with the request still in flight would hold for its 30 s).
    fx.engine().loadScreenNow("empty");
    fx.frames(3);
    EXPECT_EQ(fx.engine().activeScreenName(), "empty");
}

}  // namespace
}  // namespace zuvo::testing
