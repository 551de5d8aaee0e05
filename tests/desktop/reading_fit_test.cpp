// Every reading of the four analysed games, composed with the longest name and wish the fields
// take, fits its panel whole at a size that reads in the smallest window (12 px at 360 × 640),
// in both languages. Measured with the window's own fonts and fitting, headless.
#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include <filesystem>

#include <optional>
#include <string>

#include "desktop/paint/Fonts.h"
#include "desktop/paint/TextLayout.h"
#include "platform/layout/SceneLayout.h"
#include "platform/resources/Resources.h"
#include "readings/ReadingTable.h"

namespace zuvo::testing {
namespace {

// The names a reading is composed with, and the smallest size (canvas units) its text may be
// drawn at in the panel: the longest the fields take (the name fields 24 characters, the wish
// field 32, in wide letters) still 12 px in a 360 × 640 window, where a unit is half a pixel;
// ordinary ones above it, at 14 px there (17.5 px in the default window).
struct Names {
    const char* name;
    const char* partner;
    const char* wish;
    float smallestUnits;
};
const Names kNames[] = {
    {"Maximiliana Alexandrovna", "Konstantinos Papadopulos", "deniz kenarında büyük bir evimiz",
     24},
    {"Ada", "Deniz", "a new job", 28},
};

class ReadingFit : public ::testing::TestWithParam<ReadingRow> {
  protected:
    void SetUp() override { ImGui::CreateContext(); }
    void TearDown() override {
        fonts_.reset();
        ImGui::DestroyContext();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Fonts& fonts() {
        if (!fonts_) {
            fonts_.emplace(resources_);
            fonts_->prepare(1);
        }
        return *fonts_;
    }

  private:
    // The app's faces under the names it reads them by, so that the text is measured as drawn.
    static std::filesystem::path fontFolder() {
        const std::filesystem::path folder =
            std::filesystem::path(::testing::TempDir()) / ("zuvo-fonts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "assets/fonts");
        for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
            std::error_code ignored;
            std::filesystem::create_symlink(std::filesystem::path(ZUVO_FONT_DIR) / face,
                                            folder / "assets/fonts" / face, ignored);
        }
        return folder;
    }
    const std::filesystem::path folder_ = fontFolder();
    Resources resources_{folder_.string()};
    std::optional<Fonts> fonts_;
};

// The reading label's box as the panel lays it out once its reading shows.
Rect readingBox(AppRun& s, GameObject& text) {
    for (GameObject* o = &text; o; o = o->parent()) o->setActive(true);
    const Placed* placed = SceneLayout::build(s.engine()).find(&text);
    EXPECT_TRUE(placed) << "the reading is not drawn";
    return placed ? placed->rect : Rect{};
}

TEST_P(ReadingFit, EveryReadingFitsWholeAtAReadableSize) {
    const ReadingRow& row = GetParam();
    MeasureText measure = [this](std::string_view t, const RunStyle& style) {
        ImFont* f = fonts().measuring(style.bold);
        return f->CalcTextSizeA(style.size, FLT_MAX, 0, t.data(), t.data() + t.size()).x;
    };
    for (const Names& names : kNames) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(names.name) + (language ? ", Turkish" : ", English"));
            AppRun s;
            s.store().setInt("_language_index", language);
            const bool love = row.component == std::string("AskText");
            row.open(s, names.name, love ? names.partner : names.wish);
            ReadingComponent& reading = row.reading(s);
            ASSERT_EQ(static_cast<int>(reading.readings.size()), row.readingCount);
            ASSERT_TRUE(reading.askText && reading.askText->owner);
            const Rect box = readingBox(s, *reading.askText->owner);
            const TextStyle& style = reading.askText->style;
            for (int n = 1; n <= row.readingCount; ++n) {
                const std::string& text = reading.reading(n);
                ASSERT_NE(text.find(names.name), std::string::npos) << "reading " << n;
                FittedText fitted = fitText({{text, RunStyle{{}, style.fontSize, style.bold}}},
                                            box.w, box.h, measure);
                EXPECT_FALSE(fitted.block.cut) << "reading " << n << " is cut";
                EXPECT_GE(style.fontSize * fitted.scale, names.smallestUnits) << "reading " << n;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AnalysedGames, ReadingFit, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.component); });

}  // namespace
}  // namespace zuvo::testing
