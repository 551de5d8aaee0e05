#pragma once
// What the screen shows, where: every object active in the hierarchy that draws something or
// takes the pointer, in drawing order, placed on the 720 x 1280 canvas. The painter draws it and
// the pointer is hit-tested against it, so a touch lands on what the user sees.
//
// Drawing order is screen order (depth-first, parents before children, the kept objects after
// the screen's). Within a stretch of consecutive world objects, sprites with a higher `order`
// come later; under a perspective camera the farther ones come first.
#include <array>
#include <optional>
#include <vector>

#include "platform/layout/Affine2.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class Engine;
class GameObject;

using Quad = std::array<Vec2, 4>;  // top-left, top-right, bottom-right, bottom-left

bool contains(const Quad& quad, Vec2 p);

struct Placed {
    GameObject* object = nullptr;
    bool world = false;
    // Canvas objects: the rectangle before rotation, and the rotations of the object and its
    // parents that turn it onto the canvas.
    Rect rect;
    Affine2 turn;
    // World objects: the sprite's corners on the canvas; for 3D text the point it is centred
    // on, its scale (canvas units per world unit) and its angle on the screen (degrees).
    Quad corners{};
    Vec2 anchor;
    float unitsPerWorldUnit = 1;
    float angle = 0;
    float depth = 0;
    bool perspective = false;  // seen through a perspective camera
    int order = 0;
    // Where the pointer finds it (canvas units), when it takes the pointer at all.
    std::optional<Quad> hitArea;
};

class SceneLayout {
  public:
    static SceneLayout build(const Engine& engine);

    [[nodiscard]] const std::vector<Placed>& items() const { return items_; }
    [[nodiscard]] Color background() const { return background_; }
    // The topmost object under a canvas point that takes the pointer, or null.
    [[nodiscard]] const Placed* hit(Vec2 canvas) const;
    [[nodiscard]] const Placed* find(const GameObject* object) const;
    // What a user's press aimed at `object` lands on instead, when it cannot reach it: the
    // topmost object drawn over it that takes the pointer (an open dropdown list catches any
    // press). Null when a press reaches it somewhere on its area, and when it is not drawn, lies
    // off the canvas or takes no pointer (nothing covers it then).
    [[nodiscard]] const GameObject* coverOf(const GameObject& object) const;

  private:
    std::vector<Placed> items_;
    Color background_;
};

// Whether a widget is a control: one that stays drawn (dimmed) and keeps stopping the pointer
// when it is disabled. Other widgets are simply not drawn while disabled.
bool isControl(WidgetKind kind);

// The path of a slider's knob: its rectangle less half a knob at each end.
Rect sliderTrack(const Rect& slider);
float sliderKnobRadius(const Rect& slider);

// The list of an open dropdown: rows the height of the dropdown itself, below it or, when they
// fit only above it (or there is more room above), above it. A list longer than the canvas
// shows the rows that fit, from `first` (kept in range), and scrolls.
struct DropdownList {
    Rect area;
    int first = 0;  // the option in the top row
    int rows = 0;   // how many rows show
};
DropdownList dropdownList(const Rect& box, std::size_t options, int first = 0);
// The option row at a canvas point, or -1.
int dropdownRowAt(const Rect& box, std::size_t options, int first, Vec2 canvas);
// The first row that shows `selected` as the list opens, as near the middle as it goes.
int dropdownFirstShowing(const Rect& box, std::size_t options, int selected);

}  // namespace zuvo
