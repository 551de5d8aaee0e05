#pragma once
// DejaVu Sans, regular and bold, built into the executable, with every letter of English and
// Turkish (Basic Latin, Latin-1 and Latin Extended-A: ğ ş ı İ Ğ Ş). Text is drawn from fonts
// rasterised at the size it shows at, so it stays sharp at any window size: a size that is not
// built yet is drawn from the nearest one for a frame and built before the next. A build holds
// only the letters shown so far (and every printable ASCII one), so that it stays quick.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;

namespace zuvo {

class Resources;

class Fonts {
  public:
    explicit Fonts(const Resources& resources);

    // The font for text `pixels` high on the drawing surface.
    [[nodiscard]] ImFont* get(bool bold, float pixels);
    // A font of the face for measuring; widths grow in proportion to the size.
    [[nodiscard]] ImFont* measuring(bool bold) const;
    // Makes sure the letters of a text are in the next build (those the faces have).
    void cover(std::string_view utf8);
    // A size or a letter is asked for that the fonts do not have yet.
    [[nodiscard]] bool incomplete() const { return !wanted_.empty() || newLetters_; }
    // Builds the sizes asked for, and lets go of sizes not used for a while. Outside an ImGui
    // frame only; `frame` counts the frames drawn.
    void prepare(std::uint64_t frame);
    // Before a frame that is painted, then prepared and painted again if incomplete: builds
    // only when there is no font yet (ImGui starts no frame without one), so that a new
    // screen's letters and sizes come in one build.
    void begin(std::uint64_t frame);
    // Counts the builds: text measured before a build may measure differently after it (a
    // bold face measured with the regular one until its first size is built).
    [[nodiscard]] std::uint64_t builds() const { return builds_; }

  private:
    struct Entry {
        bool bold;
        int pixels;
        ImFont* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    [[nodiscard]] const Entry* nearest(bool bold, int pixels) const;

    // Views of the built-in faces (a face read from a resource folder lives in its storage).
    std::string regularStorage_, boldStorage_;
    std::optional<std::string_view> regular_, bold_;
    std::vector<Entry> entries_;
    std::vector<Entry> wanted_;
    std::vector<std::uint32_t> letters_;  // a bit for each character of the builds
    std::vector<unsigned short> ranges_;  // the same as ImGui's glyph ranges
    bool newLetters_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t builds_ = 0;
};

}  // namespace zuvo
