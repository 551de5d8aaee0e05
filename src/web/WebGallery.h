#pragma once
// The phone's gallery or camera in the browser: a file input for pictures, whose chooser offers
// both on a phone. The picked file is read into the page's file system and copied for the app
// (size-checked, scaled, under the request's name) as on the desktop; the answer reaches the
// frame loop.
#include <functional>
#include <string>

#include "platform/services/Gallery.h"

namespace zuvo {

class WebGallery : public Gallery {
  public:
    // `folder`: where copies go; `post` hands a function to the frame loop.
    WebGallery(std::string folder, std::function<void(std::function<void()>)> post);
    ~WebGallery() override;
    WebGallery(const WebGallery&) = delete;
    WebGallery& operator=(const WebGallery&) = delete;

    void pick(const PictureRequest& request, std::function<void(std::string)> done) override;
    // The browser's chooser answered pick `id` with a file of the page's file system, or with
    // nothing when the user cancelled (WebGallery.js).
    void picked(int id, const std::string& path);

  private:
    std::string folder_;
    std::function<void(std::function<void()>)> post_;
    int asked_ = 0;  // the pick the chooser shows; 0: none
    int lastId_ = 0;
    PictureRequest request_;
    std::function<void(std::string)> done_;
};

}  // namespace zuvo
