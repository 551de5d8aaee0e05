// The inside of `startSiteHttp` (SiteHttp.h), in the time server's library: cpp-httplib serving
// the routes and a folder, over HTTPS when given a certificate.
#include <httplib.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "timeserver/SiteFiles.h"
#include "timeserver/OnePortOneServer.h"
#include "timeserver/SiteHttp.h"

namespace zuvo {
namespace {

class SiteServer : public LoopbackHttp {
  public:
    explicit SiteServer(std::unique_ptr<httplib::Server> s) : server(std::move(s)) {}
    ~SiteServer() override {
        server->stop();
        if (thread.joinable()) thread.join();
        if (ahead.joinable()) ahead.join();
    }
    [[nodiscard]] int port() const override { return bound; }

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::thread ahead;  // compressing what a first visit asks for
    int bound = 0;
};

// A file's version for the browser's cache: its size and time of change. A second visit asks
// with it and gets "not modified" for what did not change.
std::string entityTag(const std::string& path) {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0) return {};
    return "\"" + std::to_string(s.st_size) + "-" + std::to_string(s.st_mtim.tv_sec) + "." +
           std::to_string(s.st_mtim.tv_nsec) + "\"";
}

std::string gzip(const std::string& data) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::string out(deflateBound(&z, data.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int done = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return done == Z_STREAM_END ? out : std::string{};
}

bool acceptsGzip(const httplib::Request& req) {
    return req.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
}

// The program and the packed files are the bulk of a visit and compress well, but are not of
// a type the HTTP library compresses itself; each is compressed once per version, outside the
// lock: a request for a file being compressed waits for that, and for nothing else.
class Compressed {
  public:
    std::string get(const std::string& path, const std::string& tag, const std::string& body) {
        std::promise<std::string> promise;
        std::shared_future<std::string> packed;
        bool ours = false;
        {
            std::lock_guard lock(mutex_);
            auto& entry = entries_[path];
            if (entry.first != tag || !entry.second.valid()) {
                entry = {tag, promise.get_future().share()};
                ours = true;
            }
            packed = entry.second;
        }
        if (ours) {
            // Whoever waits for it gets the same outcome, a failure included.
            try {
                promise.set_value(gzip(body));
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }
        return packed.get();
    }

  private:
    std::mutex mutex_;
    std::map<std::string, std::pair<std::string, std::shared_future<std::string>>> entries_;
};

bool compressedByUs(const std::string& type) {
    return type == "application/wasm" || type == "application/octet-stream";
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    return body.str();
}

// What a first visit asks for, compressed before it asks (the packed files take most of a
// second), on a thread of the server's own.
void compressAhead(const std::string& folder, Compressed& compressed) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string path = entry.path().string();
        if (!entry.is_regular_file(ec) || !compressedByUs(siteContentType(path))) continue;
        const SiteFile file = siteFile(folder, "/" + entry.path().filename().string());
        if (file.outcome == SiteFile::Outcome::Found)
            (void)compressed.get(file.path, entityTag(file.path), contents(file.path));
    }
}

void serveFile(const std::string& folder, Compressed& compressed, const httplib::Request& req,
               httplib::Response& res) {
    const SiteFile file = siteFile(folder, req.path);
    if (file.outcome == SiteFile::Outcome::Refused) {
        res.status = 403;
        res.set_content("refused: " + req.path + "\n", "text/plain");
        return;
    }
    std::ifstream in(file.path, std::ios::binary);
    if (file.outcome == SiteFile::Outcome::Missing || !in) {
        res.status = 404;
        res.set_content("not found: " + req.path + "\n", "text/plain");
        return;
    }
    const std::string tag = entityTag(file.path);
    // Asked again on every visit, so that a new build reaches the page at once.
    res.set_header("Cache-Control", "no-cache");
    res.set_header("ETag", tag);
    if (!tag.empty() && req.get_header_value("If-None-Match") == tag) {
        res.status = 304;
        return;
    }
    std::ostringstream body;
    body << in.rdbuf();
    const std::string type = siteContentType(file.path);
    if (compressedByUs(type) && acceptsGzip(req)) {
        std::string packed = compressed.get(file.path, tag, body.str());
        if (!packed.empty()) {
            res.set_header("Content-Encoding", "gzip");
            res.set_header("Vary", "Accept-Encoding");
            res.set_content(std::move(packed), type.c_str());
            return;
        }
    }
    res.set_content(body.str(), type.c_str());
}

}  // namespace
}  // namespace zuvo

extern "C" zuvo::LoopbackHttp* zuvo_start_site_http(const zuvo::SiteOptions* options,
                                                    zuvo::LoopbackRoutes* routes,
                                                    std::string* error) {
    const zuvo::SiteOptions& o = *options;
    std::unique_ptr<httplib::Server> http;
    if (!o.certificateFile.empty() || !o.keyFile.empty()) {
        auto tls =
            std::make_unique<httplib::SSLServer>(o.certificateFile.c_str(), o.keyFile.c_str());
        if (!tls->is_valid()) {
            *error = "the certificate " + o.certificateFile + " and key " + o.keyFile +
                     " cannot be read or do not belong together";
            return nullptr;
        }
        http = std::move(tls);
    } else {
        http = std::make_unique<httplib::Server>();
    }
    auto out = std::make_unique<zuvo::SiteServer>(std::move(http));
    auto& server = *out->server;
    zuvo::keepThePortToItself(server);
    for (auto& [path, answer] : *routes)
        server.Get(path,
                   [answer = std::move(answer)](const httplib::Request&, httplib::Response& res) {
                       const zuvo::LoopbackAnswer a = answer();
                       res.set_header("Cache-Control", "no-store");
                       res.set_content(a.body, a.contentType);
                   });
    // The library compresses text itself, with brotli when the browser takes it, at a level
    // that spends half a second on the program's script: it is offered gzip only.
    server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        auto& headers = const_cast<httplib::Request&>(req).headers;
        const bool gzip = zuvo::acceptsGzip(req);
        headers.erase("Accept-Encoding");
        if (gzip) headers.emplace("Accept-Encoding", "gzip");
        return httplib::Server::HandlerResponse::Unhandled;
    });
    auto compressed = std::make_shared<zuvo::Compressed>();
    server.Get(
        ".*", [folder = o.folder, compressed](const httplib::Request& req, httplib::Response& res) {
            zuvo::serveFile(folder, *compressed, req, res);
        });
    int port = o.port;
    if (port == 0) {
        port = server.bind_to_any_port(o.address);
    } else if (!server.bind_to_port(o.address, port)) {
        port = -1;
    }
    if (port <= 0) {
        *error = "cannot listen on " + o.address + ":" + std::to_string(o.port);
        return nullptr;
    }
    out->bound = port;
    out->thread = std::thread([&server] { server.listen_after_bind(); });
    out->ahead =
        std::thread([folder = o.folder, compressed] { zuvo::compressAhead(folder, *compressed); });
    // A stop before the loop runs would be missed and leave it serving for ever.
    while (!server.is_running()) std::this_thread::yield();
    return out.release();
}
