#pragma once
// The user-interface and world widgets of the engine model. They are plain data that
// components change and the window draws; nothing here draws or reads input.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/widgets/Handler.h"

namespace zuvo {

class GameObject;

enum class WidgetKind {
    Label,
    TextField,
    Button,
    Image,
    Dropdown,
    Toggle,
    Slider,
    Text3D,
    Sprite,
    Touch
};
enum class TextAlign { Left, Center, Right };

const char* widgetKindName(WidgetKind kind);

class Widget {
  public:
    virtual ~Widget() = default;
    [[nodiscard]] virtual WidgetKind kind() const = 0;
    [[nodiscard]] virtual std::unique_ptr<Widget> clone() const = 0;
    // The text a widget shows, for widgets that show one (labels, fields, buttons, 3D text).
    [[nodiscard]] virtual const std::string* shownText() const { return nullptr; }
    virtual bool setShownText(const std::string&) { return false; }

    bool enabled = true;
    GameObject* owner = nullptr;
};

template <class Self, WidgetKind K>
class WidgetOf : public Widget {
  public:
    static constexpr WidgetKind Kind = K;
    [[nodiscard]] WidgetKind kind() const override { return K; }
    [[nodiscard]] std::unique_ptr<Widget> clone() const override {
        auto copy = std::make_unique<Self>(static_cast<const Self&>(*this));
        copy->owner = nullptr;
        return copy;
    }
};

struct TextStyle {
    Color color{1, 1, 1, 1};
    float fontSize = 32;  // canvas units (world units for 3D text)
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

// A text. Rich text understands <b>, <i>, <color=#rrggbb> and <size=N>.
class Label : public WidgetOf<Label, WidgetKind::Label> {
  public:
    [[nodiscard]] const std::string* shownText() const override { return &text; }
    bool setShownText(const std::string& t) override { return text = t, true; }
    std::string text;
    TextStyle style;
    bool richText = false;
    // Kept to one line: cut with "…" rather than wrapped and shrunk (a title that is shown
    // whole elsewhere).
    bool oneLine = false;
    // Set from the top of its box rather than centred in it: a text of any length under a
    // heading, which a short one would otherwise leave floating in the middle of the box.
    bool fromTop = false;
    // Set on the bottom of its box: a line that shares its box with a caption above it, and
    // fills the whole box when it runs onto two lines.
    bool fromBottom = false;
};

// A text the user types into. The limit counts characters, not bytes; 0 means no limit.
class TextField : public WidgetOf<TextField, WidgetKind::TextField> {
  public:
    [[nodiscard]] const std::string* shownText() const override { return &text_; }
    bool setShownText(const std::string& t) override { return setText(t), true; }

    [[nodiscard]] const std::string& text() const { return text_; }
    // Sets the text as code does: the limit applies, change handlers do not run.
    void setText(const std::string& text);
    // What a user's typing does: invalid UTF-8 becomes U+FFFD, characters beyond the limit
    // are dropped; the change handlers run when the text changed.
    void type(const std::string& typed);
    // The user's backspace.
    void erase();
    void setCharacterLimit(int limit);
    [[nodiscard]] int characterLimit() const { return characterLimit_; }

    std::string placeholder;
    TextStyle style;
    HandlerList onChange;
    bool focused = false;
    // The whole text is selected (the desktop's select-all): typing replaces it, backspace
    // empties it.
    bool allSelected = false;
    // The button of the field's form that Enter presses (a screen file's "submit"), if any.
    GameObject* submit = nullptr;
    [[nodiscard]] bool full() const;
    // Near its limit (its last quarter) a field shows how much it holds: "28/32".
    [[nodiscard]] bool nearLimit() const;
    [[nodiscard]] std::string countText() const;
    // The user's last typing met the limit and characters were refused (not silently dropped:
    // the window shows the count in red until the next typing or backspace).
    [[nodiscard]] bool refused() const { return refused_; }

  private:
    std::string text_;
    int characterLimit_ = 0;
    bool refused_ = false;
};

class Button : public WidgetOf<Button, WidgetKind::Button> {
  public:
    [[nodiscard]] const std::string* shownText() const override { return &text; }
    bool setShownText(const std::string& t) override { return text = t, true; }
    std::string text;
    TextStyle style;
    Color color = Color::rgb8(60, 40, 110);
    std::string sprite;
    bool interactable = true;
    HandlerList onClick;
};

enum class FillOrigin { Left, Bottom };

class Image : public WidgetOf<Image, WidgetKind::Image> {
  public:
    std::string sprite;  // empty: a plain rectangle
    Color color;
    bool preserveAspect = false;
    float cornerRadius = 0;  // canvas units, for plain rectangles

    [[nodiscard]] float fillAmount() const { return fill_; }
    void setFillAmount(float f) { fill_ = std::clamp(f, 0.0f, 1.0f); }
    FillOrigin fillOrigin = FillOrigin::Left;

    // Opacity that fades over game time, on top of the colour's own alpha.
    [[nodiscard]] float fadeAlpha() const { return fadeAlpha_; }
    // Fades to `alpha` over `seconds` of game time; 0 seconds sets it at once.
    void crossFadeAlpha(float alpha, float seconds);
    void advanceFade(float dt);

