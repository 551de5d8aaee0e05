/*
 * Draws the open share sheet and turns presses into choices on it. The sheet's state lives in the
 * service behind sheet_; here only the press under way is remembered. Painting and hit testing
 * both ask layout() for the rectangles afresh, so what is drawn and what can be pressed agree. A
 * press notes the control under it, or that it fell beside the panel, and the release acts only
 * when it ends on the same place. Once the sheet is closed, nothing is painted and the pointer is
 * left to others.
 */
#include "desktop/overlays/ShareSheetOverlay.h"

#include <algorithm>
#include <utility>

#include "desktop/paint/Paint.h"
#include "desktop/paint/Theme.h"

namespace zuvo {

namespace {

constexpr float kMargin = 30, kPadding = 32, kGap = 14;
constexpr float kTitleHeight = 70, kPreviewHeight = 300, kTextHeight = 120, kLinkHeight = 50;
constexpr float kButtonHeight = 84, kStatusHeight = 60;

const Color kBackdrop = Color::rgb8(4, 3, 14, 190);
const Color kSheetFace = Color::rgb8(24, 16, 60);
const Color kPreviewFace = Color::rgb8(10, 7, 30);
const Color kSoftText = Color::rgb8(201, 189, 240);
const Color kWhite = Color::rgb8(255, 255, 255);
const Color kFailure = Color::rgb8(255, 140, 140);
const Color kCloseFace = Color::rgb8(90, 40, 80);

const char* labelKey(ShareTarget t) {
    switch (t) {
        case ShareTarget::CopyText:
            return "share_copy_text";
        case ShareTarget::CopyLink:
            return "share_copy_link";
        case ShareTarget::SavePicture:
            return "share_save_picture";
        case ShareTarget::OpenLink:
            return "share_open_link";
    }
    // Reached only by a value outside the four cases; with no default above, a compiler can warn
    // when a new target lacks its label.
    return "";
}

}  // namespace

std::string ShareSheetOverlay::text(const std::string& key) const {
    std::string t = texts_ ? texts_(key) : std::string{};
    // A key without a text shows as itself, so a button never goes blank for want of a
    // translation.
    return t.empty() ? key : t;
}

std::string ShareSheetOverlay::statusText() const {
    const ShareStatus& s = sheet_.status();
    if (s.key.empty()) return {};
    return s.detail.empty() ? text(s.key) : text(s.key) + " " + s.detail;
}

// Works out the height first, because the sheet stands on the bottom margin and its top follows
// from what it holds, then deals out the rows downwards.
ShareSheetOverlay::Layout ShareSheetOverlay::layout() const {
    const ShareRequest& r = sheet_.request();
    Layout l;
    float w = kCanvasWidth - 2 * kMargin, inner = w - 2 * kPadding;
    std::size_t buttons = sheet_.targets().size() + 1;
    // Must add up the same rows that next() hands out below. With four targets there are five
    // buttons: 32 + 70 + 14 + 5 * 98 + 60 + 32 = 698. Picture, text and link add 314, 134 and 64,
    // making 1210, so the panel starts at 1280 - 30 - 1210 = 40. A new row needs its height and
    // gap in both places, or the close button leaves the panel.
    float height = kPadding + kTitleHeight + kGap + buttons * (kButtonHeight + kGap) +
                   kStatusHeight + kPadding;
    if (!r.picture.empty()) height += kPreviewHeight + kGap;
    if (!r.text.empty()) height += kTextHeight + kGap;
    if (!r.link.empty()) height += kLinkHeight + kGap;
    l.panel = {kMargin, kCanvasHeight - kMargin - height, w, height};
    float x = l.panel.x + kPadding, y = l.panel.y + kPadding;
    auto next = [&](float h) {
        Rect r{x, y, inner, h};
        y += h + kGap;
        return r;
    };
    l.title = next(kTitleHeight);
    // A part the request lacks keeps its default rectangle and takes no room; paint() tests the
    // same fields before it uses these.
    if (!r.picture.empty()) l.preview = next(kPreviewHeight);
    if (!r.text.empty()) l.text = next(kTextHeight);
    if (!r.link.empty()) l.link = next(kLinkHeight);
    for (ShareTarget t : sheet_.targets()) l.controls.push_back({t, next(kButtonHeight)});
    l.status = next(kStatusHeight);
    // The close button comes last, under the status line, and is known by having no target. The
    // position in this list is the number that pressed_ and controlAt() use.
    l.controls.push_back({std::nullopt, next(kButtonHeight)});
    return l;
}

std::vector<ShareSheetOverlay::Control> ShareSheetOverlay::controls() const {
    if (!sheet_.isOpen()) return {};
    return layout().controls;
}

std::string ShareSheetOverlay::look() const {
    if (!sheet_.isOpen()) return "-";
    // The space between the two numbers keeps them apart, and an open sheet can never look like
    // the closed one's dash.
    return std::to_string(sheet_.revision()) + " " + std::to_string(pressed_);
}

std::string ShareSheetOverlay::texts() const {
    if (!sheet_.isOpen()) return {};
    const ShareRequest& r = sheet_.request();
    // Joined without spaces, as only the letters matter here. The text for a missing picture is
    // included even when the picture is there, because paint() may still fail to load it.
    std::string all = r.text + r.link + statusText() + text("share_title") + text("share_close") +
                      text("share_no_picture");
    for (ShareTarget t : sheet_.targets()) all += text(labelKey(t));
    return all;
}

void ShareSheetOverlay::paint(const Canvas2D& c) const {
    if (!sheet_.isOpen()) return;
    const ShareRequest& r = sheet_.request();
    Layout l = layout();
    c.fill({0, 0, kCanvasWidth, kCanvasHeight}, kBackdrop);
    c.fill(l.panel, kSheetFace, 28);
    c.stroke(l.panel, theme::kGold, 28, 3);
    c.textBlock({{text("share_title"), RunStyle{theme::kPaleGold, 42, true}}}, l.title,
                TextAlign::Left);
    if (!r.picture.empty()) {
        c.fill(l.preview, kPreviewFace, 16);
        bool shown = false;
        // The request decides whether there is a box at all, the sheet's own picture names the
        // file to draw in it. With no name or no usable texture the box shows a text instead.
        if (!sheet_.picture().empty())
            if (const Texture* t = c.sprites().file(sheet_.picture()); t && t->height > 0) {
                // Whole and undistorted, centred in its box.
                float k = std::min(l.preview.w / t->width, l.preview.h / t->height);
                // The smaller ratio lets the whole picture in: 720 x 1280 in a box of 596 x 300 is
                // scaled by 300 / 1280 to about 169 x 300, with about 214 left free at each side.
                float pw = t->width * k, ph = t->height * k;
                c.picture(*t, {l.preview.x + (l.preview.w - pw) / 2,
                               l.preview.y + (l.preview.h - ph) / 2, pw, ph});
                shown = true;
            }
        if (!shown)
            c.textBlock({{text("share_no_picture"), RunStyle{kSoftText, 28}}}, l.preview,
                        TextAlign::Center);
    }
    if (!r.text.empty()) c.textBlock({{r.text, RunStyle{kWhite, 30}}}, l.text, TextAlign::Left);
    if (!r.link.empty())
        c.textBlock({{r.link, RunStyle{theme::kGold, 26}}}, l.link, TextAlign::Left);
    for (std::size_t i = 0; i < l.controls.size(); ++i) {
        const Control& b = l.controls[i];
        Color face = b.target ? theme::kListFace : kCloseFace;
        // With nothing pressed pressed_ is -1, which matches no position.
        if (static_cast<int>(i) == pressed_) face = theme::kListHover;
        c.fill(b.rect, face, 20);
        c.stroke(b.rect, theme::kFieldEdge, 20, 2);
        std::string label = b.target ? text(labelKey(*b.target)) : text("share_close");
        c.textBlock({{label, RunStyle{kWhite, 32, true}}}, b.rect, TextAlign::Center);
    }
    if (std::string status = statusText(); !status.empty())
        c.textBlock({{status, RunStyle{sheet_.status().failed ? kFailure : theme::kPaleGold, 24}}},
                    l.status, TextAlign::Center);
}

int ShareSheetOverlay::controlAt(Vec2 p) const {
    Layout l = layout();
    for (std::size_t i = 0; i < l.controls.size(); ++i)
        if (l.controls[i].rect.contains(p)) return static_cast<int>(i);
    return -1;
}

bool ShareSheetOverlay::press(Vec2 p) {
    if (!sheet_.isOpen()) return false;
    pressed_ = controlAt(p);
    // A press on the panel between the buttons sets neither mark, so its release does nothing, yet
    // the sheet still takes it.
    pressedBeside_ = !layout().panel.contains(p);
    return true;
}

bool ShareSheetOverlay::release(Vec2 p) {
    if (!sheet_.isOpen()) return false;
    int on = controlAt(p);
    bool beside = !layout().panel.contains(p);
    // Both marks are cleared before anything is done, so one press cannot act twice.
    int pressed = std::exchange(pressed_, -1);
    bool pressedBeside = std::exchange(pressedBeside_, false);
    // Both ends must lie beside the panel: a finger that slides off the sheet, or onto it, does
    // not close it.
    if (beside && pressedBeside) {
        sheet_.close();
    } else if (on >= 0 && on == pressed) {
        // A copy, since the layout it comes from is a temporary that is gone after this line.
        Control b = layout().controls[on];
        if (b.target)
            sheet_.choose(*b.target);
        else
            sheet_.close();
    }
    return true;
}

}  // namespace zuvo
