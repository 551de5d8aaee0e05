#include "platform/services/FetchWeb.h"

#include <emscripten/fetch.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/PageHosts.h"
#include "platform/services/Platform.h"

namespace zuvo {

// What the requests in flight share with the client: gone with it, so that a completion after
// its end is dropped.
struct FetchCore {
    WebLimits limits;
    EventPoster post;
};

namespace {

// What one fetch carries to its callbacks; freed by the callback that ends it.
struct Transfer {
    std::weak_ptr<FetchCore> core;
    std::shared_ptr<WebExchange> exchange;
    std::string contentType;
};

void finish(emscripten_fetch_t* fetch, bool failed) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    WebResponse r;
    auto core = t->core.lock();
    // A status of 0 is a transfer that never completed (refused, unreachable, timed out,
    // aborted, or refused by the browser's rules for other origins).
    if (failed && fetch->status == 0) {
        r.networkError = true;
        r.error = fetch->readyState == 4 ? "the browser could not reach it" : "timed out";
    } else {
        r.status = fetch->status;
        if (core && static_cast<long long>(fetch->numBytes) > core->limits.maxBodyBytes) {
            r.networkError = true;
            r.error = "the answer is larger than " + std::to_string(core->limits.maxBodyBytes) +
                      " bytes";
        } else {
            r.body.assign(fetch->data, fetch->numBytes);
        }
    }
    emscripten_fetch_close(fetch);
    if (core && core->post && !t->exchange->cancelled)
        core->post([exchange = t->exchange, r = std::move(r)]() mutable {
            if (r.networkError) log().error("Web request failed: " + exchange->url + ": " + r.error);
            exchange->response = std::move(r);
            exchange->done = true;
        });
    delete t;
}

void succeeded(emscripten_fetch_t* fetch) { finish(fetch, false); }
void failed(emscripten_fetch_t* fetch) { finish(fetch, true); }

}  // namespace

FetchWeb::FetchWeb() : core_(std::make_shared<FetchCore>()) {}

FetchWeb::~FetchWeb() { disconnect(); }

const WebLimits& FetchWeb::limits() const { return core_->limits; }

void FetchWeb::connect(const Settings& settings, EventPoster post) {
    core_->limits = readWebLimits(settings);
    core_->post = std::move(post);
}

void FetchWeb::disconnect() { core_->post = nullptr; }

WebRequest FetchWeb::get(const std::string& url) {
    auto exchange = std::make_shared<WebExchange>();
    exchange->url = url;
    return send(std::move(exchange));
}

WebRequest FetchWeb::post(const std::string& url, std::string body,
                          const std::string& contentType) {
    auto exchange = std::make_shared<WebExchange>();
    exchange->url = url;
    exchange->upload = WebUpload{std::move(body), contentType};
    return send(std::move(exchange));
}

WebRequest FetchWeb::send(std::shared_ptr<WebExchange> exchange) {
    if (auto refused = refuseBeforeSending(exchange, resolve_)) return std::move(*refused);
    const std::string& url = exchange->url;
    if (!core_->post) return failRequest(exchange, "the web client is not connected");
    // A server inside the page answers on the next frame, as a transfer would.
    if (auto answer = askPageHost(url)) {
        core_->post([exchange, answer = std::move(*answer)] {
            if (exchange->cancelled) return;
            exchange->response.status = answer.status;
            exchange->response.body = answer.body;
            exchange->done = true;
        });
        return WebRequest(exchange);
    }

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, exchange->upload ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs =
        static_cast<unsigned>((core_->limits.connectSeconds + core_->limits.timeoutSeconds) * 1000);
    attr.onsuccess = succeeded;
    attr.onerror = failed;
    auto* t = new Transfer{core_, exchange, {}};
    attr.userData = t;
    const char* headers[] = {"Content-Type", nullptr, nullptr};
    if (exchange->upload) {
        t->contentType = exchange->upload->contentType;
        headers[1] = t->contentType.c_str();
        attr.requestHeaders = headers;
        attr.requestData = exchange->upload->body.data();
        attr.requestDataSize = exchange->upload->body.size();
    }
    // A request whose handle goes away runs to its end; its callback then drops it unseen.
    emscripten_fetch(&attr, url.c_str());
    return WebRequest(exchange);
}

}  // namespace zuvo
