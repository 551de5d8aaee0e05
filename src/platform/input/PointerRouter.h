#pragma once
// What the user's pointer and keyboard do to the screen, in canvas units. Everything reaches
// the model as a user-interface event of the next frame (through Interaction.h, the way a
// scripted click does), so it must be fed between frames, when every object it names is alive.
//   press and release on the same button, toggle or click area: a click (pointerDown at the
//   press, the rest at the release); released elsewhere: only pointerUp;
//   moving over objects that take clicks: pointerEnter / pointerExit;
//   a text field: pressing it gives it the keyboard, pressing anything else takes it away;
//   a dropdown: a click opens its list (with the chosen row in view), a click on a row selects
//   it, a press elsewhere closes it; a list too long for the canvas scrolls with the wheel, the
//   arrow keys and a drag (which then selects nothing);
//   a slider: pressing and dragging sets its value.
#include <string>

#include "platform/layout/SceneLayout.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class Engine;
class GameObject;
struct Scene;

class PointerRouter {
  public:
    explicit PointerRouter(Engine& engine) : engine_(engine) {}

    // The screen as it is now; objects that are gone are forgotten without events.
    void sync(const SceneLayout& layout);

    void move(Vec2 canvas);
    void press(Vec2 canvas);
    void release(Vec2 canvas);
    // The pointer left the window.
    void leave();
    // The wheel or the arrow keys, in rows (positive: towards the last option); false when no
    // list is open to take them.
    bool scrollList(int rows);
    // A dropdown's list moved by a script: it opens first when it is closed (with the chosen
    // row in view, as a click on its box opens it, in the next frame). False when the dropdown
    // is not drawn or is disabled.
    bool scrollListOf(GameObject& dropdown, int rows);

    // Typing goes to the text field that has the keyboard.
    void type(const std::string& utf8);
    void erase();
    [[nodiscard]] TextField* focusedField() const;
    // The desktop's keys for a field that has the keyboard; each is false (and does nothing)
    // when no field has it. Escape: the field lets the keyboard go. Enter: the field's form is
    // sent (its submit button clicked). Tab: the next field shown takes the keyboard. Ctrl+A:
    // the whole text is selected.
    bool leaveField();
    bool submitField();
    bool nextField();
    bool selectAllOfField();

    // For the painter's looks.
    [[nodiscard]] const GameObject* hovered() const { return hovered_; }
    [[nodiscard]] const GameObject* pressed() const { return pressed_; }
    // The row of an open dropdown's list under the pointer, or -1.
    [[nodiscard]] int hoveredRow(const Placed& dropdown) const;

  private:
    [[nodiscard]] const Placed* openDropdown() const;
    [[nodiscard]] GameObject* targetAt(Vec2 canvas) const;
    void hover(GameObject* object);
    void slideTo(const Placed& slider, Vec2 canvas);
    void focus(TextField* field);
    void closeDropdowns();
    void showFrom(Dropdown& dropdown, int first);

    Engine& engine_;
    SceneLayout layout_;
    const Scene* scene_ = nullptr;
    GameObject* hovered_ = nullptr;
    GameObject* pressed_ = nullptr;
    GameObject* dragging_ = nullptr;
    bool pressedDown_ = false;  // pointerDown reached the pressed object
    Vec2 position_{-1, -1};
    // A press on an open list: where, and the top row then; moving far enough makes it a drag.
    Vec2 listPress_{};
    int listPressFirst_ = 0;
    bool listDragged_ = false;
    bool inside_ = false;
};

}  // namespace zuvo
