/*
 * Draws a laid-out scene into ImGui's background draw list, clipped to the view's area: the
 * background first, then the items in layout order. World items take a path of their own, without
 * hover or press state. Open dropdown lists wait for a second pass, so that no later item covers
 * them.
 */
#include "desktop/Painter.h"

#include "desktop/Paint.h"

namespace zuvo {

void Painter::paint(const SceneLayout& layout, const CanvasView& view, float pixelsPerUnit,
                    const PointerRouter& pointer, double time) {
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    Canvas2D c(list, view, pixelsPerUnit, fonts_, sprites_);
    Rect area = view.area();
    list->PushClipRect({area.x, area.y}, {area.x + area.w, area.y + area.h}, false);
    c.fill({0, 0, kCanvasWidth, kCanvasHeight}, layout.background());
    for (const auto& item : layout.items()) {
        if (item.world) {
            paintWorldWidget(c, item);
            continue;
        }
        // The row is -1 here, since only the second pass asks which list row is hovered.
        WidgetLook look{pointer.hovered() == item.object, pointer.pressed() == item.object, -1,
                        time};
        paintCanvasWidget(c, item, look);
    }
    for (const auto& item : layout.items()) {
        auto* d = item.object->widgetAs<Dropdown>();
        if (!d || !d->open || !d->enabled) continue;
        WidgetLook look{false, false, pointer.hoveredRow(item), time};
        paintDropdownList(c, item, look);
    }
    list->PopClipRect();
}

}  // namespace zuvo
