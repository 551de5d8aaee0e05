// How each widget of the model looks on the night-sky theme.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "desktop/paint/DrawnState.h"
#include "desktop/paint/Paint.h"
#include "desktop/paint/Theme.h"
#include "platform/engine/GameObject.h"
#include "platform/layout/SceneLayout.h"

namespace zuvo {

namespace {

constexpr float kDisabledAlpha = 0.45f;

// Takes the margin off both sides without a lower limit, so callers with small boxes cap it by a
// fraction of the box's size.
Rect inset(const Rect& r, float dx, float dy) {
    return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
}

RunStyle runStyle(const TextStyle& s, float alpha = 1) {
    Color c = s.color;
    c.a *= alpha;
    return {c, s.fontSize, s.bold, false};
}

float middle(const Rect& r) {
    return r.y + r.h / 2;
}

// Buttons and the faces of other controls: lighter under the pointer, darker while pressed.
Color stateColor(Color c, const WidgetLook& look, bool disabled) {
    // Checked first, so a disabled control ignores the pointer. Each channel moves halfway to the
    // average: (0.9, 0.6, 0.3) becomes (0.75, 0.6, 0.45).
    if (disabled) {
        float grey = (c.r + c.g + c.b) / 3;
        return {(c.r + grey) / 2, (c.g + grey) / 2, (c.b + grey) / 2, c.a * kDisabledAlpha};
    }
    // A press only shows while the pointer is still over the control; dragged off it, the face
    // goes back to its plain colour.
    if (look.pressed && look.hovered) return scaled(c, 0.78f);
    if (look.hovered) return scaled(c, 1.18f);
    return c;
}

void label(const Canvas2D& c, const Label& l, const Rect& r) {
    if (l.text.empty()) return;
    // The markup is parsed on each call, and the cache then compares the resulting runs. When both
    // flags are set, `fromTop` wins over `fromBottom`.
    c.textBlock(parseRichText(l.text, runStyle(l.style), l.richText), r, l.style.align, l.oneLine,
                l.fromTop ? TextPlace::Top : l.fromBottom ? TextPlace::Bottom : TextPlace::Middle);
}

void button(const Canvas2D& c, const Button& b, const Rect& r, const WidgetLook& look) {
    bool disabled = !b.interactable || !b.enabled;
    Color face = stateColor(b.color, look, disabled);
    if (!b.sprite.empty()) {
        c.image(b.sprite, r, face, r);
    } else {
        // Buttons less than 44 high get fully round ends: a height of 30 gives a radius of 15.
        float radius = std::min(r.h / 2, 22.0f);
        c.fill(r, face, radius);
        c.stroke(r, scaled(theme::kGold, 1, disabled ? kDisabledAlpha : 0.85f), radius, 2.5f);
    }
    if (b.text.empty()) return;
    // The margins shrink with small buttons: 80 wide leaves 10 on each side and 60 for the text,
    // while from 144 up the side margin stays at 18.
    Rect text = inset(r, std::min(18.0f, r.w / 8), std::min(6.0f, r.h / 8));
    // The label sinks with the pressed face. Only its position changes, so the cached layout for
    // this width and height still serves.
    if (look.pressed && look.hovered) text.y += 2;
    c.textBlock({{b.text, runStyle(b.style, disabled ? kDisabledAlpha : 1)}}, text, b.style.align);
}

void image(const Canvas2D& c, const Image& img, const Rect& r) {
    Color tint = img.color;
    tint.a *= img.fadeAlpha();
    Rect dst = r;
    if (img.preserveAspect && !img.sprite.empty()) {
        // Without a usable texture the picture keeps the whole rectangle, which also avoids
        // dividing by a zero size.
        if (const Texture* t = c.sprites().get(img.sprite); t && t->width > 0 && t->height > 0) {
            // The smaller ratio makes the picture fit both ways: a 50 by 50 texture in a 200 by
            // 100 box is scaled by 2 and centred with 50 free on each side.
            float s = std::min(r.w / t->width, r.h / t->height);
            float w = t->width * s, h = t->height * s;
            dst = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
        }
    }
    float f = img.fillAmount();
    // Any origin other than Left fills from the bottom up: a quarter of a picture 100 high keeps
    // its lowest 25. A sprite gets both rectangles, so it is cut and not squashed; a plain fill is
    // drawn as `keep` itself, with its corners rounded there.
    Rect keep = img.fillOrigin == FillOrigin::Left
                    ? Rect{dst.x, dst.y, dst.w * f, dst.h}
                    : Rect{dst.x, dst.y + dst.h * (1 - f), dst.w, dst.h * f};
    if (f <= 0) return;
    if (img.sprite.empty())
        c.fill(keep, tint, img.cornerRadius);
    else
        c.image(img.sprite, dst, tint, keep);
}

// A field's text keeps its end (where typing happens) in view.
void textField(const Canvas2D& c, const TextField& f, const Rect& r, const WidgetLook& look) {
    bool disabled = !f.enabled;
    float radius = std::min(r.h / 2, 16.0f);
    c.fill(r, scaled(theme::kFieldFace, 1, disabled ? kDisabledAlpha : 1), radius);
    // A disabled field counts as unfocused even if its flag is still set, so it shows no gold
    // edge, count, selection or caret.
    bool focused = f.focused && !disabled;
    bool refused = focused && f.refused();
    Color edge = focused ? theme::kGold : scaled(theme::kFieldEdge, look.hovered ? 1.25f : 1);
    c.stroke(r, refused ? theme::kRefused : edge, radius, focused ? 3 : 2);
    Rect in = inset(r, std::min(20.0f, r.w / 10), 0);
    RunStyle style = runStyle(f.style, disabled ? kDisabledAlpha : 1);
    // Keeps the letters inside low fields: one 50 high allows a size of 31 at most.
    style.size = std::min(style.size, r.h * 0.62f);
    bool placeholder = f.text().empty();
    const std::string& shown = placeholder ? f.placeholder : f.text();
    if (placeholder) {
        style.color.a *= 0.45f;
        style.italic = true;
    }
    // A field near its limit says how full it is with a count at its end, where the text makes
    // room for it; red when it has just refused a character.
    std::string count;
    RunStyle countStyle = style;
    if (focused && f.nearLimit()) {
        count = f.countText();
        countStyle.size = style.size * 0.6f;
        countStyle.color = refused ? theme::kRefused : theme::kGold;
        float w = c.textWidth(count, countStyle);
        c.textLine(count, countStyle, in.x + in.w - w, middle(r));
        // The count's width and a gap of 10 come off the text's room before the text is placed and
        // clipped. With 300 of room and a count 40 wide, 250 remain, so long text can't run under
        // the count.
        in.w = std::max(0.0f, in.w - w - 10);
    }
    float width = c.textWidth(shown, style);
    float left = in.x;
    // Being typed in, a long text shows its end, where the caret is; otherwise its start.
    if (width > in.w && focused)
        left = in.x + in.w - width;
    else if (f.style.align == TextAlign::Center)
        left = in.x + (in.w - width) / 2;
    else if (f.style.align == TextAlign::Right)
        left = in.x + in.w - width;
    // The clip reaches slightly past the text on both sides to leave room for the selection's
    // margin and the caret. It is intersected with the clip already in force and must be popped
    // before returning, or later widgets would be cut to this field.
    ImVec2 a = c.at({in.x - 2, r.y}), b = c.at({in.x + in.w + 4, r.y + r.h});
    c.list()->PushClipRect(a, b, true);
    // Drawn before the text so that the letters stay on top; a placeholder is never shown as
    // selected.
    if (focused && f.allSelected && !placeholder)
        c.fill({left - 2, middle(r) - style.size * 0.6f, width + 4, style.size * 1.2f},
               theme::kListHover, 4);
    c.textLine(shown, style, left, middle(r));
    if (focused && caretShown(look.time)) {
        // The placeholder isn't typed text, so in an empty field the caret stands at its start.
        float x = placeholder ? left : left + width + 2;
        float h = style.size * 0.6f;
        c.fill({x, middle(r) - h, 3, 2 * h}, theme::kPaleGold);
    }
    c.list()->PopClipRect();
}

void arrow(const Canvas2D& c, Vec2 centre, float size, bool up, Color color) {
    // Canvas y grows downwards, so a negative `dy` puts the tip above the base. `size` is half the
    // width and the full height: 12 gives a triangle 24 wide and 12 high.
    float dy = up ? -size / 2 : size / 2;
    c.list()->AddTriangleFilled(c.at({centre.x - size, centre.y - dy}),
                                c.at({centre.x + size, centre.y - dy}),
                                c.at({centre.x, centre.y + dy}), toImColor(color));
}

void dropdown(const Canvas2D& c, const Dropdown& d, const Rect& r, const WidgetLook& look) {
    bool disabled = !d.enabled;
    float radius = std::min(r.h / 2, 16.0f);
    c.fill(r, stateColor(d.color, look, disabled), radius);
    c.stroke(r, scaled(theme::kGold, 1, disabled ? kDisabledAlpha : 0.85f), radius, 2.5f);
    float arrowSize = std::min(14.0f, r.h / 5);
    // Leaves room for the arrow: a box 300 wide and 60 high has a margin of 22 and an arrow size
    // of 12, so the text gets 226 and ends at 248, and the arrow spans 258 to 282.
    Rect text = {r.x + std::min(22.0f, r.w / 10), r.y,
                 r.w - std::min(22.0f, r.w / 10) - arrowSize * 2 - 28, r.h};
    int v = d.value();
    // A value outside the options, as when the list is empty, leaves the face without text.
    if (v >= 0 && v < static_cast<int>(d.options.size())) {
        RunStyle s = runStyle(d.style, disabled ? kDisabledAlpha : 1);
        s.size = std::min(s.size, r.h * 0.6f);
        c.textBlock({{d.options[v], s}}, text, TextAlign::Left);
    }
    arrow(c, {r.x + r.w - arrowSize - 18, middle(r)}, arrowSize, d.open,
          scaled(theme::kPaleGold, 1, disabled ? kDisabledAlpha : 1));
}

void toggle(const Canvas2D& c, const Toggle& t, const Rect& r, const WidgetLook& look) {
    bool disabled = !t.enabled;
    float alpha = disabled ? kDisabledAlpha : 1;
    // The box takes 80% of the height, counted up to 56, so tall rows don't get a box larger than
    // 44.8.
    float s = std::min(r.h, 56.0f) * 0.8f;
    Rect box{r.x, middle(r) - s / 2, s, s};
    c.fill(box, scaled(theme::kFieldFace, look.hovered ? 1.6f : 1, alpha), 8);
    c.stroke(box, scaled(theme::kGold, 1, alpha), 8, 3);
    if (t.isOn()) {
        c.fill(inset(box, s * 0.14f, s * 0.14f), scaled(theme::kGold, 1, alpha), 5);
        // The corners are fractions of the box's side, so the tick scales with it. It has the
        // colour of the field's face and shows as a cut-out in the gold.
        ImVec2 tick[3] = {c.at({box.x + s * 0.27f, box.y + s * 0.52f}),
                          c.at({box.x + s * 0.43f, box.y + s * 0.68f}),
                          c.at({box.x + s * 0.74f, box.y + s * 0.33f})};
        // ImGui takes the thickness in window units, so the view's scale is applied by hand, with
        // a minimum that keeps the tick visible in small windows.
        c.list()->AddPolyline(tick, 3, toImColor(theme::kFieldFace, alpha), 0,
                              std::max(1.5f, s * 0.1f * c.view().scale));
    }
    if (t.text.empty()) return;
    // The text gets what the box leaves over: in a row 300 wide and 50 high starting at 0, the box
    // is 40, the text starts at 56 and has 244.
    float left = box.x + s + 16;
    c.textBlock({{t.text, runStyle(t.style, alpha)}}, {left, r.y, r.x + r.w - left, r.h},
                t.style.align);
}

void slider(const Canvas2D& c, const Slider& s, const Rect& r, const WidgetLook& look) {
    float alpha = s.enabled ? 1 : kDisabledAlpha;
    Rect track = sliderTrack(r);
    float knob = sliderKnobRadius(r);
    float h = std::max(8.0f, r.h * 0.22f);
    Rect groove{track.x, middle(r) - h / 2, track.w, h};
    c.fill(groove, scaled(theme::kTrack, 1, alpha), h / 2);
    // An empty or reversed range puts the knob at the left end instead of dividing by zero.
    // Otherwise 2.5 in a range of 0 to 10 gives 0.25 of the track.
    float f = s.max > s.min ? (s.value() - s.min) / (s.max - s.min) : 0;
    c.fill({groove.x, groove.y, groove.w * f, groove.h}, scaled(s.color, 1, alpha), h / 2);
    c.stroke(groove, scaled(theme::kGold, 1, 0.6f * alpha), h / 2, 1.5f);
    Vec2 centre{track.x + track.w * f, middle(r)};
    // Unlike a button's face, the knob stays enlarged while pressed even when the pointer has left
    // the slider.
    float grow = look.pressed ? 1.08f : look.hovered ? 1.04f : 1;
    c.circle(centre, knob * grow, scaled(theme::kGold, 1, alpha));
    c.circle(centre, knob * grow * 0.72f, scaled(theme::kPaleGold, 1, alpha));
}

// The on-screen kit: round translucent buttons with a gold rim, a joystick's ring and knob;
// a touch pad is an invisible area.
void touchControl(const Canvas2D& c, const TouchControl& t, const Rect& r) {
    if (t.control == TouchKind::Pad) return;
    Vec2 centre{r.x + r.w / 2, middle(r)};
    float radius = std::min(r.w, r.h) / 2;
    if (t.control == TouchKind::Joystick) {
        c.circle(centre, radius, Color::rgb8(7, 5, 28, 110));
        c.ring(centre, radius, scaled(theme::kGold, 1, 0.7f), 4);
        // The knob's y points up while the canvas's points down, hence the minus. Full deflection
        // moves it 0.55 of the radius, and with its own 0.42 it reaches 0.97, just inside the
        // ring.
        Vec2 knob{centre.x + t.knob.x * radius * 0.55f, centre.y - t.knob.y * radius * 0.55f};
        c.circle(knob, radius * 0.42f, scaled(theme::kGold, 1, 0.9f));
        c.circle(knob, radius * 0.32f, scaled(theme::kPaleGold, 1, 0.9f));
        return;
    }
    // A held button shrinks while its colour gets brighter and more opaque. Its label is laid out
    // in the full circle, so the text doesn't change size with it.
    float grow = t.held ? 0.94f : 1;
    c.circle(centre, radius * grow, scaled(t.color, t.held ? 1.4f : 1, t.held ? 1.5f : 1));
    c.ring(centre, radius * grow, scaled(theme::kGold, 1, t.held ? 1 : 0.75f), 4);
    if (!t.text.empty())
        c.textBlock({{t.text, runStyle(t.style)}},
                    {centre.x - radius, centre.y - radius, radius * 2, radius * 2},
                    TextAlign::Center);
}

// A 3D text under a perspective camera changes size as things move: its size snaps to steps
// (each an eighth larger than the one before), so that the fonts are built for a few sizes
// and not for every frame, and it stops growing at a size that fonts can still be built for.
float worldTextSize(float size) {
    constexpr float kSmallest = 6, kLargest = 160, kStep = 1.125f;
    // Clamped before the logarithm, which needs a positive number; sizes of zero or less come out
    // as the smallest.
    size = std::clamp(size, kSmallest, kLargest);
    // Rounds to the nearest step: 20 lies 10.2 steps above 6, so it becomes step 10, about 19.5.
    // Near the top, step 28 would be about 162 and is cut to 160 below.
    float steps = std::round(std::log(size / kSmallest) / std::log(kStep));
    return std::min(kLargest, kSmallest * std::pow(kStep, steps));
}

// The canvas box of a 3D text: its world box seen from where the camera is, grown or shrunk
// with the text's snapped size so that the lines break the same way between two steps. It is
// never wider than the canvas, and while its object is on the canvas it slides in from an
// edge, so that a label held close or seen at the side still reads whole.
Rect worldTextBox(const Text3D& t, const Placed& item, float snapped) {
    // `snapped` is the ratio of the snapped size to the true one, not a size: text of 20 drawn at
    // 19.5 shrinks a box 200 wide to about 195.
    constexpr float kMargin = 24;
    float w = std::min(t.box.x * item.unitsPerWorldUnit * snapped, kCanvasWidth - 2 * kMargin);
    float h = t.box.y * item.unitsPerWorldUnit * snapped;
    float x = item.anchor.x - w / 2;
    // The width limit above also keeps the clamp's lower bound from passing its upper one, which
    // std::clamp requires. An anchor off the canvas isn't clamped, so the label leaves together
    // with its object.
    if (item.anchor.x >= 0 && item.anchor.x <= kCanvasWidth)
        x = std::clamp(x, kMargin, kCanvasWidth - kMargin - w);
    return {x, item.anchor.y - h / 2, w, h};
}

}  // namespace

void paintCanvasWidget(const Canvas2D& c, const Placed& item, const WidgetLook& look) {
    const GameObject& o = *item.object;
    // Widgets are painted as if upright; the vertices added from here on are turned together at
    // the end. Drawing placed before this line would not turn with the widget.
    int first = c.vertexCount();
    const Rect& r = item.rect;
    // The first kind found is the one painted, so an object with several of these widgets shows
    // only the earliest in this order.
    if (auto* w = o.widgetAs<Label>())
        label(c, *w, r);
    else if (auto* w = o.widgetAs<Button>())
        button(c, *w, r, look);
    else if (auto* w = o.widgetAs<Image>())
        image(c, *w, r);
    else if (auto* w = o.widgetAs<TextField>())
        textField(c, *w, r, look);
    else if (auto* w = o.widgetAs<Dropdown>())
        dropdown(c, *w, r, look);
    else if (auto* w = o.widgetAs<Toggle>())
        toggle(c, *w, r, look);
    else if (auto* w = o.widgetAs<Slider>())
        slider(c, *w, r, look);
    else if (auto* w = o.widgetAs<TouchControl>())
        touchControl(c, *w, r);
    c.turnSince(first, item.turn);
}

void paintDropdownList(const Canvas2D& c, const Placed& item, const WidgetLook& look) {
    auto* d = item.object->widgetAs<Dropdown>();
    if (!d || !d->open || d->options.empty()) return;
    const Rect& box = item.rect;
    DropdownList list = dropdownList(box, d->options.size(), d->firstShown);
    c.fill(list.area, theme::kListFace, 14);
    c.stroke(list.area, theme::kGold, 14, 2.5f);
    RunStyle s = runStyle(d->style);
    s.size = std::min(s.size, box.h * 0.6f);
    for (int r = 0; r < list.rows; ++r) {
        // The index is into all options, not the visible rows, and `hoveredRow` is compared on the
        // same terms: in a list scrolled to 5, the third row is option 7.
        int i = list.first + r;
        Rect row{list.area.x, list.area.y + box.h * static_cast<float>(r), list.area.w, box.h};
        if (i == look.hoveredRow) c.fill(inset(row, 6, 4), theme::kListHover, 10);
        // The dot sits in the 48 units left free before the text; the other 16 taken from the
        // row's width are the margin at its right.
        if (i == d->value()) c.circle({row.x + 28, middle(row)}, 7, theme::kPaleGold);
        c.textBlock({{d->options[i], s}}, {row.x + 48, row.y, row.w - 64, row.h}, TextAlign::Left);
    }
    // A list that scrolls says which way there is more.
    float arrowSize = std::min(12.0f, box.h / 6);
    Vec2 corner{list.area.x + list.area.w - 30, list.area.y};
    // Each arrow is centred in the height of the first or last visible row. With 20 options, 8
    // rows and the first at 5, both show, since 5 is above 0 and 13 is below 20.
    if (list.first > 0) arrow(c, {corner.x, corner.y + box.h / 2}, arrowSize, true, theme::kGold);
    if (list.first + list.rows < static_cast<int>(d->options.size()))
        arrow(c, {corner.x, corner.y + list.area.h - box.h / 2}, arrowSize, false, theme::kGold);
}

void paintWorldWidget(const Canvas2D& c, const Placed& item) {
    const GameObject& o = *item.object;
    // A disabled sprite doesn't end the search: an enabled text on the same object is still drawn.
    if (auto* s = o.widgetAs<SpriteRenderer>(); s && s->enabled) {
        c.imageQuad(s->sprite, item.corners, s->color);
    } else if (auto* t = o.widgetAs<Text3D>(); t && t->enabled && !t->text.empty()) {
        RunStyle style = runStyle(t->style);
        float size = style.size * item.unitsPerWorldUnit;
        // Only perspective makes the size drift with distance, so without it the exact size is
        // kept.
        style.size = item.perspective ? worldTextSize(size) : size;
        std::vector<TextRun> runs{{t->text, style}};
        int first = c.vertexCount();
        if (t->box.x > 0) {
            c.textBlock(runs, worldTextBox(*t, item, style.size / size), t->style.align);
        } else {
            // Without a box width the text breaks only where it says so. It is laid out once here
            // to learn its size, then drawn in a box of that size with one unit to spare, so that
            // rounding doesn't wrap or shrink it.
            TextBlock b = layoutText(runs, FLT_MAX, [&](std::string_view s, const RunStyle& st) {
                return c.textWidth(s, st);
            });
            // The anchor is the text's left edge, right edge or centre, by alignment: at 500, text
            // 120 wide starts at 500, 380 or 440.
            float left = t->style.align == TextAlign::Left    ? item.anchor.x
                         : t->style.align == TextAlign::Right ? item.anchor.x - b.width
                                                              : item.anchor.x - b.width / 2;
            c.textBlock(runs, {left, item.anchor.y - b.height / 2, b.width + 1, b.height + 1},
                        t->style.align);
        }
        // Turns the finished glyphs about the anchor, so layout and placement above can ignore the
        // angle.
        c.turnSince(first, Affine2::rotationAbout(item.anchor, item.angle));
    }
}

}  // namespace zuvo
