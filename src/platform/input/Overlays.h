#pragma once
// What the app draws over its screens (an advert, the share sheet, the picture browser, a
// notice) takes the pointer and the back key before the screens do. One list, in one order,
// for the window and for scripted runs: each asks it before the screen sees a press or the
// back key.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace zuvo {

class GameObject;

class Overlay {
  public:
    virtual ~Overlay() = default;
    // It lies over the whole screen: the screen sees no pointer and no back key.
    [[nodiscard]] virtual bool covers() const = 0;
    // The pointer, in canvas units; true when the overlay took it (the screen must not).
    virtual bool press(Vec2 canvas) = 0;
    virtual bool release(Vec2 canvas) = 0;
    // The back key while it covers the screen.
    virtual void back() = 0;
    // While it covers the screen, typing and every key but back stop at it too.
    [[nodiscard]] virtual bool takesKeys() const { return false; }
    // What a refused scripted action says covers the screen ("an advert").
    [[nodiscard]] virtual std::string name() const = 0;
};

// The places in the list, the first asked first.
enum class OverlayPlace { Advert, ShareSheet, Gallery, Notice };

class Overlays {
  public:
    // Puts an overlay in its place (null: none there).
    void put(OverlayPlace place, Overlay* overlay) { list_[static_cast<std::size_t>(place)] = overlay; }
    [[nodiscard]] Overlay* at(OverlayPlace place) const {
        return list_[static_cast<std::size_t>(place)];
    }

    // The first overlay that covers the screen, or null.
    [[nodiscard]] Overlay* covering() const;
    [[nodiscard]] bool takesKeys() const;
    // The pointer: true when an overlay took it. The first overlay that covers the screen
    // takes it, over any that holds only a part of the screen (the banner's strip under an open
    // share sheet); with none covering, every overlay is asked, in order, until one takes it.
    bool press(Vec2 canvas);
    bool release(Vec2 canvas);
    // The back key: the first overlay that covers the screen takes it; false when none does.
    bool back();

  private:
    std::array<Overlay*, 4> list_{};
};

// True while an overlay covers the screen or one of a screen's panels shows: what a game's
// clock stands still under, so that a user who cannot reach the game cannot lose meanwhile.
[[nodiscard]] bool screenCovered(const Overlays& overlays, const std::vector<GameObject*>& panels);

}  // namespace zuvo
