/*
 * Carries web requests over libcurl on a single worker thread and brings each outcome back through
 * the connected poster. `send` queues an exchange under the core's mutex, counts it in `inFlight`
 * and wakes the worker, which makes a Transfer of it, drives the transfers from one loop and posts
 * the response. `inFlight` goes down at that hand-over, and `beginFrame` waits on it. The poster
 * is called with the mutex held, so it has to put the event aside rather than run it. `connect`
 * comes first: a request without a poster fails at once.
 */
#include "platform/services/CurlWeb.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/CurlLibrary.h"
#include "platform/services/Platform.h"

namespace zuvo {

namespace {

// libcurl holds bare pointers to this object and its error buffer while the handle lives, so a
// Transfer must stay at one address until `cleanup`.
struct Transfer {
    std::shared_ptr<WebExchange> exchange;
    CURL* easy = nullptr;
    std::string body;
    curl_slist* headers = nullptr;
    bool tooLarge = false;
    long long cap = 0;
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // The sum is checked before anything is stored: with a cap of 1000 and 900 bytes held, a piece
    // of 200 is refused whole, while one of 100 still fits.
    if (static_cast<long long>(t->body.size() + n) > t->cap) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

}  // namespace

struct CurlWeb::Core {
    std::string library;
    WebLimits limits;
    std::mutex mutex;
    std::condition_variable settled;
    EventPoster post;
    std::vector<std::shared_ptr<WebExchange>> queued;
    int inFlight = 0;  // queued or transferring, not yet handed to the frame loop
    bool stop = false;
    // Set by the worker once the library is open, under the mutex.
    const CurlApi* curl = nullptr;
    CURLM* multi = nullptr;
    std::string unavailable;  // why the library could not be opened, once that is known
    std::thread worker;

    ~Core() {
        if (multi) curl->multi_cleanup(multi);
    }

    void wake() {
        std::lock_guard lock(mutex);
        // Without a set the worker is still in `open` and looks at the queue before it first
        // sleeps. A wake-up between that look and the poll is not lost: libcurl keeps it for the
        // next poll.
        if (multi) curl->multi_wakeup(multi);
    }

    // Hands a failure to the frame loop, where it is logged as every failed request is.
    void postFailure(const std::shared_ptr<WebExchange>& exchange, const std::string& why) {
        // Runs with the mutex held. The count drops even when nothing is posted, or a held frame
        // would wait out its full time.
        if (post && !exchange->cancelled)
            post([exchange, why] {
                log().error("Web request failed: " + exchange->url + ": " + why);
                exchange->response.networkError = true;
                exchange->response.error = why;
                exchange->done = true;
            });
        --inFlight;
        settled.notify_all();
    }

    // Opens the library off the frame loop; nothing is transferred when it cannot be.
    bool open() {
        // Loaded before the mutex is taken, so that the frame loop can go on queueing meanwhile.
        const CurlLoad load = loadCurl(library);
        CURLM* m = load.api ? load.api->multi_init() : nullptr;
        std::lock_guard lock(mutex);
        if (m) {
            curl = load.api;
            multi = m;
            return true;
        }
        unavailable = load.api ? "libcurl could not make a transfer set"
                               : "libcurl is not available (" + load.error + ")";
        if (post) {
            const std::string line = "Web requests are off: " + unavailable;
            post([line] { log().error(line); });
        }
        // Done under the same lock that set `unavailable`: a request is either in this queue and
        // fails here, or comes later and is refused by `send`.
        for (auto& exchange : queued) postFailure(exchange, unavailable);
        queued.clear();
        return false;
    }

