#pragma once
// The window and the engine together: each frame the window's events become pointer, keyboard
// and focus events of the model, the engine runs its frame (drawing in step 9), and the frame
// is shown. The same frame serves the app and scripted runs in the window.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/overlays/AdvertOverlay.h"
#include "desktop/paint/DrawnState.h"
#include "desktop/paint/Fonts.h"
#include "desktop/overlays/DrawnOverlay.h"
#include "desktop/overlays/Notice.h"
#include "desktop/paint/Painter.h"
#include "platform/input/PointerRouter.h"
#include "desktop/overlays/ShareSheetOverlay.h"
#include "desktop/paint/Sprites.h"
#include "desktop/input/TouchInput.h"
#include "desktop/window/Window.h"
#include "desktop/world/World3D.h"
#include "platform/engine/Engine.h"

typedef union SDL_Event SDL_Event;

namespace zuvo {

class Desktop {
  public:
    Desktop(Window& window, Engine& engine, const Resources& resources);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    void frame(float dt);
    // Runs one frame and saves it as drawn to a PNG file. Returns an error text, or empty.
    std::string screenshot(const std::string& path, float dt);
    // Opens a dropdown's list if it is closed and moves it by `rows` (towards the last option
    // when positive), as the wheel does; the next frame shows it. Returns an error text, or
    // empty.
    std::string scrollList(GameObject& dropdown, int rows);
    // Draws the frame just drawn again, whole, and saves it (after the engine's frame, before
    // it is shown). Returns an error text, or empty.
    std::string saveDrawnFrame(const std::string& path);
    // Draws a result card off the screen and saves it to a PNG file (between frames). Returns
    // an error text, or empty.
    std::string saveCard(const ResultCard& card, const std::string& path);

    // Whether the last frame was drawn and shown; a frame that would look like the one on
    // screen is neither.
    [[nodiscard]] bool drewLastFrame() const { return drew_; }
    [[nodiscard]] std::uint64_t framesDrawn() const { return framesDrawn_; }
    // Whether only the part of the last frame that changed was drawn again.
    [[nodiscard]] bool drewInPart() const { return drewInPart_; }
    // The objects of the frame on screen that drew text, each with the size of its smallest
    // letters in window pixels (after any shrinking to fit): what a user has to read.
    [[nodiscard]] const std::vector<std::pair<const GameObject*, float>>& drawnTextSizes() const {
        return shownTexts_;
    }
    [[nodiscard]] bool closeRequested() const { return close_; }
    [[nodiscard]] bool minimised() const { return minimised_; }
    // Draws the gallery's picture browser over the screens while it is open.
    void useGallery(DrawnOverlay& gallery);
    // Draws the local advert service's adverts over the screens and lets the user close them.
    void showAdverts(LocalAdverts& adverts, AdvertOverlay::Texts texts);
    // Draws the app's share sheet over the screens while it is open, and lets the user work it.
    void showShareSheet(LocalShareSheet& sheet, ShareSheetOverlay::Texts texts);
    [[nodiscard]] const ShareSheetOverlay* shareSheet() const {
        return shareSheet_ ? &*shareSheet_ : nullptr;
    }
    // Whether mouse look holds the pointer (a click on a touch pad, until Escape).
    [[nodiscard]] bool pointerCaptured() const { return touch_.captured(); }
    // Shows a notice over the screen for a few seconds.
    void showNotice(const std::string& text) { notice_.show(text, engine_.time()); }
    [[nodiscard]] bool noticeShown() const { return notice_.visible(engine_.time()); }
    // The text field that has the keyboard: where the window shows it, and its text, for a
    // keyboard of the platform's own (a phone's, in a browser) that must know what the field
    // holds and keep it in sight.
    struct TypingField {
        Rect at;
        std::string text;
    };
    [[nodiscard]] std::optional<TypingField> typingField() const;
    // Where the window shows an object of the screen; nothing when it is not drawn.
    [[nodiscard]] std::optional<Rect> shownAt(const GameObject& object) const;
    // Where the window shows a rectangle of the canvas.
    [[nodiscard]] Rect inWindow(const Rect& canvas) const;
    // Losing the focus or being minimised: the store is written then.
    std::function<void()> onFocusLost;

  private:
    void pumpEvents();
    void followFocus();
    void handle(const SDL_Event& e);
    void handleWindowEvent(const SDL_Event& e);
    void handleFinger(const SDL_Event& e);
    void handleKey(const SDL_Event& e);
    void draw();
    // Saves the next frame that `drawing` draws to `path`; the error text, or empty.
    std::string capture(const std::string& path, const std::function<void()>& drawing);
    [[nodiscard]] Vec2 toCanvas(int x, int y) const;
    [[nodiscard]] float canvasScale() const;

    Window& window_;
    Engine& engine_;
    Fonts fonts_;
    Sprites sprites_;
    Painter painter_;
    World3D world3d_;
    PointerRouter pointer_;
    std::optional<AdvertOverlay> adverts_;
    std::optional<ShareSheetOverlay> shareSheet_;
    Notice notice_;
    DrawnOverlay* gallery_ = nullptr;
    TouchInput touch_;
    // What each finger on the screen works, and the one that works the screen as the pointer.
    enum class Finger { None, Overlay, Kit, Pointer };
    std::map<std::int64_t, Finger> fingers_;
    std::optional<std::int64_t> pointerFinger_;
    Overlays overlaysBefore_;  // the engine's, given back when the window goes
    std::string capturePath_, captureError_;
    DrawnState shownState_;          // of the frame on screen
    std::vector<Rect> shownBounds_;  // where each of its items drew
    std::vector<std::pair<const GameObject*, float>> shownTexts_;
    std::uint64_t framesDrawn_ = 0;
    const Scene* drawnScene_ = nullptr;  // the screen of the frame on screen
    bool drew_ = false;
    bool drewInPart_ = false;
    bool exposed_ = true;  // the window needs drawing whatever the state
    bool capture_ = false;
    bool close_ = false;
    bool minimised_ = false;
    bool typing_ = false;
};

}  // namespace zuvo
