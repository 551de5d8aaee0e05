#pragma once
// The device's gallery: the user picks a picture, and the app gets a copy of it under a name
// of its own, size-checked and scaled down to fit.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zuvo {

struct PictureRequest {
    std::string title;     // shown by the picker ("Select Image")
    std::string fileName;  // the copy's name in the app's folder
    int maxSize = 0;       // the copy's longer side at most (0: as picked)
    // What a picker that lists the pictures says when there are none: how to add one (the
    // folder it looked in follows).
    std::string noneText;
    std::string cancelText = "Cancel";  // the row that closes a picker that lists the pictures
};

class Gallery {
  public:
    virtual ~Gallery() = default;
    // `done` runs on the frame loop with the path of the copy; with the picked file's own path
    // when it is not a usable picture (a log line says why, and the caller's load fails); or
    // with an empty text when the user cancelled or the copy could not be written.
    virtual void pick(const PictureRequest& request, std::function<void(std::string)> done) = 0;
};

// Copies a picked picture for the app: refused when it is too large or not a picture (before
// its pixels are decoded), scaled so its longer side is at most maxSize, written as PNG under
// the request's name in `folder`. The copy's path; the picked path itself when it is not a
// usable picture, or empty when the copy cannot be written, each with an error log line.
std::string importPicture(const std::string& picked, const PictureRequest& request,
                          const std::string& folder);

// Headless: answers with the pictures queued for it (an empty entry is a cancel), and cancels
// when none is queued.
class LocalGallery : public Gallery {
  public:
    void pick(const PictureRequest& request, std::function<void(std::string)> done) override;
    std::deque<std::string> answers;
    std::string folder;  // where copies go; the temporary folder when empty
    std::vector<PictureRequest> asked;
};

}  // namespace zuvo
