#include "desktop/paint/Fonts.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace zuvo {

namespace {

// Latin-1 and Latin Extended-A (ğ ş ı İ Ğ Ş), and the punctuation and currency signs that
// people type into names and wishes (… — “ ” ₺ €).
const ImWchar kLetters[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0};
constexpr std::uint32_t kAlwaysUpTo = 0x7E;  // printable ASCII is in every build

bool drawable(std::uint32_t c) {
    for (const ImWchar* r = kLetters; r[0]; r += 2)
        if (c >= r[0] && c <= r[1]) return true;
    return false;
}

// The next code point of UTF-8 text; an invalid byte is skipped as U+FFFD.
std::uint32_t nextCodePoint(std::string_view s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i++]);
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    std::uint32_t c = more == 0 ? b : b & (0x3F >> more);
    if (b >= 0x80 && more == 0) return 0xFFFD;
    for (; more > 0 && i < s.size(); --more, ++i) {
        auto n = static_cast<unsigned char>(s[i]);
        if ((n & 0xC0) != 0x80) return 0xFFFD;
        c = c << 6 | (n & 0x3F);
    }
    return more == 0 ? c : 0xFFFD;
}
constexpr std::uint64_t kKeepFrames = 600;

// Sizes are built in steps of 5 % above 24 px, so that text is drawn at most 5 % smaller than
// its font while a screen with many sizes builds only a few.
int sizeStep(float pixels) {
    if (pixels <= 24) return std::max(1, static_cast<int>(std::ceil(pixels)));
    double k = std::ceil(std::log(pixels) / std::log(1.05));
    return static_cast<int>(std::lround(std::pow(1.05, k)));
}

std::optional<std::string_view> readFont(const Resources& resources, const char* path,
                                         std::string& storage) {
    auto data = resources.view(path, storage);
    if (!data) log().error(std::string("font missing: ") + path + " (the built-in font is used)");
    return data;
}

}  // namespace

Fonts::Fonts(const Resources& resources)
    : regular_(readFont(resources, "assets/fonts/DejaVuSans.ttf", regularStorage_)),
      bold_(readFont(resources, "assets/fonts/DejaVuSans-Bold.ttf", boldStorage_)) {
    // ImGui needs a font to start a frame; the sizes that text asks for follow.
    wanted_ = {{false, 20}};
    letters_.assign(0x10000 / 32, 0);
    for (std::uint32_t c = 0x20; c <= kAlwaysUpTo; ++c) letters_[c / 32] |= 1u << (c % 32);
    newLetters_ = true;
}

void Fonts::cover(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint32_t c = nextCodePoint(utf8, i);
        if (c <= kAlwaysUpTo || !drawable(c)) continue;
        std::uint32_t& bits = letters_[c / 32];
        if (bits & 1u << (c % 32)) continue;
        bits |= 1u << (c % 32);
        newLetters_ = true;
    }
}

const Fonts::Entry* Fonts::nearest(bool bold, int pixels) const {
    const Entry* best = nullptr;
    auto score = [&](const Entry& e) {
        // Prefer the same face, then a larger size (drawn smaller stays sharp), then closeness.
        return (e.bold != bold ? 10000 : 0) + (e.pixels < pixels ? 1000 : 0) +
               std::abs(e.pixels - pixels);
    };
    for (const auto& e : entries_)
        if (!best || score(e) < score(*best)) best = &e;
    return best;
}

ImFont* Fonts::get(bool bold, float pixels) {
    int step = sizeStep(pixels);
    for (auto& e : entries_) {
        if (e.bold == bold && e.pixels == step) {
            e.lastUsed = frame_;
            return e.font;
        }
    }
    if (std::none_of(wanted_.begin(), wanted_.end(),
                     [&](const Entry& w) { return w.bold == bold && w.pixels == step; }))
        wanted_.push_back({bold, step});
    const Entry* e = nearest(bold, step);
    return e ? e->font : ImGui::GetFont();
}

ImFont* Fonts::measuring(bool bold) const {
    const Entry* e = nearest(bold, 64);
    return e ? e->font : ImGui::GetFont();
}

void Fonts::begin(std::uint64_t frame) {
    frame_ = frame;
    if (entries_.empty()) prepare(frame);
}

void Fonts::prepare(std::uint64_t frame) {
    frame_ = frame;
    if (!incomplete()) return;
    ++builds_;
    if (newLetters_) {
        // Consecutive letters become one range of ImGui's zero-ended list of pairs.
        ranges_.clear();
        for (std::uint32_t c = 0; c < 0x10000; ++c) {
            if (!(letters_[c / 32] & 1u << (c % 32))) continue;
            if (!ranges_.empty() && ranges_.back() == c - 1)
                ranges_.back() = static_cast<ImWchar>(c);
            else
                ranges_.insert(ranges_.end(), {static_cast<ImWchar>(c), static_cast<ImWchar>(c)});
        }
        ranges_.push_back(0);
        newLetters_ = false;
    }
    std::vector<Entry> keep;
    for (const auto& e : entries_)
        if (frame - std::min(frame, e.lastUsed) <= kKeepFrames)
            keep.push_back({e.bold, e.pixels, nullptr, e.lastUsed});
    for (const auto& w : wanted_) keep.push_back({w.bold, w.pixels, nullptr, frame});
    wanted_.clear();

    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    // The GL texture exists once the first frame has started; a new build replaces it (building
    // forgets the texture's id, so it is let go of first).
    bool hadTexture = atlas->TexID != nullptr;
    if (hadTexture) ImGui_ImplOpenGL3_DestroyFontsTexture();
    atlas->Clear();
    for (auto& e : keep) {
        const auto& data = e.bold && bold_ ? bold_ : regular_;
        ImFontConfig cfg;
        // Handed over as the atlas's own, which it would otherwise copy for every size; taken
        // back below, so that it never frees them: the bytes stay ours, for the next rebuild.
        cfg.FontDataOwnedByAtlas = true;
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        cfg.SizePixels = static_cast<float>(e.pixels);
        if (data) {
            e.font = atlas->AddFontFromMemoryTTF(const_cast<char*>(data->data()),
                                                 static_cast<int>(data->size()), cfg.SizePixels,
                                                 &cfg, ranges_.data());
            atlas->ConfigData.back().FontDataOwnedByAtlas = false;
        } else {
            cfg.FontDataOwnedByAtlas = false;
            e.font = atlas->AddFontDefault(&cfg);
        }
    }
    atlas->Build();
    entries_ = std::move(keep);
    if (hadTexture) ImGui_ImplOpenGL3_CreateFontsTexture();
}

}  // namespace zuvo
