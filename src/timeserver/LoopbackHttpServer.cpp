// The inside of libzuvo-timeserver.so: cpp-httplib serving the routes.
#include <httplib.h>

#include <thread>

#include "timeserver/LoopbackHttp.h"
#include "timeserver/OnePortOneServer.h"

namespace zuvo {
namespace {

// Holds the listening server and the thread that runs it. The thread works on `server` by
// reference, so the destructor must stop the loop and join before the members go away.
class HttplibServer : public LoopbackHttp {
  public:
    ~HttplibServer() override {
        server.stop();
        if (thread.joinable()) thread.join();
    }
    [[nodiscard]] int port() const override { return bound; }

    httplib::Server server;
    std::thread thread;
    int bound = 0;
};

}  // namespace
}  // namespace zuvo

extern "C" zuvo::LoopbackHttp* zuvo_start_loopback_http(int port, zuvo::LoopbackRoutes* routes,
                                                        std::string* error) {
    // `port` is overwritten below, with -1 on failure; the message needs the number that was asked
    // for.
    const int wanted = port;
    auto out = std::make_unique<zuvo::HttplibServer>();
    auto& http = out->server;
    zuvo::keepThePortToItself(http);
    // The answers are moved into the handlers, which leaves the caller's list without usable
    // functions.
    for (auto& [path, answer] : *routes)
        http.Get(path,
                 [answer = std::move(answer)](const httplib::Request&, httplib::Response& res) {
                     const zuvo::LoopbackAnswer a = answer();
                     res.set_content(a.body, a.contentType);
                 });
    if (port == 0) {
        // Binding happens on the caller's thread, so a taken port is reported before any thread
        // exists.
        port = http.bind_to_any_port("127.0.0.1");
    } else if (!http.bind_to_port("127.0.0.1", port)) {
        port = -1;
    }
    if (port <= 0) {
        *error = "cannot listen on 127.0.0.1:" + std::to_string(wanted);
        return nullptr;
    }
    out->bound = port;
    // The reference stays good after `release`, since the server sits inside the heap object.
    out->thread = std::thread([&http] { http.listen_after_bind(); });
    // A stop before the loop runs would be missed and leave it serving for ever.
    while (!http.is_running()) std::this_thread::yield();
    return out.release();
}
