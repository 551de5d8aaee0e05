#pragma once
// The gallery of a desktop: the desktop portal's file chooser where the session bus has one;
// otherwise the desktop's own file chooser (zenity or kdialog) where one is installed, otherwise
// a browser of the pictures folder drawn over the screen. The picked file is copied for the app
// (size-checked, scaled, under the request's name) and the answer reaches the frame loop as a
// posted event.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

#include "desktop/linux/PortalChooser.h"
#include "desktop/overlays/DrawnOverlay.h"
#include "platform/core/Math.h"
#include "platform/services/Gallery.h"

namespace zuvo {

class DesktopGallery : public Gallery, public DrawnOverlay {
  public:
    // `folder`: where copies go; `post` hands a function to the frame loop (any thread).
    DesktopGallery(std::string folder, std::function<void(std::function<void()>)> post);
    ~DesktopGallery() override;

    void pick(const PictureRequest& request, std::function<void(std::string)> done) override;

    // The browser, while it is open: it covers the screen and takes the pointer.
    [[nodiscard]] bool covers() const override { return browsing_; }
    [[nodiscard]] std::string look() const override;
    void paint(const Canvas2D& c) const override;
    bool press(Vec2 canvas) override;
    bool release(Vec2) override { return covers(); }
    void back() override { finish({}); }
    [[nodiscard]] std::string name() const override { return "the picture browser"; }

  private:
    std::string runChooser(const std::string& title);  // the path picked, or empty
    void pickWithoutPortal(const PictureRequest& request, std::function<void(std::string)> done);
    [[nodiscard]] int rowAt(Vec2 canvas) const;  // -1: cancel, -2: nothing
    void finish(std::string picked);             // a copy: the list it may come from is cleared

    std::string folder_;
    std::function<void(std::function<void()>)> post_;
    std::string chooser_;  // a chooser program on the PATH, or empty
    std::thread worker_;
    std::atomic<bool> choosing_{false};
    // Closing ends a chooser that is still open: the chooser's process, or the portal's request.
    std::mutex childMutex_;
    pid_t child_ = 0;
    std::atomic<bool> closing_{false};
    PortalStop portalStop_;
    bool noPortal_ = false;  // the session bus had no portal chooser: not asked again
    // The browser's state.
    bool browsing_ = false;
    std::string noneText_;  // the request's text for an empty folder, then the folder
    PictureRequest request_;
    std::function<void(std::string)> done_;
    std::vector<std::string> files_;
};

}  // namespace zuvo
