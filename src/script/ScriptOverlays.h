#pragma once
// The local adverts and share sheet as a scripted run meets them over the screen: while one is
// up, it takes the back key and no action reaches the screen. The window puts its own drawn
// overlays in their places.
#include "platform/input/Overlays.h"
#include "platform/services/LocalAdverts.h"
#include "platform/services/ShareSheet.h"

namespace zuvo {

class ScriptAdvert : public Overlay {
  public:
    explicit ScriptAdvert(LocalAdverts& adverts) : adverts_(adverts) {}
    [[nodiscard]] bool covers() const override {
        return adverts_.cover().kind != AdvertCover::Kind::None;
    }
    bool press(Vec2) override { return covers(); }
    bool release(Vec2) override { return covers(); }
    // The key works the advert's close control, once that shows.
    void back() override { adverts_.close(); }
    [[nodiscard]] std::string name() const override { return "an advert"; }

  private:
    LocalAdverts& adverts_;
};

class ScriptShareSheet : public Overlay {
  public:
    explicit ScriptShareSheet(LocalShareSheet& sheet) : sheet_(sheet) {}
    [[nodiscard]] bool covers() const override { return sheet_.isOpen(); }
    bool press(Vec2) override { return covers(); }
    bool release(Vec2) override { return covers(); }
    void back() override { sheet_.close(); }
    [[nodiscard]] bool takesKeys() const override { return covers(); }
    [[nodiscard]] std::string name() const override { return "the share sheet"; }

  private:
    LocalShareSheet& sheet_;
};

}  // namespace zuvo
