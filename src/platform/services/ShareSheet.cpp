/*
 * Runs the share sheet's state and carries out the targets picked on it. Opening a sheet checks
 * the picture and works out the targets on offer; choosing one goes through that list, acts, and
 * records a status while the sheet stays up; closing it reports to the opener. Each of these steps
 * raises the revision, by which a drawer can tell that its picture of the sheet is stale. Saving
 * writes to a newly created file and either returns its path or a reason.
 */
#include "platform/services/ShareSheet.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/media/Picture.h"
#include "platform/services/Platform.h"

namespace zuvo {

namespace {

// Indexed by the enum's value, so the order must be that of ShareTarget, and a new target needs an
// entry here and in kShareTargets.
constexpr std::string_view kTargetNames[] = {"copyText", "copyLink", "savePicture", "openLink"};

// Local time to the second, so two calls within one second give the same text; savePictureInto
// tells such files apart by a number.
std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The picture's own kind of file, so that the copy opens as what it is.
std::string extensionOf(const std::string& picture) {
    // Goes by the name alone: "Photo.JPG" gives ".jpg", while an ending not in the list, or none,
    // gives ".png".
    std::string ext = std::filesystem::path(picture).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    for (const char* known : {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".tga"})
        if (ext == known) return ext;
    return ".png";
}

}  // namespace

std::string_view shareTargetName(ShareTarget target) {
    return kTargetNames[static_cast<int>(target)];
}

std::optional<ShareTarget> shareTargetNamed(std::string_view name) {
    for (ShareTarget t : kShareTargets)
        if (shareTargetName(t) == name) return t;
    return std::nullopt;
}

std::string savePictureInto(const std::string& picture, const std::string& folder,
                            std::string& why) {
    std::ifstream in(picture, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open has its fail bit set without the end-of-file bit.
    if (!in && !in.eof()) {
        why = "cannot read " + picture;
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        why = folder + ": " + ec.message();
        return {};
    }
    const std::string stem = folder + "/zuvo-" + timeStamp(), ext = extensionOf(picture);
    // The first try has no number, the second ends in "-2", and after "-999" the search gives up.
    for (int n = 1; n < 1000; ++n) {
        std::string path = n == 1 ? stem + ext : stem + "-" + std::to_string(n) + ext;
        // O_EXCL: a file of that name, even one made a moment ago by another run, is never
        // written over.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; any other failure, such as a missing permission,
        // would meet the next name too.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            why = path + ": " + std::strerror(errno);
            return {};
        }
        std::size_t written = 0;
        errno = 0;
        // write may take only part of the bytes, so each round goes on from what is already
        // written.
        while (written < bytes.size()) {
            ssize_t wrote = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (wrote <= 0) break;
            written += static_cast<std::size_t>(wrote);
        }
        // errno was cleared before the loop, so a write that stopped short without setting it is
        // reported as EIO.
        int error = written == bytes.size() ? 0 : (errno != 0 ? errno : EIO);
        // close can report a late write error; an earlier error is kept, as it is the first cause.
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error != 0) {
            // A full disk leaves no half picture behind.
            why = path + ": " + std::strerror(error);
            ::unlink(path.c_str());
            return {};
        }
        return path;
    }
    why = "no free file name in " + folder;
    return {};
}

void LocalShareSheet::open(const ShareRequest& request, std::function<void(std::string)> closed) {
    close();  // a sheet that is still up gives way, and its opener hears so
    opened.push_back(request);
    request_ = request;
    closed_ = std::move(closed);
    open_ = true;
    status_ = {};
    // Stays empty when the picture cannot be read, and that alone keeps SavePicture off the list;
    // the sheet still opens with its other targets.
    picture_.clear();
    if (!request.picture.empty()) {
        std::string why;
        if (readPicture(request.picture, &why))
            picture_ = request.picture;
        else
            log().error("share sheet: the picture cannot be used: " + request.picture + " (" + why +
                        ")");
    }
    auto has = [&](ShareTarget t) {
        switch (t) {
            case ShareTarget::CopyText:
                return !request.text.empty();
            case ShareTarget::CopyLink:
                return !request.link.empty();
            case ShareTarget::SavePicture:
                return !picture_.empty();
            case ShareTarget::OpenLink:
                // Stricter than CopyLink: a link that is not a web address can be copied but not
                // opened.
                return isWebAddress(request.link);
        }
        return false;
    };
    targets_.clear();
    for (ShareTarget t : kShareTargets)
        if (has(t) && std::find(request.excluded.begin(), request.excluded.end(), t) ==
                          request.excluded.end())
            targets_.push_back(t);
    ++revision_;
}

bool LocalShareSheet::offers(ShareTarget target) const {
    // The check of open_ makes every target refused once the sheet is closed.
    return open_ && std::find(targets_.begin(), targets_.end(), target) != targets_.end();
}

void LocalShareSheet::done(std::string key, std::string detail, bool failed) {
    status_ = {std::move(key), std::move(detail), failed};
    ++revision_;
}

bool LocalShareSheet::choose(ShareTarget target) {
    if (!offers(target)) {
        log().error("share sheet: not offered: " + std::string(shareTargetName(target)));
        return false;
    }
    switch (target) {
        case ShareTarget::CopyText:
        case ShareTarget::CopyLink: {
            const std::string& text =
                target == ShareTarget::CopyText ? request_.text : request_.link;
            // An empty result means the text was copied; otherwise it is the reason, shown as the
            // status detail.
            if (std::string why = clipboard_->setText(text); !why.empty()) {
                log().error("share sheet: cannot copy: " + why);
                done("share_failed", why, true);
            } else {
                done("share_copied");
            }
            break;
        }
        case ShareTarget::SavePicture:
            savePicture();
            break;
        case ShareTarget::OpenLink:
            if (urls_->open(request_.link))
                done("share_opened");
            else
                done("share_failed", request_.link, true);
            break;
    }
    return true;
}

// Works on picture_, which open() fills only after reading the picture, so choose() gets here only
// with a usable one.
void LocalShareSheet::savePicture() {
    std::string why;
    std::string folder = picturesFolder.empty()
                             ? (std::filesystem::temp_directory_path() / "zuvo-pictures").string()
                             : picturesFolder;
    std::string saved = savePictureInto(picture_, folder, why);
    if (saved.empty()) {
        log().error("share sheet: the picture cannot be saved: " + why);
        done("share_failed", why, true);
        return;
    }
    log().line("share sheet: picture saved to " + saved);
    if (onPictureSaved) onPictureSaved(saved);
    done("share_saved", saved);
}

void LocalShareSheet::close() {
    if (!open_) return;
    // All state is settled before the callback runs, so a close() from inside it finds no open
    // sheet and returns, and the opener hears only once.
    open_ = false;
    targets_.clear();
    picture_.clear();
    ++revision_;
    // Taken first: the opener may open a new sheet from its completion.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (closed) closed(kClosed);
}

}  // namespace zuvo
