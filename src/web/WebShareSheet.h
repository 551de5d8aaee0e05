#pragma once
// Sharing in the browser: the phone's own share sheet (the Web Share API) where the browser
// has one for the request (with its picture as a PNG file, when there is one), else the app's
// sheet, whose copies go to the browser's clipboard, whose picture is downloaded and whose link
// opens in a new tab. A browser's sheet that refuses the request (it may want a fresh tap)
// gives way to the app's.
#include <functional>
#include <string>

#include "platform/services/ShareSheet.h"

namespace zuvo {

class WebShareSheet : public ShareSheet {
  public:
    enum class Answer { Shared, Cancelled, Refused };

    // `post` hands a function to the frame loop.
    WebShareSheet(LocalShareSheet& sheet, std::function<void(std::function<void()>)> post);
    ~WebShareSheet() override;
    WebShareSheet(const WebShareSheet&) = delete;
    WebShareSheet& operator=(const WebShareSheet&) = delete;

    void open(const ShareRequest& request, std::function<void(std::string)> closed) override;
    // The browser's sheet answered request `id` (WebShareSheet.js).
    void answered(int id, Answer answer, const std::string& why);

  private:
    LocalShareSheet& sheet_;
    std::function<void(std::function<void()>)> post_;
    int asked_ = 0;  // the request the browser's sheet shows; 0: none
    int lastId_ = 0;
    ShareRequest request_;
    std::function<void(std::string)> closed_;
};

}  // namespace zuvo
