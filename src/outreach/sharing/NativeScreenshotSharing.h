#pragma once
// Shares a picture: the result card of the reading on the screen or of a wish slot, else the
// screen itself, saved into the data folder and offered on the app's share sheet with the
// wizard's message and page. One share at a time: clicks are ignored from the click until the
// sheet closes, or at once when the picture could not be saved.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/media/ResultCard.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class NativeScreenshotSharing : public Component {
  public:

    Button* shareButton = nullptr;
    bool isFocus = true;
    std::string shareSubject;
    std::string shareMessage;
    bool isProcessing = false;
    std::string screenshotName;
    // The wish slot whose card this button shares ("1" to "6", as a screen part's placeholder
    // gives it); empty on a game's screen, which shares the card of its reading.
    std::string slot;
    // The game's name on the card (the reading panel's heading).
    Label* heading = nullptr;

    void awake() override;
    void onFocus(bool hasFocus) override { isFocus = hasFocus; }
    void OnShareButtonClick();

    static void describe(ClassBuilder<NativeScreenshotSharing>& c);

  private:
    // The card of what the user is looking at; nullopt where there is none (the screen is
    // shared) or for a slot that is not one (nothing is).
    [[nodiscard]] std::optional<ResultCard> card(bool& valid) const;
    [[nodiscard]] std::string savePicture(const std::optional<ResultCard>& card);
    void openSheet(const std::string& picture);
    Routine share(std::optional<ResultCard> card);
    std::string sheetText_;  // the message the sheet carries (it opens with the subject)
};

}  // namespace zuvo