    void start(Transfer& t) {
        CURL* e = t.easy = curl->easy_init();
        curl->easy_setopt(e, CURLOPT_URL, t.exchange->url.c_str());
        curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        if (const auto& upload = t.exchange->upload) {
            curl->easy_setopt(e, CURLOPT_POST, 1L);
            // The size is given so that a zero byte does not end the body. libcurl reads the body
            // in place, and the exchange held by the Transfer keeps it alive.
            curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(upload->body.size()));
            curl->easy_setopt(e, CURLOPT_POSTFIELDS, upload->body.data());
            t.headers =
                curl->slist_append(nullptr, ("Content-Type: " + upload->contentType).c_str());
            // No wait for a "100 Continue" that many servers never send.
            t.headers = curl->slist_append(t.headers, "Expect:");
            curl->easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        } else {
            // Only a request without an upload follows redirects; a redirected POST ends with its
            // 3xx status as the answer.
            curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
            curl->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        }
        curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                          static_cast<long>(limits.connectSeconds * 1000));
        curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000));
        // This acts on the length a server announces; `appendBody` counts what really comes in.
        curl->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                          static_cast<curl_off_t>(limits.maxBodyBytes));
        // A proxy of the user's environment serves outside addresses, never the loopback.
        curl->easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        curl->easy_setopt(e, CURLOPT_USERAGENT, "zuvo");
        // Requests are seconds apart: a connection kept open would only tie up a server's
        // worker (the loopback time server's among them) for nothing.
        curl->easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
        curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody);
        curl->easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl->easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
        curl->easy_setopt(e, CURLOPT_PRIVATE, &t);
        t.cap = limits.maxBodyBytes;
        curl->multi_add_handle(multi, e);
    }

    void cleanup(Transfer& t) {
        // The handle leaves the set before it is freed, and the headers go last because the handle
        // refers to them. A GET has none, and freeing a null list does nothing.
        curl->multi_remove_handle(multi, t.easy);
        curl->easy_cleanup(t.easy);
        curl->slist_free_all(t.headers);
    }

    // Hands a finished transfer to the frame loop; a cancelled one is dropped unseen.
    void finish(Transfer& t, CURLcode code) {
        WebResponse r;
        // An HTTP error such as 404 is a completed transfer too and keeps its status and body.
        if (code == CURLE_OK) {
            curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
            r.body = std::move(t.body);
        } else {
            r.networkError = true;
            // A transfer stopped by `appendBody` ends with a mere write error, so the flag tells
            // it apart.
            if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
                r.error =
                    "the answer is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
            else
                r.error = t.error[0] ? t.error : curl->easy_strerror(code);
        }
        cleanup(t);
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
        if (!open()) return;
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
            curl->multi_perform(multi, &still);
            int left = 0;
            while (CURLMsg* m = curl->multi_info_read(multi, &left)) {
                if (m->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                curl->easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
                // Copied first, as the message does not outlive the removal of its handle in
                // `finish`.
                const CURLcode code = m->data.result;
                finish(*t, code);
                std::erase_if(running, [t](auto& p) { return p.get() == t; });
            }
            // A cancelled transfer is ended early. The code passed is not seen, since `finish`
            // posts nothing for it, but the count still goes down.
            std::erase_if(running, [this](auto& t) {
                if (!t->exchange->cancelled) return false;
                finish(*t, CURLE_ABORTED_BY_CALLBACK);
                return true;
            });
            // Sleeps until a socket is ready, a wake-up comes or a second has passed. Unlike
            // curl_multi_wait it sleeps with no transfers too, so an idle worker does not spin.
            curl->multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& t : running) cleanup(*t);
    }
};

CurlWeb::CurlWeb() : CurlWeb(kCurlLibraryName) {}

CurlWeb::CurlWeb(std::string library) : core_(std::make_shared<Core>()) {
    core_->library = std::move(library);
}

// The order matters: first no more events are posted, then `stop` is set so that the woken worker
// finds it, then the worker, which uses a bare pointer to the core, is joined before the core
// goes.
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
    std::lock_guard lock(core_->mutex);
    core_->limits = readWebLimits(settings);
    core_->post = std::move(post);
}

void CurlWeb::disconnect() {
    // Transfers under way run on, but their answers are dropped and their exchanges are not marked
    // done. The notice frees a frame held in `beginFrame`.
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
    // With 10 seconds to connect and 30 for the transfer, this gives up after 45. A missing poster
    // ends the wait as well, since no answer could arrive.
    core_->settled.wait_for(lock, most, [&] { return core_->inFlight == 0 || !core_->post; });
}

WebRequest CurlWeb::get(const std::string& url) {
    auto exchange = std::make_shared<WebExchange>();
    exchange->url = url;
    return send(std::move(exchange));
}

WebRequest CurlWeb::post(const std::string& url, std::string body, const std::string& contentType) {
    auto exchange = std::make_shared<WebExchange>();
    exchange->url = url;
    exchange->upload = WebUpload{std::move(body), contentType};
    return send(std::move(exchange));
}

WebRequest CurlWeb::send(std::shared_ptr<WebExchange> exchange) {
    if (auto refused = refuseBeforeSending(exchange, resolve_)) return std::move(*refused);
    {
        std::lock_guard lock(core_->mutex);
        if (!core_->post) return failRequest(exchange, "the web client is not connected");
        if (!core_->unavailable.empty()) return failRequest(exchange, core_->unavailable);
        // Weak, because the core's queue holds the exchange: a strong pointer back would make a
        // cycle, and an exchange may outlast the client.
        std::weak_ptr<Core> core = core_;
        exchange->wake = [core] {
            if (auto c = core.lock()) c->wake();
        };
        core_->queued.push_back(exchange);
        ++core_->inFlight;
        // Started once: a worker that ended after a failed `open` is still joinable.
        if (!core_->worker.joinable())
            core_->worker = std::thread([core = core_.get()] { core->run(); });
    }
    core_->wake();
    return WebRequest(exchange);
}

}  // namespace zuvo
