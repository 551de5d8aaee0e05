#include "platform/services/CurlWeb.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/Platform.h"

namespace zuvo {

namespace {

struct Transfer {
    std::shared_ptr<WebExchange> exchange;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    long long cap = 0;
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (static_cast<long long>(t->body.size() + n) > t->cap) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct CurlWeb::Core {
    WebLimits limits;
    std::mutex mutex;
    std::condition_variable settled;
    EventPoster post;
    std::vector<std::shared_ptr<WebExchange>> queued;
    int inFlight = 0;  // queued or transferring, not yet handed to the frame loop
    bool stop = false;
    CURLM* multi = nullptr;
    std::thread worker;

    Core() {
        initCurlOnce();
        multi = curl_multi_init();
    }
    ~Core() { curl_multi_cleanup(multi); }

    void wake() { curl_multi_wakeup(multi); }

    void start(Transfer& t) {
        CURL* e = t.easy = curl_easy_init();
        curl_easy_setopt(e, CURLOPT_URL, t.exchange->url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(limits.connectSeconds * 1000));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000));
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(limits.maxBodyBytes));
        // A proxy of the user's environment serves outside addresses, never the loopback.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "zuvo");
        // Requests are seconds apart: a connection kept open would only tie up a server's
        // worker (the loopback time server's among them) for nothing.
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        t.cap = limits.maxBodyBytes;
        curl_multi_add_handle(multi, e);
    }

    // Hands a finished transfer to the frame loop; a cancelled one is dropped unseen.
    void finish(Transfer& t, CURLcode code) {
        WebResponse r;
        if (code == CURLE_OK) {
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
            r.body = std::move(t.body);
        } else {
            r.networkError = true;
            if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
                r.error =
                    "the answer is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
            else
                r.error = t.error[0] ? t.error : curl_easy_strerror(code);
        }
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        std::lock_guard lock(mutex);
        if (post && !t.exchange->cancelled)
            post([exchange = t.exchange, r = std::move(r)]() mutable {
                if (r.networkError)
                    log().error("Web request failed: " + exchange->url + ": " + r.error);
                exchange->response = std::move(r);
                exchange->done = true;
            });
        --inFlight;
        settled.notify_all();
    }

    void run() {
        std::vector<std::unique_ptr<Transfer>> running;
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (stop) break;
                for (auto& exchange : queued) {
                    running.push_back(std::make_unique<Transfer>());
                    running.back()->exchange = std::move(exchange);
                    start(*running.back());
                }
                queued.clear();
            }
            int still = 0;
            curl_multi_perform(multi, &still);
            int left = 0;
            while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
                if (m->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
                const CURLcode code = m->data.result;
                finish(*t, code);
                std::erase_if(running, [t](auto& p) { return p.get() == t; });
            }
            std::erase_if(running, [this](auto& t) {
                if (!t->exchange->cancelled) return false;
                finish(*t, CURLE_ABORTED_BY_CALLBACK);
                return true;
            });
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& t : running) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
    }
};

CurlWeb::CurlWeb() : core_(std::make_shared<Core>()) {}

CurlWeb::~CurlWeb() {
    disconnect();
    {
        std::lock_guard lock(core_->mutex);
        core_->stop = true;
    }
    core_->wake();
    if (core_->worker.joinable()) core_->worker.join();
}

const WebLimits& CurlWeb::limits() const {
    return core_->limits;
}

void CurlWeb::connect(const Settings& settings, EventPoster post) {
    WebLimits l;
    l.connectSeconds =
        std::clamp(settings.number(webSettings::kConnectSeconds, l.connectSeconds), 0.1, 300.0);
    l.timeoutSeconds =
        std::clamp(settings.number(webSettings::kTimeoutSeconds, l.timeoutSeconds), 0.1, 600.0);
    l.maxBodyBytes = static_cast<long long>(
        std::clamp(settings.number(webSettings::kMaxBodyBytes, static_cast<double>(l.maxBodyBytes)),
                   1.0, 1e9));
    std::lock_guard lock(core_->mutex);
    core_->limits = l;
    core_->post = std::move(post);
    if (!core_->worker.joinable())
        core_->worker = std::thread([core = core_.get()] { core->run(); });
}

void CurlWeb::disconnect() {
    std::lock_guard lock(core_->mutex);
    core_->post = nullptr;
    core_->settled.notify_all();
}

void CurlWeb::beginFrame() {
    if (!hold_) return;
    std::unique_lock lock(core_->mutex);
    // Each transfer ends by its own timeout; the margin only guards against a stuck worker.
    const auto most = std::chrono::duration<double>(core_->limits.connectSeconds +
                                                    core_->limits.timeoutSeconds + 5);
    core_->settled.wait_for(lock, most, [&] { return core_->inFlight == 0 || !core_->post; });
}

WebRequest CurlWeb::get(const std::string& url) {
    auto exchange = std::make_shared<WebExchange>();
    exchange->url = url;
    auto fail = [&](const std::string& why) {
        log().error("Web request failed: " + url + ": " + why);
        exchange->response.networkError = true;
        exchange->response.error = why;
        exchange->done = true;
        return WebRequest(exchange);
    };
    if (!isWebAddress(url)) return fail("only http and https addresses are fetched");
    {
        std::lock_guard lock(core_->mutex);
        if (!core_->post) return fail("the web client is not connected");
        std::weak_ptr<Core> core = core_;
        exchange->wake = [core] {
            if (auto c = core.lock()) c->wake();
        };
        core_->queued.push_back(exchange);
        ++core_->inFlight;
    }
    core_->wake();
    return WebRequest(exchange);
}

}  // namespace zuvo
