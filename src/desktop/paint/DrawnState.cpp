/*
 * Writes down how a frame would look as strings of bytes and compares two such records to find
 * what must be drawn again. One string holds what concerns the whole frame, and each placed object
 * has its own, made of its place, its pointer marks and its widget's fields. The strings are never
 * read back, only compared, so a field needs no name, but it must be written in the same order
 * each time.
 */
#include "desktop/paint/DrawnState.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/engine/GameObject.h"

namespace zuvo {

namespace {

class Writer {
  public:
    explicit Writer(std::string& out) : out_(out) {}

    template <class T>
    requires std::is_trivially_copyable_v<T> Writer& operator<<(const T& v) {
        // Copies the value as it lies in memory. Texts cannot come this way, as std::string is not
        // trivially copyable; they take the overload below.
        char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        out_.append(bytes, sizeof(T));
        return *this;
    }
    // Length first, so that neighbouring texts cannot run into each other.
    Writer& operator<<(const std::string& s) {
        *this << s.size();
        out_ += s;
        return *this;
    }
    // Field by field; being no template, this overload is preferred to the one that copies raw
    // bytes.
    Writer& operator<<(const TextStyle& s) {
        return *this << s.color << s.fontSize << s.align << s.bold;
    }

  private:
    std::string& out_;
};

// The cast is not checked: the caller must have tested kind() first.
template <class W>
const W& as(const Widget& x) {
    return static_cast<const W&>(x);
}

// No default: a new kind of widget does not compile until its look is written here.
void widget(Writer& w, const Widget& x, double time) {
    // The kind goes first, so widgets of different kinds do not look equal because their fields
    // happen to match.
    w << x.kind() << x.enabled;
    switch (x.kind()) {
        case WidgetKind::Label: {
            const auto& l = as<Label>(x);
            w << l.text << l.style << l.richText << l.oneLine << l.fromTop << l.fromBottom;
            return;
        }
        case WidgetKind::Button: {
            const auto& b = as<Button>(x);
            w << b.text << b.style << b.color << b.sprite << b.interactable;
            return;
        }
        case WidgetKind::Image: {
            const auto& i = as<Image>(x);
            w << i.sprite << i.color << i.preserveAspect << i.cornerRadius << i.fillAmount()
              << i.fillOrigin << i.fadeAlpha();
            return;
        }
        case WidgetKind::TextField: {
            const auto& f = as<TextField>(x);
            w << f.text() << f.placeholder << f.style << f.focused << f.allSelected
              << f.characterLimit();
            // The blink counts only while the field has the focus; otherwise it would force a
            // redraw twice a second for nothing.
            if (f.focused) w << caretShown(time);
            return;
        }
        case WidgetKind::Dropdown: {
            // Closed, it shows its choice; open, every option.
            const auto& d = as<Dropdown>(x);
            int v = d.value();
            // A choice outside the options is written as an empty text rather than read past the
            // end.
            bool valid = v >= 0 && v < static_cast<int>(d.options.size());
            w << d.style << d.color << d.open << (valid ? d.options[v] : std::string());
            if (d.open) {
                w << d.options.size() << v << d.firstShown;
                for (const auto& o : d.options) w << o;
            }
            return;
        }
        case WidgetKind::Toggle: {
            const auto& t = as<Toggle>(x);
            w << t.text << t.style << t.isOn();
            return;
        }
        case WidgetKind::Slider: {
            const auto& s = as<Slider>(x);
            w << s.min << s.max << s.color << s.value();
            return;
        }
        case WidgetKind::Text3D: {
            const auto& t = as<Text3D>(x);
            w << t.text << t.style << t.box;
            return;
        }
        case WidgetKind::Sprite: {
            const auto& s = as<SpriteRenderer>(x);
            w << s.sprite << s.color << s.size << s.order;
            return;
        }
        case WidgetKind::Touch: {
            const auto& t = as<TouchControl>(x);
            w << t.control << t.text << t.style << t.color << t.held << t.knob;
            return;
        }
    }
}

}  // namespace

bool caretShown(double time) {
    // Shown in the first half of each second: at 12.3 the rest is 0.3 and it shows, at 12.7 it
    // does not.
    return std::fmod(time, 1.0) < 0.5;
}

DrawnState drawnState(const SceneLayout& layout, const PointerLooks& pointer,
                      const std::function<int(const Placed&)>& hoveredRow, double time,
                      const Surface& surface) {
    DrawnState state;
    Writer(state.frame) << surface << layout.background() << layout.items().size();
    state.items.reserve(layout.items().size());
    for (const auto& p : layout.items()) {
        // The writer holds a reference to the new string and is gone before the next one is added,
        // so growth of the list cannot leave it dangling.
        Writer w(state.items.emplace_back());
        // Hovered and pressed are written as yes or no for this object, so moving the pointer from
        // one object to another changes just those two records.
        w << p.world << p.rect << p.turn << p.corners << p.anchor << p.unitsPerWorldUnit << p.angle
          << (p.object == pointer.hovered) << (p.object == pointer.pressed);
        if (const Widget* x = p.object->widget()) {
            widget(w, *x, time);
            // The row under the pointer matters only while the list is open, so hoveredRow is not
            // asked otherwise.
            if (auto* d = p.object->widgetAs<Dropdown>(); d && d->open) w << hoveredRow(p);
        }
    }
    return state;
}

std::optional<std::vector<std::size_t>> changedItems(const DrawnState& before,
                                                     const DrawnState& after) {
    // Objects are matched by position, which needs equal counts. No value means draw everything,
    // whereas an empty list means nothing changed; callers must keep the two apart.
    if (before.frame != after.frame || before.items.size() != after.items.size())
        return std::nullopt;
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.items.size(); ++i)
        if (before.items[i] != after.items[i]) changed.push_back(i);
    return changed;
}

}  // namespace zuvo
