#include "web/PageProbe.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "desktop/window/Desktop.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/TouchControls.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

namespace {

Engine* engine = nullptr;
Desktop* desktop = nullptr;

// A text for the page, which frees it.
char* forThePage(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

constexpr const char* kSheetPrefix = "ShareSheet/";

// A button of the app's open share sheet, where the window shows it.
std::optional<Rect> sheetButton(const std::string& name) {
    const ShareSheetOverlay* sheet = desktop->shareSheet();
    if (!sheet || !sheet->covers()) return std::nullopt;
    for (const auto& control : sheet->controls()) {
        const std::string named =
            control.target ? std::string(shareTargetName(*control.target)) : "close";
        if (named == name) return desktop->inWindow(control.rect);
    }
    return std::nullopt;
}

}  // namespace

void letThePageLook(Engine& e, Desktop& d) {
    engine = &e;
    desktop = &d;
}

}  // namespace zuvo

extern "C" {
// Where an object of the screen is shown, by its path from the screen's root (as a script
// names it), in the canvas's CSS pixels: "x y width height"; empty when it is not drawn.
// "ShareSheet/NAME" is a button of the app's open share sheet: a target by its name
// ("openLink"), or "close".
EMSCRIPTEN_KEEPALIVE char* zuvo_locate(const char* path) {
    std::ostringstream where;
    if (zuvo::engine) {
        const std::string name = path;
        std::optional<zuvo::Rect> at;
        if (name.rfind(zuvo::kSheetPrefix, 0) == 0)
            at = zuvo::sheetButton(name.substr(std::strlen(zuvo::kSheetPrefix)));
        else if (const zuvo::GameObject* object = zuvo::engine->findObject(name))
            at = zuvo::desktop->shownAt(*object);
        if (at) where << at->x << ' ' << at->y << ' ' << at->w << ' ' << at->h;
    }
    return zuvo::forThePage(where.str());
}

// The text an object's widget shows (a label's, a field's), by its path; empty when it has none.
EMSCRIPTEN_KEEPALIVE char* zuvo_text(const char* path) {
    const zuvo::GameObject* object = zuvo::engine ? zuvo::engine->findObject(path) : nullptr;
    const zuvo::Widget* widget = object ? object->widget() : nullptr;
    const std::string* text = widget ? widget->shownText() : nullptr;
    return zuvo::forThePage(text ? *text : std::string{});
}

// A control of the on-screen kit in the frame just run, by its name: "held axisX axisY
// deltaX deltaY" (a button held, a joystick's direction, a pad's movement in that frame).
EMSCRIPTEN_KEEPALIVE char* zuvo_control(const char* name) {
    std::ostringstream state;
    if (zuvo::engine) {
        const zuvo::TouchControls& controls = zuvo::engine->controls();
        const zuvo::Vec2 axis = controls.axis(name), delta = controls.delta(name);
        state << (controls.held(name) ? 1 : 0) << ' ' << axis.x << ' ' << axis.y << ' '
              << delta.x << ' ' << delta.y;
    }
    return zuvo::forThePage(state.str());
}
}
