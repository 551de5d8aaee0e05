/*
 * Turns shapes and sprites given in canvas units into commands on an ImGui draw list. Positions go
 * through the view with at(), and lengths such as radii are multiplied by its scale. Sprites are
 * cut to a keep rectangle by patch(), which trims the texture coordinates along with the area. A
 * sprite without a texture is drawn as a plain area of its tint. Turning comes last, by moving
 * vertices that are already in the list.
 */
#include <algorithm>
#include <array>

#include "desktop/paint/Paint.h"

namespace zuvo {

namespace {

// Rectangles that only touch along an edge share no area and give nothing.
std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

ImTextureID textureId(const Texture& t) {
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(t.id));
}

}  // namespace

ImU32 toImColor(Color c, float alpha) {
    // Adding a half rounds to the nearest step: 0.5 gives 128. Values outside 0 to 1 are clamped
    // first, as they would spill into the neighbouring channels.
    auto ch = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a * alpha));
}

Color scaled(Color c, float rgb, float alpha) {
    // Colours are capped so that brightening stops at full; alpha is not, and toImColor() clamps
    // it later.
    return {std::min(1.0f, c.r * rgb), std::min(1.0f, c.g * rgb), std::min(1.0f, c.b * rgb),
            c.a * alpha};
}

void Canvas2D::fill(const Rect& r, Color c, float radius) const {
    if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
    // The radius is capped at half the shorter side while still in canvas units, then scaled.
    float rad = std::min(radius, std::min(r.w, r.h) / 2) * view_.scale;
    list_->AddRectFilled(at({r.x, r.y}), at({r.x + r.w, r.y + r.h}), toImColor(c), rad);
}

void Canvas2D::stroke(const Rect& r, Color c, float radius, float thickness) const {
    if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
    // At least one window unit thick, so frames stay visible in a small window. At scale 0.25 a
    // thickness of 3 would be 0.75 and becomes 1, which makes the inset below 2 canvas units.
    float t = std::max(1.0f, thickness * view_.scale);
    // The line sits inside the rectangle, so that frames of neighbours do not overlap.
    float inset = t / 2 / view_.scale;
    Rect in{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset};
    float rad = std::max(0.0f, std::min(radius - inset, std::min(in.w, in.h) / 2)) * view_.scale;
    list_->AddRect(at({in.x, in.y}), at({in.x + in.w, in.y + in.h}), toImColor(c), rad, 0, t);
}

void Canvas2D::circle(Vec2 centre, float radius, Color c) const {
    list_->AddCircleFilled(at(centre), radius * view_.scale, toImColor(c));
}

void Canvas2D::ring(Vec2 centre, float radius, Color c, float thickness) const {
    // Zero segments lets ImGui choose the number from the radius.
    list_->AddCircle(at(centre), radius * view_.scale, toImColor(c), 0,
                     std::max(1.0f, thickness * view_.scale));
}

void Canvas2D::patch(ImTextureID tex, Rect dst, Rect uv, const Rect& keep, ImU32 col) const {
    auto part = intersect(dst, keep);
    if (!part || dst.w <= 0 || dst.h <= 0) return;
    // The texture is cut in the same proportion as the area: if dst is 100 wide and keep hides its
    // left 25, a uv from 0 to 1 starts at 0.25. Moving the corners alone would squeeze the picture
    // instead of clipping it.
    float u0 = uv.x + uv.w * (part->x - dst.x) / dst.w,
          u1 = uv.x + uv.w * (part->x + part->w - dst.x) / dst.w;
    float v0 = uv.y + uv.h * (part->y - dst.y) / dst.h,
          v1 = uv.y + uv.h * (part->y + part->h - dst.y) / dst.h;
    list_->AddImage(tex, at({part->x, part->y}), at({part->x + part->w, part->y + part->h}),
                    {u0, v0}, {u1, v1}, col);
}

void Canvas2D::image(const std::string& sprite, const Rect& dst, Color tint,
                     const Rect& keep) const {
    if (tint.a <= 0) return;
    const Texture* t = sprite.empty() ? nullptr : sprites_.get(sprite);
    if (!t) {
        if (auto part = intersect(dst, keep)) fill(*part, tint);
        return;
    }
    ImU32 col = toImColor(tint);
    auto insets = slicesOf(sprite);
    // Without insets the sprite is stretched as a whole; with them it is drawn in nine parts, so
    // its corners keep their shape while the edges and the middle stretch.
    if (!insets) {
        patch(textureId(*t), dst, {0, 0, 1, 1}, keep, col);
        return;
    }
    // Frames smaller than their corners shrink the corners with them.
    float sx = std::min(1.0f, dst.w / std::max(1.0f, insets->left + insets->right));
    // Width and height shrink separately. Insets of 40 and 40 in a width of 60 give a factor of
    // 0.75, so two corners of 30 meet and patch() skips the middle column, which has no width.
    float sy = std::min(1.0f, dst.h / std::max(1.0f, insets->top + insets->bottom));
    float xs[4] = {dst.x, dst.x + insets->left * sx, dst.x + dst.w - insets->right * sx,
                   dst.x + dst.w};
    float ys[4] = {dst.y, dst.y + insets->top * sy, dst.y + dst.h - insets->bottom * sy,
                   dst.y + dst.h};
    float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
    // The cuts in the texture use the full insets, even where those on the canvas were shrunk.
    float us[4] = {0, insets->left / tw, 1 - insets->right / tw, 1};
    float vs[4] = {0, insets->top / th, 1 - insets->bottom / th, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            patch(textureId(*t), {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                  {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, keep, col);
}

void Canvas2D::picture(const Texture& t, const Rect& dst) const {
    patch(textureId(t), dst, {0, 0, 1, 1}, dst, toImColor(Color{1, 1, 1, 1}));
}

void Canvas2D::imageQuad(const std::string& sprite, const std::array<Vec2, 4>& q,
                         Color tint) const {
    if (tint.a <= 0) return;
    const Texture* t = sprite.empty() ? nullptr : sprites_.get(sprite);
    if (!t) {
        list_->AddQuadFilled(at(q[0]), at(q[1]), at(q[2]), at(q[3]), toImColor(tint));
        return;
    }
    // The corners must come in the order top left, top right, bottom right, bottom left of the
    // sprite, to match these coordinates.
    list_->AddImageQuad(textureId(*t), at(q[0]), at(q[1]), at(q[2]), at(q[3]), {0, 0}, {1, 0},
                        {1, 1}, {0, 1}, toImColor(tint));
}

// The caller notes the size of the vertex buffer before drawing and passes it here afterwards;
// each vertex from there on is moved in place, so a second call would turn them again.
void Canvas2D::turnSince(int firstVertex, const Affine2& turn) const {
    if (turn.identity()) return;
    for (int i = firstVertex; i < list_->VtxBuffer.Size; ++i) {
        ImVec2& p = list_->VtxBuffer[i].pos;
        // The turn is given in canvas units, the vertices are in window units, hence the way there
        // and back.
        Vec2 c = turn.apply(view_.toCanvas({p.x, p.y}));
        Vec2 w = view_.toWindow(c);
        p = {w.x, w.y};
    }
}

}  // namespace zuvo
