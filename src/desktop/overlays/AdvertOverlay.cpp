/*
 * Draws the adverts' banner and full-screen covers and turns pointer presses and releases into
 * close or leave calls. What is showing is read afresh from adverts_ in each method, so painting
 * and input follow the same state. A full-screen cover takes every press and release, and the
 * banner is not painted beneath it. The one thing kept between events is whether the last press on
 * a cover began on the close control. Texts come from texts_ by key, and without it they are
 * empty.
 */
#include "desktop/overlays/AdvertOverlay.h"

#include <algorithm>
#include <cmath>

#include "desktop/paint/Paint.h"
#include "desktop/paint/Theme.h"

namespace zuvo {

namespace {
const Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};
const Rect kBanner{0, kCanvasHeight - AdvertOverlay::kBannerHeight, kCanvasWidth,
                   AdvertOverlay::kBannerHeight};
// The close control of a full-screen advert: a round button in the top right corner, with
// room around it for a finger.
constexpr Vec2 kCloseCentre{kCanvasWidth - 70, 70};
constexpr float kCloseRadius = 36;
// A square with the button at its middle: it reaches 70 from the centre each way, while the drawn
// circle has a radius of only 36.
const Rect kCloseTarget{kCanvasWidth - 140, 0, 140, 140};

const Color kNight = Color::rgb8(18, 12, 46);
const Color kDeepNight = Color::rgb8(6, 4, 18);
const Color kBannerFace = Color::rgb8(42, 27, 84);
const Color kSoftText = Color::rgb8(201, 189, 240);
const Color kWhite = Color::rgb8(255, 255, 255);
const RunStyle kTagStyle{kDeepNight, 18, true};
}  // namespace

// The small tag that every advert carries, in the user's language ("Ad", "Reklam"), as wide
// as its word.
float AdvertOverlay::tagWidth(const Canvas2D& c) const {
    // The word gets 8 of padding on each side, but the tag never shrinks below 44: a word 40 wide
    // gives 56, one 20 wide gives 44. paintBanner uses the same width to place the tag, so both
    // must measure with kTagStyle.
    return std::max(44.0f, c.textWidth(texts_ ? texts_("advert_tag") : std::string{}, kTagStyle) + 16);
}

void AdvertOverlay::paintTag(const Canvas2D& c, Vec2 topLeft) const {
    const std::string tag = texts_ ? texts_("advert_tag") : std::string{};
    Rect r{topLeft.x, topLeft.y, tagWidth(c), 26};
    c.fill(r, theme::kGold, 4);
    float w = c.textWidth(tag, kTagStyle);
    c.textLine(tag, kTagStyle, r.x + (r.w - w) / 2, r.y + r.h / 2);
}

// Sums up what is showing as text: "banner interstitial closable" for a closable interstitial with
// the banner on, "-" for nothing at all. A new visible state needs its own mark here to be told
// apart.
std::string AdvertOverlay::look(double time) const {
    AdvertCover cover = adverts_.cover();
    std::string out = adverts_.bannerShown() ? "banner" : "-";
    switch (cover.kind) {
        case AdvertCover::Kind::None:
            break;
        case AdvertCover::Kind::Interstitial:
            out += cover.closeShown ? " interstitial closable" : " interstitial";
            break;
        case AdvertCover::Kind::Video:
            // The countdown's number, its bar and the wizard's float change every frame.
            out += " video " + std::to_string(cover.secondsLeft) + " " + std::to_string(time);
            for (const std::string& gift : cover.offer) out += " " + gift;
            break;
    }
    return out;
}

// Draws nothing for a key without a text, so a missing translation leaves its box blank.
void AdvertOverlay::text(const Canvas2D& c, const std::string& key, const Rect& box, float size,
                         bool bold, Color color) const {
    std::string t = texts_ ? texts_(key) : std::string{};
    if (t.empty()) return;
    c.textBlock({TextRun{t, RunStyle{color, size, bold}}}, box, TextAlign::Center);
}

void AdvertOverlay::paintFullScreen(const Canvas2D& c, double time) const {
    AdvertCover cover = adverts_.cover();
    if (cover.kind == AdvertCover::Kind::Interstitial)
        paintInterstitial(c, cover);
    else if (cover.kind == AdvertCover::Kind::Video)
        paintVideo(c, cover, time);
}

void AdvertOverlay::paintBanner(const Canvas2D& c) const {
    // Skipped under a cover, although the banner may still count as shown.
    if (!adverts_.bannerShown() || adverts_.cover().kind != AdvertCover::Kind::None) return;
    c.fill(kBanner, kBannerFace);
    c.fill({kBanner.x, kBanner.y, kBanner.w, 3}, theme::kGold);
    c.image("zuvo", {kBanner.x + 14, kBanner.y + 8, 84, 84}, kWhite, kBanner);
    // The tag keeps to the right edge; the line ends short of it.
    const float tagLeft = kBanner.x + kBanner.w - 12 - tagWidth(c);
    // The text starts 110 from the left, past the picture, which ends at 98, and its width is
    // chosen so that it stops 14 short of the tag.
    text(c, "advert_banner", {kBanner.x + 110, kBanner.y + 6, tagLeft - 14 - 110, kBanner.h - 12},
         28, true, theme::kPaleGold);
    paintTag(c, {tagLeft, kBanner.y + 12});
}

