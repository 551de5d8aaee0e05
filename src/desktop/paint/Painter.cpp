/*
 * Paints the placed items in layout order onto ImGui's background draw list and measures what each
 * one drew. An item's extent comes from the vertices it added to the list, and its text size from
 * a value on the canvas that is taken before and after the item is painted. Open dropdown lists
 * come in a second pass, over the other items, and count towards the results of the item they
 * belong to.
 */
#include "desktop/paint/Painter.h"

#include <algorithm>
#include <cfloat>

#include "desktop/paint/Paint.h"
#include "desktop/world/World3D.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

namespace {

// Grows `bounds` over the vertices drawn since `first`.
void cover(Rect& bounds, const ImDrawList& list, int first) {
    if (first >= list.VtxBuffer.Size) return;
    // A width or height of 0 means nothing is covered yet, so that axis starts from inverted
    // limits which the first vertex replaces. A rectangle {10, 10, 20, 20} that gains a vertex at
    // (40, 5) becomes {10, 5, 30, 25}.
    float x0 = bounds.w > 0 ? bounds.x : FLT_MAX, y0 = bounds.h > 0 ? bounds.y : FLT_MAX;
    float x1 = bounds.w > 0 ? bounds.x + bounds.w : -FLT_MAX;
    float y1 = bounds.h > 0 ? bounds.y + bounds.h : -FLT_MAX;
    for (int i = first; i < list.VtxBuffer.Size; ++i) {
        const ImVec2& p = list.VtxBuffer[i].pos;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bounds = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<Rect> Painter::paint(const SceneLayout& layout, const CanvasView& view,
                                 float pixelsPerUnit, const PointerRouter& pointer, double time,
                                 const std::function<void(const Canvas2D&)>& over, bool overWorld) {
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    Canvas2D c(list, view, pixelsPerUnit, fonts_, sprites_);
    Rect area = view.area();
    list->PushClipRect({area.x, area.y}, {area.x + area.w, area.y + area.h}, false);
    if (!overWorld) c.fill({0, 0, kCanvasWidth, kCanvasHeight}, layout.background());
    const auto& items = layout.items();
    std::vector<Rect> bounds(items.size());
    textSizes_.assign(items.size(), 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Placed& item = items[i];
        int first = c.vertexCount();
        // The result is dropped on purpose: this clears what earlier drawing left, so that the
        // read after the item is the item's own.
        c.takeSmallestText();
        if (item.world && overWorld && item.perspective) {
            // In the 3D view a label or a sprite hides behind the solids in front of it.
            World3D::standAt(*list, item.depth);
            paintWorldWidget(c, item);
            World3D::standDone(*list);
        } else if (item.world) {
            paintWorldWidget(c, item);
        } else {
            WidgetLook look{pointer.hovered() == item.object, pointer.pressed() == item.object, -1,
                            time};
            paintCanvasWidget(c, item, look);
        }
        cover(bounds[i], *list, first);
        textSizes_[i] = c.takeSmallestText();
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Placed& item = items[i];
        auto* d = item.object->widgetAs<Dropdown>();
        if (!d || !d->open || !d->enabled) continue;
        int first = c.vertexCount();
        WidgetLook look{false, false, pointer.hoveredRow(item), time};
        c.takeSmallestText();
        paintDropdownList(c, item, look);
        cover(bounds[i], *list, first);
        // 0 stands for no text and must not win the minimum: 24 in the box and 18 in the rows give
        // 18, and so do 0 and 18.
        if (float rows = c.takeSmallestText(); rows > 0)
            textSizes_[i] = textSizes_[i] > 0 ? std::min(textSizes_[i], rows) : rows;
    }
    if (over) over(c);
    list->PopClipRect();
    return bounds;
}

}  // namespace zuvo
