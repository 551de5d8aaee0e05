#pragma once
// The share sheet: the app hands it a text, a link and a picture, the user picks what to do
// with them (copy the text or the link, save the picture, open the link), and the sheet says
// "CLOSED" when it goes. A target can be left out by the caller; a target with nothing to act
// on (no link, no usable picture) is never offered.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

class UrlOpener;

enum class ShareTarget { CopyText, CopyLink, SavePicture, OpenLink };

// In the order the sheet lists them.
constexpr ShareTarget kShareTargets[] = {ShareTarget::CopyText, ShareTarget::CopyLink,
                                         ShareTarget::SavePicture, ShareTarget::OpenLink};

// The names screen files and scripts use: "copyText", "copyLink", "savePicture", "openLink".
std::string_view shareTargetName(ShareTarget target);
std::optional<ShareTarget> shareTargetNamed(std::string_view name);

struct ShareRequest {
    std::string text;
    std::string link;
    std::string picture;  // a picture file; empty: none
    std::vector<ShareTarget> excluded;
};

class ShareSheet {
  public:
    // The only result a closing sheet reports.
    static constexpr const char* kClosed = "CLOSED";

    virtual ~ShareSheet() = default;
    // Shows the sheet over the screen. `closed` runs once, on the main thread, when the user
    // closes it or another request takes its place; the sheet may outlive its opener, so a
    // component guards its completion with its lifetime().
    virtual void open(const ShareRequest& request, std::function<void(std::string)> closed) = 0;
};

// Where copied texts go.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Empty, or why the text could not be put there.
    virtual std::string setText(const std::string& text) = 0;
};

// Headless: keeps the last text.
class RecordingClipboard : public Clipboard {
  public:
    std::string setText(const std::string& t) override {
        text = t;
        return {};
    }
    std::string text;
};

// What the last target did, for the sheet's status line: a key of the language tables and what
// goes after it (a path, a reason).
struct ShareStatus {
    std::string key;  // empty: nothing done yet
    std::string detail;
    bool failed = false;
};

// The app's own sheet. Headless it is worked by tests and scripts; the window draws it over
// the screen (desktop/overlays/ShareSheetOverlay.h) and gives it the system's clipboard and browser.
class LocalShareSheet : public ShareSheet {
  public:
    LocalShareSheet(Clipboard& clipboard, UrlOpener& urls) : clipboard_(&clipboard), urls_(&urls) {}

    void open(const ShareRequest& request, std::function<void(std::string)> closed) override;

    [[nodiscard]] bool isOpen() const { return open_; }
    // The open sheet's request, and the targets it offers.
    [[nodiscard]] const ShareRequest& request() const { return request_; }
    [[nodiscard]] const std::vector<ShareTarget>& targets() const { return targets_; }
    [[nodiscard]] bool offers(ShareTarget target) const;
    // The request's picture, when it is one that can be shown and saved.
    [[nodiscard]] const std::string& picture() const { return picture_; }
    [[nodiscard]] const ShareStatus& status() const { return status_; }
    // Changes with everything the drawn sheet shows.
    [[nodiscard]] int revision() const { return revision_; }

    // Works a target of the open sheet, which stays open; false when it is not offered.
    bool choose(ShareTarget target);
    // Reports "CLOSED" to the opener; nothing when no sheet is open.
    void close();

    void useClipboard(Clipboard& clipboard) { clipboard_ = &clipboard; }
    void useUrls(UrlOpener& urls) { urls_ = &urls; }
    // Where saved pictures go: the window sets the user's pictures folder; headless runs save
    // into the temporary folder unless told otherwise.
    std::string picturesFolder;
    // Runs with each picture saved there (a browser hands it to the user as a download).
    std::function<void(const std::string& saved)> onPictureSaved;

    // Every request opened, for tests and scripts.
    std::vector<ShareRequest> opened;

  private:
    void done(std::string key, std::string detail = {}, bool failed = false);
    void savePicture();

    Clipboard* clipboard_;
    UrlOpener* urls_;
    bool open_ = false;
    ShareRequest request_;
    std::function<void(std::string)> closed_;
    std::vector<ShareTarget> targets_;
    std::string picture_;
    ShareStatus status_;
    int revision_ = 0;
};

// Copies a picture into `folder` under a name no file there has yet ("zuvo-20261224-115409.png",
// then "-2", "-3" ...), creating the folder. The copy's path, or empty with `why`.
std::string savePictureInto(const std::string& picture, const std::string& folder,
                            std::string& why);

}  // namespace zuvo
