#include "desktop/window/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "desktop/window/Capture.h"
#include "desktop/paint/DrawnState.h"
#include "desktop/paint/ResultCardPicture.h"
#include "platform/layout/SceneLayout.h"
#include "desktop/paint/TextureFile.h"
#include "desktop/paint/Theme.h"
#include "platform/core/Log.h"
#include "platform/engine/Interaction.h"
#include "platform/resources/Resources.h"

namespace zuvo {

namespace {

Rect unite(const Rect& a, const Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// What the changed items covered and cover now, with a pixel to spare for rounding; none
// when that is most of the window, which is then drawn whole.
std::optional<Rect> changedRegion(const std::vector<std::size_t>& changed,
                                  const std::vector<Rect>& before, const std::vector<Rect>& now,
                                  Vec2 window) {
    Rect r;
    for (std::size_t i : changed) r = unite(r, unite(before[i], now[i]));
    if (r.w <= 0 || r.h <= 0) return Rect{};
    float x0 = std::max(0.0f, std::floor(r.x) - 1), y0 = std::max(0.0f, std::floor(r.y) - 1);
    float x1 = std::min(window.x, std::ceil(r.x + r.w) + 1);
    float y1 = std::min(window.y, std::ceil(r.y + r.h) + 1);
    if (x1 <= x0 || y1 <= y0) return Rect{};
    if ((x1 - x0) * (y1 - y0) > 0.6f * window.x * window.y) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The letters of every text an object may show, so that its fonts have them before it is drawn.
void coverTexts(Fonts& fonts, const GameObject& o) {
    const Widget* w = o.widget();
    if (!w) return;
    if (const std::string* text = w->shownText()) fonts.cover(*text);
    if (auto* f = o.widgetAs<TextField>()) fonts.cover(f->placeholder);
    if (auto* t = o.widgetAs<Toggle>()) fonts.cover(t->text);
    if (auto* d = o.widgetAs<Dropdown>())
        for (const auto& option : d->options) fonts.cover(option);
}

// The app's own icon on the window, as the installed one shows in the menus.
void giveIcon(Window& window, const Resources& resources) {
    const std::string path = "assets/textures/app_icon.tex";
    std::string storage, error;
    auto bytes = resources.view(path, storage);
    if (!bytes) {
        log().error("the window's icon is missing: " + path);
        return;
    }
    if (auto file = readTextureFile(*bytes, error)) {
        const TextureLevel& top = file->levels.front();
        window.setIcon(top.width, top.height, top.pixels);
    } else {
        log().error("the window's icon cannot be decoded: " + path + " (" + error + ")");
    }
    if (bytes->data() != storage.data()) Resources::letGo(*bytes);
}

}  // namespace

Desktop::Desktop(Window& window, Engine& engine, const Resources& resources)
    : window_(window),
      engine_(engine),
      fonts_(resources),
      sprites_(resources),
      painter_(fonts_, sprites_),
      world3d_(sprites_),
      pointer_(engine),
      touch_(engine),
      overlaysBefore_(engine.overlays()) {
    engine_.overlays().put(OverlayPlace::Notice, &notice_);
    engine_.draw = [this] { draw(); };
    SDL_StopTextInput();  // until a text field has the keyboard
    giveIcon(window_, resources);
}

Desktop::~Desktop() {
    engine_.draw = nullptr;
    engine_.overlays() = overlaysBefore_;
    if (typing_) SDL_StopTextInput();
}

void Desktop::useGallery(DrawnOverlay& gallery) {
    gallery_ = &gallery;
    engine_.overlays().put(OverlayPlace::Gallery, gallery_);
}

void Desktop::showAdverts(LocalAdverts& adverts, AdvertOverlay::Texts texts) {
    adverts_.emplace(adverts, std::move(texts));
    engine_.overlays().put(OverlayPlace::Advert, &*adverts_);
}

void Desktop::showShareSheet(LocalShareSheet& sheet, ShareSheetOverlay::Texts texts) {
    shareSheet_.emplace(sheet, std::move(texts));
    engine_.overlays().put(OverlayPlace::ShareSheet, &*shareSheet_);
}

void Desktop::frame(float dt) {
    drew_ = false;
    pumpEvents();
    engine_.frame(dt);
    followFocus();
    if (drew_) window_.swap();
}

std::string Desktop::screenshot(const std::string& path, float dt) {
    return capture(path, [&] { frame(dt); });
}

std::string Desktop::capture(const std::string& path, const std::function<void()>& drawing) {
    capture_ = true;
    capturePath_ = path;
    captureError_.clear();
    drawing();
    if (capture_) {
        capture_ = false;
        return "screenshot: no frame was drawn";
    }
    return captureError_;
}

std::string Desktop::scrollList(GameObject& dropdown, int rows) {
    // Where the list goes depends on where its box is now, between frames.
    pointer_.sync(SceneLayout::build(engine_));
    if (!pointer_.scrollListOf(dropdown, rows))
        return "scroll: " + dropdown.name + " is not a dropdown that takes the pointer";
    return {};
}

std::string Desktop::saveDrawnFrame(const std::string& path) {
    return capture(path, [this] {
        exposed_ = true;
        draw();
    });
}

std::string Desktop::saveCard(const ResultCard& card, const std::string& path) {
    Picture picture;
    std::string error;
    if (!drawResultCard(window_, fonts_, sprites_, card, framesDrawn_, picture, error))
        return "card: " + error;
    if (!writePng(picture, path)) return "card: cannot write " + path;
    return {};
}

Vec2 Desktop::toCanvas(int x, int y) const {
    Vec2 size = window_.size();
    return CanvasView::fit(size.x, size.y).toCanvas({static_cast<float>(x), static_cast<float>(y)});
}

float Desktop::canvasScale() const {
    Vec2 size = window_.size();
    return std::max(1e-3f, CanvasView::fit(size.x, size.y).scale);
}

void Desktop::pumpEvents() {
    // Input is aimed at the screen as it is between frames, when every object it names is alive.
    SceneLayout layout = SceneLayout::build(engine_);
    touch_.sync(layout);
    if (engine_.overlays().covering()) touch_.letGo();
    pointer_.sync(layout);
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

std::optional<Rect> Desktop::shownAt(const GameObject& object) const {
    const SceneLayout layout = SceneLayout::build(engine_);
    const Placed* placed = layout.find(&object);
    if (!placed) return std::nullopt;
    return inWindow(placed->rect);
}

Rect Desktop::inWindow(const Rect& canvas) const {
    Vec2 size = window_.size();
    return CanvasView::fit(size.x, size.y).toWindow(canvas);
}

std::optional<Desktop::TypingField> Desktop::typingField() const {
    const TextField* field = pointer_.focusedField();
    if (!field || !field->owner) return std::nullopt;
    auto at = shownAt(*field->owner);
    if (!at) return std::nullopt;
    return TypingField{*at, field->text()};
}

void Desktop::followFocus() {
    // The platform's text input (and an on-screen keyboard) is on while a field has the keyboard.
    bool wantTyping = pointer_.focusedField() != nullptr;
    if (wantTyping == typing_) return;
    typing_ = wantTyping;
    if (typing_)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// The window's events, translated: what each means is decided by the overlays, the touch kit
// and the pointer router, in that order.
void Desktop::handle(const SDL_Event& e) {
    Overlays& overlays = engine_.overlays();
    switch (e.type) {
        case SDL_QUIT:
            close_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine_.setPaused(true);
            if (onFocusLost) onFocusLost();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine_.setPaused(false);
            break;
        // Fingers are followed one by one (handleFinger); the mouse events SDL makes of the
        // first finger are left out.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(e);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (overlays.covering()) {
                pointer_.leave();
                break;
            }
            if (touch_.handle(e, canvasScale())) break;
            Vec2 p = toCanvas(e.motion.x, e.motion.y);
            float k = canvasScale();
            if (!touch_.move(p, {e.motion.xrel / k, e.motion.yrel / k})) pointer_.move(p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            Vec2 p = toCanvas(e.button.x, e.button.y);
            // The right button only looks around in a game's kit.
            if (e.button.button == SDL_BUTTON_RIGHT && !overlays.covering()) touch_.pressToLook(p);
            if (e.button.button != SDL_BUTTON_LEFT) break;
            if (overlays.press(p) || touch_.handle(e, canvasScale())) break;
            if (!touch_.press(p, true)) pointer_.press(p);
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_RIGHT) touch_.handle(e, canvasScale());
            if (e.button.button != SDL_BUTTON_LEFT) break;
            Vec2 p = toCanvas(e.button.x, e.button.y);
            if (overlays.release(p) || touch_.handle(e, canvasScale())) break;
            if (!touch_.release(p)) pointer_.release(p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A wheel step up shows earlier options.
            int rows = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;
            if (!overlays.covering()) pointer_.scrollList(rows);
            break;
        }
        case SDL_KEYUP:
            touch_.handle(e, canvasScale());
            break;
        case SDL_TEXTINPUT:
            if (!overlays.takesKeys()) pointer_.type(e.text.text);
            break;
        case SDL_KEYDOWN:
            handleKey(e);
            break;
        default:
            break;
    }
}

// Each finger works what it first pressed: an overlay, a control of the on-screen kit (several
// at once), or else the screen as the pointer does, one finger at a time.
void Desktop::handleFinger(const SDL_Event& e) {
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, already followed
    Overlays& overlays = engine_.overlays();
    const Vec2 size = window_.size();
    const Vec2 p = toCanvas(static_cast<int>(e.tfinger.x * size.x),
                            static_cast<int>(e.tfinger.y * size.y));
    const std::int64_t id = e.tfinger.fingerId;
    if (e.type == SDL_FINGERDOWN) {
        Finger role = Finger::None;
        if (overlays.press(p)) {
            role = Finger::Overlay;
        } else if (touch_.press(p, false, id)) {
            role = Finger::Kit;
        } else if (!pointerFinger_) {
            role = Finger::Pointer;
            pointerFinger_ = id;
            pointer_.move(p);
            pointer_.press(p);
        }
        fingers_[id] = role;
        return;
    }
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    const Finger role = it->second;
    if (e.type == SDL_FINGERMOTION) {
        const float k = canvasScale();
        if (role == Finger::Kit) touch_.move(p, {e.tfinger.dx * size.x / k, e.tfinger.dy * size.y / k}, id);
        if (role == Finger::Pointer) {
            if (overlays.covering())
                pointer_.leave();
            else
                pointer_.move(p);
        }
        return;
    }
    fingers_.erase(it);
    switch (role) {
        case Finger::Overlay:
            overlays.release(p);
            break;
        case Finger::Kit:
            touch_.release(p, id);
            break;
        case Finger::Pointer:
            pointerFinger_.reset();
            if (!overlays.release(p)) pointer_.release(p);
            break;
        case Finger::None:
            break;
    }
}

void Desktop::handleWindowEvent(const SDL_Event& e) {
    auto focusLost = [this] {
        if (onFocusLost) onFocusLost();
    };
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.setFocus(false);
            focusLost();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.setFocus(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_) {
                minimised_ = true;
                engine_.setPaused(true);
                focusLost();
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            exposed_ = true;
            if (minimised_) {
                minimised_ = false;
                engine_.setPaused(false);
            }
            break;
        case SDL_WINDOWEVENT_LEAVE:
            pointer_.leave();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed_ = true;
            break;
        default:
            break;
    }
}

void Desktop::handleKey(const SDL_Event& e) {
    SDL_Keycode key = e.key.keysym.sym;
    bool back = key == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK;
    if (engine_.overlays().takesKeys() && !back) return;
    if (touch_.handle(e, canvasScale())) return;
    if ((key == SDLK_UP || key == SDLK_DOWN) && pointer_.scrollList(key == SDLK_UP ? -1 : 1))
        return;
    if (key == SDLK_BACKSPACE) {
        pointer_.erase();
    } else if (back) {
        if (!e.key.repeat) pressBackKey(engine_, [this] { return pointer_.leaveField(); });
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        if (!e.key.repeat) pointer_.submitField();
    } else if (key == SDLK_TAB) {
        pointer_.nextField();
    } else if (key == SDLK_a && (e.key.keysym.mod & KMOD_CTRL)) {
        pointer_.selectAllOfField();
    } else if (key == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string pasted = text ? text : "";
        SDL_free(text);
        pointer_.type(pasted);
    }
}

void Desktop::draw() {
    SceneLayout layout = SceneLayout::build(engine_);
    Vec2 size = window_.size();
    int fw = 0, fh = 0;
    window_.drawableSize(fw, fh);
    DrawnState state = drawnState(layout, {pointer_.hovered(), pointer_.pressed()},
                                  [this](const Placed& p) { return pointer_.hoveredRow(p); },
                                  engine_.time(), {size.x, size.y, fw, fh});
    // The adverts and the notice lie over everything: when they change, the whole frame is drawn
    // again.
    if (shareSheet_) state.frame += " share: " + shareSheet_->look();
    if (adverts_) state.frame += " adverts: " + adverts_->look(engine_.time());
    state.frame += " notice: " + notice_.look(engine_.time());
    if (gallery_) state.frame += " gallery: " + gallery_->look();
    // A 3D view moves with every frame (the camera, the enemy, the effects): it is drawn whole.
    bool world = World3D::hasWorld(engine_);
    if (state == shownState_ && !exposed_ && !capture_ && !world) return;
    // When the rest of the frame on screen still holds, only what the changed objects covered
    // before and cover now is drawn again.
    std::optional<std::vector<std::size_t>> changed;
    if (!exposed_ && !world) changed = changedItems(shownState_, state);
    shownState_ = std::move(state);
    exposed_ = false;
    drew_ = true;
    ++framesDrawn_;

    CanvasView view = CanvasView::fit(size.x, size.y);
    float pixelsPerUnit = view.scale * (size.x > 0 ? fw / size.x : 1);
    std::vector<Rect> bounds;
    auto paint = [&] {
        bounds = painter_.paint(
            layout, view, pixelsPerUnit, pointer_, engine_.time(),
            // In the order the overlays take the pointer, the last taker drawn first: what
            // covers the screen over the banner's strip, a full-screen advert over the sheet
            // and the picture browser; the notice, which takes nothing, over them all.
            [this](const Canvas2D& c) {
                if (adverts_) adverts_->paintBanner(c);
                if (gallery_) gallery_->paint(c);
                if (shareSheet_) shareSheet_->paint(c);
                if (adverts_) adverts_->paintFullScreen(c, engine_.time());
                notice_.paint(c, engine_.time());
            },
            world);
    };

    // A new screen keeps only the pictures it draws: the last one's are let go of first.
    if (engine_.scene() != drawnScene_) {
        sprites_.letGo();
        drawnScene_ = engine_.scene();
    }
    for (const auto& item : layout.items()) coverTexts(fonts_, *item.object);
    fonts_.cover(notice_.look(engine_.time()));
    if (shareSheet_) fonts_.cover(shareSheet_->texts());
    fonts_.begin(framesDrawn_);
    window_.beginFrame(engine_.deltaTime());
    paint();
    // Text with letters or at a size not built yet: build them all at once and draw the frame
    // again, so that every frame shown (and every screenshot) has sharp text.
    if (fonts_.incomplete()) {
        window_.restartFrame([&] { fonts_.prepare(framesDrawn_); });
        paint();
    }
    std::optional<Rect> region;
    if (changed && shownBounds_.size() == bounds.size())
        region = changedRegion(*changed, shownBounds_, bounds, size);
    std::function<void()> under;
    if (world) under = [&] { world3d_.draw(engine_, view, size.x > 0 ? fw / size.x : 1, fh); };
    drewInPart_ = window_.endFrame(theme::kLetterbox, region, under);
    shownBounds_ = std::move(bounds);
    shownTexts_.clear();
    const std::vector<float>& sizes = painter_.textSizes();
    for (std::size_t i = 0; i < layout.items().size() && i < sizes.size(); ++i)
        if (sizes[i] > 0) shownTexts_.push_back({layout.items()[i].object, sizes[i]});
    if (capture_) {
        capture_ = false;
        captureError_ = saveBackBuffer(fw, fh, capturePath_);
    }
}

}  // namespace zuvo