// Painted from back to front: the night colour hides the whole canvas, then come the card, its
// contents and the tag. The close button is last and appears only once the cover allows closing.
void AdvertOverlay::paintInterstitial(const Canvas2D& c, const AdvertCover& cover) const {
    c.fill(kCanvas, kNight);
    Rect card{60, 200, kCanvasWidth - 120, 860};
    c.image("panel", card, kWhite, card);
    c.image("zuvo", {card.x + (card.w - 320) / 2, card.y + 60, 320, 320}, kWhite, card);
    text(c, "advert_title", {card.x + 40, card.y + 420, card.w - 80, 90}, 46, true,
         theme::kPaleGold);
    text(c, "advert_text", {card.x + 40, card.y + 520, card.w - 80, 220}, 32, false, kSoftText);
    paintTag(c, {20, 20});
    if (cover.closeShown) paintClose(c);
}

void AdvertOverlay::paintVideo(const Canvas2D& c, const AdvertCover& cover, double time) const {
    c.fill(kCanvas, kDeepNight);
    // The house video: the wizard floats while the reward counts down.
    float bob = 18 * static_cast<float>(std::sin(time * 2.4));
    c.circle({kCanvasWidth / 2, 520 + bob}, 230, Color::rgb8(40, 26, 96));
    c.image("zuvo", {kCanvasWidth / 2 - 200, 320 + bob, 400, 400}, kWhite, kCanvas);
    text(c, "advert_video", {60, 800, kCanvasWidth - 120, 80}, 36, true, theme::kPaleGold);
    paintOffer(c, cover.offer);
    // Rounded up, so that 7.5 seconds left reads 8 and the number reaches 0 only when no time is
    // left.
    int seconds = static_cast<int>(std::ceil(cover.secondsLeft));
    RunStyle big{kWhite, 120, true};
    std::string number = std::to_string(seconds);
    c.textLine(number, big, (kCanvasWidth - c.textWidth(number, big)) / 2, 960);
    double total = adverts_.times().videoSeconds;
    // The share already watched: with 30 seconds in total and 7.5 left it is 0.75. A total of zero
    // shows a full bar instead of dividing by it, and the clamp below keeps the bar inside its
    // track.
    float done = total > 0 ? static_cast<float>(1 - cover.secondsLeft / total) : 1;
    Rect track{60, 1120, kCanvasWidth - 120, 14};
    c.fill(track, theme::kTrack, 7);
    c.fill({track.x, track.y, track.w * std::clamp(done, 0.0f, 1.0f), track.h}, theme::kGold, 7);
    paintTag(c, {20, 20});
    paintClose(c);
}

// Above the wizard, what the video gives once watched to the end.
void AdvertOverlay::paintOffer(const Canvas2D& c, const std::vector<std::string>& gifts) const {
    std::string given;
    for (const std::string& key : gifts) {
        // Gifts without a text are left out together with their comma, so no gap shows in the
        // list.
        std::string gift = texts_ ? texts_(key) : std::string{};
        if (!gift.empty()) given += (given.empty() ? "" : ", ") + gift;
    }
    // With nothing to name, the heading is not drawn either.
    if (given.empty()) return;
    text(c, "video_offer", {60, 130, kCanvasWidth - 120, 56}, 34, false, kSoftText);
    c.textBlock({TextRun{given, RunStyle{theme::kPaleGold, 50, true}}},
                {60, 190, kCanvasWidth - 120, 90}, TextAlign::Center);
}

// Round, in the top right corner, ringed in gold so that it shows on the darkest video.
void AdvertOverlay::paintClose(const Canvas2D& c) const {
    c.circle(kCloseCentre, kCloseRadius, Color::rgb8(0, 0, 0, 170));
    c.ring(kCloseCentre, kCloseRadius, theme::kGold, 3);
    // The cross goes straight to ImGui's draw list, which knows nothing of canvas units: its
    // points pass through c.at() and its thickness is multiplied by the view's scale by hand.
    float arm = kCloseRadius * 0.45f, thick = 5 * c.view().scale;
    ImU32 col = toImColor(kWhite);
    c.list()->AddLine(c.at({kCloseCentre.x - arm, kCloseCentre.y - arm}),
                      c.at({kCloseCentre.x + arm, kCloseCentre.y + arm}), col, thick);
    c.list()->AddLine(c.at({kCloseCentre.x + arm, kCloseCentre.y - arm}),
                      c.at({kCloseCentre.x - arm, kCloseCentre.y + arm}), col, thick);
}

bool AdvertOverlay::covers() const {
    return adverts_.cover().kind != AdvertCover::Kind::None;
}

bool AdvertOverlay::onBanner(Vec2 canvas) const {
    return adverts_.bannerShown() && kBanner.contains(canvas);
}

// Returns whether the overlay takes the press. On a cover it does so everywhere, so nothing
// beneath reacts, and the press is remembered if it began on a close control that was already
// shown.
bool AdvertOverlay::press(Vec2 canvas) {
    AdvertCover cover = adverts_.cover();
    if (cover.kind == AdvertCover::Kind::None) return onBanner(canvas);
    pressedClose_ = cover.closeShown && kCloseTarget.contains(canvas);
    return true;
}

// Closing needs both the press and the release on the control; a release there after a press
// elsewhere does nothing. A release anywhere else on a video calls leave(), while on an
// interstitial it has no effect.
bool AdvertOverlay::release(Vec2 canvas) {
    AdvertCover cover = adverts_.cover();
    if (cover.kind == AdvertCover::Kind::None) return onBanner(canvas);
    bool onClose = cover.closeShown && kCloseTarget.contains(canvas);
    if (onClose && pressedClose_)
        adverts_.close();
    else if (!onClose && cover.kind == AdvertCover::Kind::Video)
        adverts_.leave();
    // Cleared after each release on a cover, so that one press cannot count for a second release.
    pressedClose_ = false;
    return true;
}

}  // namespace zuvo