  private:
    float fill_ = 1;
    float fadeAlpha_ = 1, fadeFrom_ = 1, fadeTo_ = 1, fadeDuration_ = 0, fadeElapsed_ = 0;
};

class Dropdown : public WidgetOf<Dropdown, WidgetKind::Dropdown> {
  public:
    std::vector<std::string> options;
    TextStyle style;
    Color color = Color::rgb8(60, 40, 110);
    HandlerList onChange;      // wired in the screen file
    Listeners<int> listeners;  // attached by code
    bool open = false;
    // The option in the top row of an open list too long to show whole (the window scrolls it).
    int firstShown = 0;

    [[nodiscard]] int value() const { return value_; }
    // Selects without telling anyone (the way code restores a stored choice).
    void setValueWithoutNotify(int index) { value_ = index; }
    // Selects as the user does: listeners hear a change.
    void select(int index);

  private:
    int value_ = 0;
};

class Toggle : public WidgetOf<Toggle, WidgetKind::Toggle> {
  public:
    std::string text;
    TextStyle style;
    HandlerList onChange;
    Listeners<bool> listeners;
    [[nodiscard]] bool isOn() const { return on_; }
    void setWithoutNotify(bool on) { on_ = on; }
    void set(bool on);

  private:
    bool on_ = false;
};

class Slider : public WidgetOf<Slider, WidgetKind::Slider> {
  public:
    float min = 0, max = 1;
    Color color = Color::rgb8(230, 190, 90);
    HandlerList onChange;
    Listeners<float> listeners;
    [[nodiscard]] float value() const { return value_; }
    void setWithoutNotify(float v) { value_ = std::clamp(v, min, max); }
    void set(float v);

  private:
    float value_ = 0;
};

// A text placed in the world (world units), drawn through the screen's camera.
class Text3D : public WidgetOf<Text3D, WidgetKind::Text3D> {
  public:
    [[nodiscard]] const std::string* shownText() const override { return &text; }
    bool setShownText(const std::string& t) override { return text = t, true; }
    std::string text;
    TextStyle style{Color{1, 1, 1, 1}, 0.5f, TextAlign::Center, false};
    // The room the text has (world units), centred on its object: a text longer than that
    // wraps and shrinks to stay inside. Without one (0 wide) it is one line of any length.
    Vec2 box;
};

// A picture placed in the world; `size` in world units.
class SpriteRenderer : public WidgetOf<SpriteRenderer, WidgetKind::Sprite> {
  public:
    std::string sprite;
    Color color;
    Vec2 size{1, 1};
    int order = 0;  // higher draws later
};

enum class TouchKind { Button, Joystick, Pad };

// A control of the on-screen kit drawn over a game. Its state lives in the engine's
// TouchControls under `name`, where components look it up each frame.
class TouchControl : public WidgetOf<TouchControl, WidgetKind::Touch> {
  public:
    [[nodiscard]] const std::string* shownText() const override { return &text; }
    bool setShownText(const std::string& t) override { return text = t, true; }
    TouchKind control = TouchKind::Button;
    std::string name;
    std::string text;
    TextStyle style;
    Color color = Color::rgb8(255, 255, 255, 70);
    HandlerList onMoveStart, onMoveStop;  // joysticks: a move starts, stops
    // The keys that work it on a keyboard (`isTouchKey`): a button is held while one is; a
    // joystick's come in fours (forward, back, left, right). "mouse" is the left mouse button
    // held on a pad.
    std::vector<std::string> keys;
    // The control's state as the frame sees it, for its look (the engine mirrors it).
    bool held = false;
    Vec2 knob;  // joysticks, -1 .. 1
};

// A key a touch control may name: a letter or digit ("r", "7"), "space", "up", "down", "left",
// "right", or "mouse".
bool isTouchKey(const std::string& key);

// Decorations (an animator's looks, a turning sparkle) move in steps of 1/20 s, so that a
// screen at rest apart from them is drawn 20 times a second rather than every frame; the time
// they follow still advances every frame.
inline constexpr float kDecorationStepsPerSecond = 20;

// What an animator's flags make of an object and what it carries, in a 3D view: each look names
// the flag that shows it while it is on (empty: no flag does).
struct FlagLooks {
    std::string sway;  // a bob up and down, as a walk does
    std::string tilt;  // tipped down and lowered
    std::string kick;  // a recoil, back and up
};

// Boolean flags and a play state that drive an object's animation.
struct Animator {
    std::string animation;  // the window draws it: "bob", "pulse", "spin", ...
    bool playing = true;
    float time = 0;
    std::map<std::string, bool> flags;
    FlagLooks looks;
    void setBool(const std::string& name, bool v) { flags[name] = v; }
    [[nodiscard]] bool getBool(const std::string& name) const {
        auto it = flags.find(name);
        return it != flags.end() && it->second;
    }
    // Whether the look that `flag` shows is on.
    [[nodiscard]] bool shows(const std::string& flag) const {
        return !flag.empty() && getBool(flag);
    }
    void play() { playing = true; }
    void stop() { playing = false; }
};

struct AudioSource {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool music = false;  // routed through the music group ("MusicVol")
    int timesPlayed = 0;
};

// Makes a world object (or a canvas object without a button) receive pointer events.
struct ClickArea {
    Vec2 size{1, 1};  // world units, centred on the object; canvas objects use their rectangle
};

}  // namespace zuvo
