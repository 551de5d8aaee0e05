#include "web/WebGallery.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/core/Log.h"

extern "C" {
// WebGallery.js: 1 when the chooser opened (its answer comes to zuvo_picture_picked), 0 when
// the browser refused to open it without a fresh tap.
int zuvo_choose_picture(int id, const char* folder);
}

namespace zuvo {

namespace {
WebGallery* live = nullptr;
constexpr const char* kPickedFolder = "/tmp/picked";
}

WebGallery::WebGallery(std::string folder, std::function<void(std::function<void()>)> post)
    : folder_(std::move(folder)), post_(std::move(post)) {
    live = this;
}

WebGallery::~WebGallery() {
    if (live == this) live = nullptr;
}

void WebGallery::pick(const PictureRequest& request, std::function<void(std::string)> done) {
    // A chooser still open gives way: its pick counts as cancelled.
    if (asked_) {
        asked_ = 0;
        if (auto before = std::exchange(done_, nullptr)) before({});
    }
    std::error_code error;
    std::filesystem::create_directories(kPickedFolder, error);
    const int id = ++lastId_;
    if (!zuvo_choose_picture(id, kPickedFolder)) {
        log().error("gallery: the browser opens its picture chooser only right after a tap");
        done({});
        return;
    }
    asked_ = id;
    request_ = request;
    done_ = std::move(done);
}

void WebGallery::picked(int id, const std::string& path) {
    post_([this, id, path] {
        if (id != asked_) return;
        asked_ = 0;
        auto done = std::exchange(done_, nullptr);
        if (path.empty()) {
            log().line("gallery: the user cancelled");
            done({});
            return;
        }
        std::string copy = importPicture(path, request_, folder_);
        // The picked file's own path names a file that is not a usable picture: it stays for
        // the caller's load to fail on; a copy leaves the picked file behind.
        if (copy != path) {
            std::error_code error;
            std::filesystem::remove(path, error);
        }
        done(copy);
    });
}

}  // namespace zuvo

// The chooser's answer (WebGallery.js): a path in the page's file system, or null for a
// cancel; the path is the page's to free.
extern "C" EMSCRIPTEN_KEEPALIVE void zuvo_picture_picked(int id, char* path) {
    const std::string picked = path ? path : "";
    std::free(path);
    if (zuvo::live) zuvo::live->picked(id, picked);
}
