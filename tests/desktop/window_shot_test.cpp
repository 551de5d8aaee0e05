// Looks at the screenshots that window_test.zuvo took in a real window at three sizes: the
// gallery after Turkish text was typed into its field and its OK button was clicked. Where each
// widget should be comes from the screen file itself, laid out as the window lays it out.
#include <gtest/gtest.h>

#include "Png.h"
#include "app/Components.h"
#include "desktop/paint/CanvasView.h"
#include "platform/layout/SceneLayout.h"
#include "desktop/paint/Theme.h"
#include "platform/engine/ComponentRegistry.h"
#include "script/Harness.h"

namespace zuvo {
namespace {

using testing::Png;
using testing::Rgb;
using testing::rgbOf;

struct Size {
    int width, height;
};
void PrintTo(const Size& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

std::string shotOf(const Size& s) {
    return std::string(ZUVO_SHOTS_DIR) + "/" + std::to_string(s.width) + "x" +
           std::to_string(s.height) + "/gallery.png";
}

class WindowShot : public ::testing::TestWithParam<Size> {
  protected:
    void SetUp() override {
        png = std::make_unique<Png>(shotOf(GetParam()));
        ASSERT_TRUE(png->loaded()) << shotOf(GetParam()) << " was not written";
        // The model as the scenario left it.
        ASSERT_TRUE(harness.load("gallery"));
        ASSERT_EQ(harness.type("Canvas/Panel/Wish", "Dileğin gerçekleşsin ğüşıöç İĞŞ"), "");
        ASSERT_EQ(harness.click("Canvas/Panel/OK"), "");
        layout = SceneLayout::build(harness.engine());
        view = CanvasView::fit(static_cast<float>(GetParam().width),
                               static_cast<float>(GetParam().height));
    }
    // The window rectangle of an object of the gallery.
    Rect where(const char* path) {
        const Placed* p = layout.find(harness.engine().findObject(path));
        EXPECT_NE(p, nullptr) << path << " is not drawn";
        return p ? view.toWindow(p->rect) : Rect{};
    }
    Vec2 point(const Rect& r, float fx, float fy) { return {r.x + r.w * fx, r.y + r.h * fy}; }

    LocalServices services{ZUVO_SOURCE_DIR};
    // The gallery's share button carries the app's share components.
    struct AppComponents : ComponentRegistry {
        AppComponents() { registerComponents(*this); }
    } registry;
    Harness harness{registry, services};
    std::unique_ptr<Png> png;
    SceneLayout layout;
    CanvasView view;
};

auto bright = [](const Rgb& c) { return c.luminance() > 180; };

TEST_P(WindowShot, IsTheWholeWindowAndNotOneFlatColour) {
    EXPECT_EQ(png->width(), GetParam().width);
    EXPECT_EQ(png->height(), GetParam().height);
    EXPECT_GT(png->distinctColours(), 1000u);
}

TEST_P(WindowShot, ButtonsShowTheirFacesAndTheDisabledOneIsDimmer) {
    Rgb face = rgbOf(Color::rgb8(0x3c, 0x28, 0x6e));
    // Between the gold edge and the text.
    Rgb ok = png->around(point(where("Canvas/Panel/OK"), 0.1f, 0.5f));
    EXPECT_LE(ok.distance(face), 14) << ok.r << "," << ok.g << "," << ok.b;
    Rgb off = png->around(point(where("Canvas/Panel/Disabled"), 0.1f, 0.5f));
    EXPECT_LT(off.luminance(), ok.luminance());
    EXPECT_GT(off.distance(face), 10);
    // Their labels are drawn over the faces.
    EXPECT_GT(png->count(where("Canvas/Panel/OK"),
                         [](const Rgb& c) { return c.r > 200 && c.g > 170 && c.b < 160; }),
              20);
}

TEST_P(WindowShot, TheClickShowedTheBadge) {
    Rgb badge = png->around(point(where("Canvas/Panel/Clicked"), 0.04f, 0.5f));
    EXPECT_LE(badge.distance(rgbOf(Color::rgb8(0x2f, 0x9e, 0x6a))), 12)
        << badge.r << "," << badge.g << "," << badge.b;
    EXPECT_GT(png->count(where("Canvas/Panel/Clicked/Text"), bright), 30);
}

TEST_P(WindowShot, TheTypedTextShowsInTheFieldAndStopsAtItsLimit) {
    Rect field = where("Canvas/Panel/Wish");
    Rect start{field.x + field.w * 0.05f, field.y + field.h * 0.2f, field.w * 0.4f, field.h * 0.6f};
    Rect end{field.x + field.w * 0.8f, field.y + field.h * 0.2f, field.w * 0.15f, field.h * 0.6f};
    // 24 characters fill about two thirds of the field; what was cut off is not drawn.
    EXPECT_GT(png->count(start, bright), static_cast<int>(start.w * start.h * 0.05f));
    EXPECT_EQ(png->count(end, bright), 0);
}

TEST_P(WindowShot, LabelsWorldSpritesAndTheLetterboxAreWhereTheyBelong) {
    EXPECT_GT(png->count(where("Canvas/Panel/Turkish"), bright), 50);
    // The cherry is a world sprite at (-2.1, -5.1) under a camera of size 6.4.
    Vec2 cherry = view.toWindow(Vec2{360 - 2.1f * 100, 640 + 5.1f * 100});
    Rect around{cherry.x - 40 * view.scale, cherry.y - 40 * view.scale, 80 * view.scale,
                80 * view.scale};
    EXPECT_GT(png->count(around, [](const Rgb& c) { return c.r > 150 && c.g < 90 && c.b < 110; }),
              20);
    // Outside the canvas only the letterbox colour.
    Rect canvas = view.area();
    Rgb bars = rgbOf(theme::kLetterbox);
    if (canvas.x >= 1) {
        Rect left{0, 0, canvas.x - 1, static_cast<float>(png->height())};
        EXPECT_EQ(png->count(left, [&](const Rgb& c) { return c.distance(bars) > 1; }), 0);
        EXPECT_GT(png->count(canvas, [&](const Rgb& c) { return c.distance(bars) > 1; }),
                  canvas.w * canvas.h / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowShot,
                         ::testing::Values(Size{450, 800}, Size{900, 1600}, Size{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace zuvo
