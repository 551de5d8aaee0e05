#pragma once
// The local advert service's house adverts, drawn over the screen: a banner strip along the
// bottom of the canvas (screens keep that strip clear of their own controls; an open share sheet
// or picture browser lies over it, in its drawing and its presses), or a full-screen
// interstitial or rewarded video. While a full-screen advert is up it takes the pointer, as a
// real one does: its close control closes it (the interstitial's only once shown), and a tap
// anywhere else on a video follows the advert out of the app.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Overlays.h"
#include "platform/services/LocalAdverts.h"

namespace zuvo {

class Canvas2D;

class AdvertOverlay : public Overlay {
  public:
    // The banner's strip, in canvas units from the bottom edge.
    static constexpr float kBannerHeight = 100;

    // `texts` gives a text of the language tables by its key.
    using Texts = std::function<std::string(const std::string& key)>;
    AdvertOverlay(LocalAdverts& adverts, Texts texts)
        : adverts_(adverts), texts_(std::move(texts)) {}

    // Everything the drawing depends on at this time, so that the window redraws when it
    // changes (the video's countdown, the close button appearing).
    [[nodiscard]] std::string look(double time) const;
    // The banner lies under the other overlays (an open share sheet rises over it, as a
    // phone's own does); a full-screen advert lies over them all. Neither shows while the other
    // does.
    void paintBanner(const Canvas2D& c) const;
    void paintFullScreen(const Canvas2D& c, double time) const;

    // The pointer, in canvas units; true when the advert took it (the screen must not). The
    // banner's strip holds back presses too, so nothing behind it is clicked.
    bool press(Vec2 canvas) override;
    bool release(Vec2 canvas) override;
    // A full-screen advert is up: the screen below sees no pointer and no back key at all.
    [[nodiscard]] bool covers() const override;
    // The back key over a full-screen advert works its close control, once that shows.
    void back() override { adverts_.close(); }
    [[nodiscard]] std::string name() const override { return "an advert"; }

  private:
    [[nodiscard]] bool onBanner(Vec2 canvas) const;
    void paintInterstitial(const Canvas2D& c, const AdvertCover& cover) const;
    void paintVideo(const Canvas2D& c, const AdvertCover& cover, double time) const;
    void paintOffer(const Canvas2D& c, const std::vector<std::string>& gifts) const;
    void paintClose(const Canvas2D& c) const;
    [[nodiscard]] float tagWidth(const Canvas2D& c) const;
    void paintTag(const Canvas2D& c, Vec2 topLeft) const;
    void text(const Canvas2D& c, const std::string& key, const Rect& box, float size, bool bold,
              Color color) const;

    LocalAdverts& adverts_;
    Texts texts_;
    bool pressedClose_ = false;
};

}  // namespace zuvo
