#pragma once
// Fills drawn without a texture lookup. Dear ImGui draws a rectangle, a circle or a panel of
// one colour with the font atlas bound and every corner on its white pixel, so its renderer
// looks the atlas up for every pixel it fills, only to multiply by one. A software GL spends
// most of a flat canvas's fill on that lookup. FlatFills splits each draw of the atlas into
// runs of triangles that only fill (every corner on the white pixel) and runs that show
// letters or lines, and has the first drawn by a program that takes the colour as it is: the
// same pixels, in the same order.
#include <imgui.h>

#include <array>

namespace zuvo {

class FlatFills {
  public:
    // Needs the window's GL context, current, and its ImGui renderer started.
    FlatFills();
    ~FlatFills();
    FlatFills(const FlatFills&) = delete;
    FlatFills& operator=(const FlatFills&) = delete;

    // Rewrites the draw lists of `data` before they are rendered; nothing changes when the
    // program could not be made.
    void split(ImDrawData& data);

    // The split of one list: each draw of `atlas` cut where its triangles turn from filling
    // (every corner at `white`) to looking up the atlas or back, a command calling `toFlat`
    // before each filling run and `toTextured` after it (with `user` as its data). Other
    // draws and commands stay as they are, drawn textured. The list's triangles keep their
    // order.
    static void splitList(ImDrawList& list, ImTextureID atlas, ImVec2 white, ImDrawCallback toFlat,
                          ImDrawCallback toTextured, void* user);

  private:
    static void useFlat(const ImDrawList* list, const ImDrawCmd* cmd);
    static void useTextured(const ImDrawList* list, const ImDrawCmd* cmd);

    unsigned program_ = 0;
    int projectionAt_ = -1;
    std::array<float, 16> projection_{};
    int textured_ = 0;  // the renderer's own program, while a flat run is drawn
};

}  // namespace zuvo
