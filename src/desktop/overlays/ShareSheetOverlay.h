#pragma once
// The app's share sheet drawn over the screen, as a sheet rising from the bottom of the canvas:
// the picture, the text and the link it shares, a button for each target it offers, what the
// last one did, and a close button. While it is up it takes the pointer and the back key; a tap
// beside the sheet closes it too.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Overlays.h"
#include "platform/services/ShareSheet.h"

namespace zuvo {

class Canvas2D;

class ShareSheetOverlay : public Overlay {
  public:
    // `texts` gives a text of the language tables by its key.
    using Texts = std::function<std::string(const std::string& key)>;
    ShareSheetOverlay(LocalShareSheet& sheet, Texts texts)
        : sheet_(sheet), texts_(std::move(texts)) {}

    // A button of the open sheet: a target, or the close button (no target).
    struct Control {
        std::optional<ShareTarget> target;
        Rect rect;  // canvas units
    };
    [[nodiscard]] std::vector<Control> controls() const;

    [[nodiscard]] bool covers() const override { return sheet_.isOpen(); }
    // Over the sheet only the back key works: it closes the sheet.
    [[nodiscard]] bool takesKeys() const override { return covers(); }
    [[nodiscard]] std::string name() const override { return "the share sheet"; }
    // Everything the drawing depends on, so that the window draws again when it changes.
    [[nodiscard]] std::string look() const;
    // Every text the sheet may show, for the fonts to have their letters.
    [[nodiscard]] std::string texts() const;
    void paint(const Canvas2D& c) const;

    // The pointer, in canvas units; true when the sheet took it (the screen must not). A
    // button works when the press and the release are both on it.
    bool press(Vec2 canvas) override;
    bool release(Vec2 canvas) override;
    void back() override { sheet_.close(); }

  private:
    struct Layout {
        Rect panel, title, preview, text, link, status;
        std::vector<Control> controls;
    };
    [[nodiscard]] Layout layout() const;
    [[nodiscard]] std::string text(const std::string& key) const;
    [[nodiscard]] std::string statusText() const;
    [[nodiscard]] int controlAt(Vec2 canvas) const;  // -1: none

    LocalShareSheet& sheet_;
    Texts texts_;
    int pressed_ = -1;
    bool pressedBeside_ = false;
};

}  // namespace zuvo
