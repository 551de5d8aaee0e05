#pragma once
// Every component class tells the engine its fields and operations once, in a static
// describe() function:
//
//     static void describe(ClassBuilder<control>& c) {
//         c.field("Scrool", &control::Scrool)              // an object of the screen
//          .field("mainInputField", &control::mainInputField)  // a widget of the screen
//          .numbered("di", &control::di)                  // fields "di1" ... "di6"
//          .field("devamsayi", &control::devamsayi)        // a value: int, float, bool, text
//          .op("ScroolView", &control::ScroolView);
//     }
//
// The body lives in the class's .cpp file; its header needs only Component.h, which declares
// the builder. A class that derives from another describable class starts with
// c.base<AnalysedGame>(), which adds the base's fields and operations.
//
// Loading a screen binds fields by name; a reference field must be given unless it was
// declared with optionalField(). Value fields can be read back (scripts, dumps).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

// What a field's binder can ask of the screen being loaded.
class BindContext {
  public:
    virtual ~BindContext() = default;
    // The object at a path from the screen root, or nullptr.
    [[nodiscard]] virtual GameObject* object(const std::string& path) const = 0;
};

using ObjectMap = std::function<GameObject*(GameObject*)>;

struct FieldInfo {
    std::string name;
    bool reference = false;  // refers to screen objects (must be bound unless optional)
    bool optional = false;
    // Sets the field from its screen-file value; returns an error text, empty when fine.
    std::function<std::string(Component&, const nlohmann::json&, const BindContext&)> bind;
    // Value fields: the current value as JSON.
    std::function<nlohmann::json(const Component&)> inspect;
    // Reference fields of a copy: point at the copies of copied objects.
    std::function<void(Component&, const ObjectMap&)> remap;
    // Reference fields: the object the field points at (the first, for lists), or nullptr.
    std::function<GameObject*(const Component&)> refersTo;
};

struct ComponentClass {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Component&)>, std::less<>> operations;

    [[nodiscard]] const FieldInfo* field(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    [[nodiscard]] const std::function<void(Component&)>* operation(std::string_view n) const {
        auto it = operations.find(n);
        return it == operations.end() ? nullptr : &it->second;
    }
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

// Turns a path into the pointer a reference field holds.
template <class P>
std::string resolve(const nlohmann::json& value, const BindContext& ctx, P& out) {
    using T = std::remove_pointer_t<P>;
    if (value.is_null()) {
        out = nullptr;
        return {};
    }
    if (!value.is_string()) return "expected an object path";
    GameObject* o = ctx.object(value.get<std::string>());
    if (!o) return "no object at path '" + value.get<std::string>() + "'";
    if constexpr (std::is_same_v<T, GameObject>) {
        out = o;
    } else if constexpr (std::is_same_v<T, Transform>) {
        out = &o->transform;
    } else if constexpr (isAttachment<T>) {
        auto& held = o->*AttachmentSlot<T>::member;
        if (!held)
            return "object '" + o->path() + "' has no " + attachmentName(AttachmentSlot<T>::kind);
        out = &*held;
    } else if constexpr (std::is_base_of_v<Widget, T>) {
        if (!o->widget()) return "object '" + o->path() + "' has no widget";
        if constexpr (std::is_same_v<T, Widget>) {
            out = o->widget();
        } else {
            out = o->widgetAs<T>();
            if (!out)
                return "object '" + o->path() + "' has a " + widgetKindName(o->widget()->kind()) +
                       ", not a " + widgetKindName(T::Kind);
        }
    } else {
        static_assert(std::is_base_of_v<Component, T>, "unsupported reference field type");
        out = o->getComponent<T>();
        if (!out) return "object '" + o->path() + "' has no such component";
    }
    return {};
}

template <class P>
GameObject* ownerOf(P p) {
    using T = std::remove_cv_t<std::remove_pointer_t<P>>;
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return const_cast<GameObject*>(p);
    else if constexpr (std::is_base_of_v<Widget, T>)
        return p->owner;
    else if constexpr (std::is_base_of_v<Component, T>)
        return &p->gameObject();
    else
        return nullptr;  // transforms and attachments do not know their object
}

template <class P>
void remapPointer(P& p, GameObject* oldOwner, GameObject* newOwner) {
    using T = std::remove_pointer_t<P>;
    if (!p || !newOwner || newOwner == oldOwner) return;
    if constexpr (std::is_same_v<T, GameObject>)
        p = newOwner;
    else if constexpr (std::is_same_v<T, Transform>)
        p = &newOwner->transform;
    else if constexpr (isAttachment<T>) {
        auto& held = newOwner->*AttachmentSlot<T>::member;
        p = held ? &*held : nullptr;
    } else if constexpr (std::is_same_v<T, Widget>)
        p = newOwner->widget();
    else if constexpr (std::is_base_of_v<Widget, T>)
        p = newOwner->widgetAs<T>();
    else
        p = newOwner->getComponent<T>();
}

template <class V>
constexpr bool isValue =
    std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, double> ||
    std::is_same_v<V, bool> || std::is_same_v<V, std::string> ||
    std::is_same_v<V, std::vector<std::string>> || std::is_same_v<V, std::vector<int>> ||
    std::is_same_v<V, std::vector<float>>;

template <class V>
std::string assignValue(const nlohmann::json& j, V& out) {
    try {
        if constexpr (std::is_same_v<V, bool>) {
            if (!j.is_boolean()) return "expected true or false";
        } else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float> ||
                             std::is_same_v<V, double>) {
            if (!j.is_number()) return "expected a number";
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (!j.is_string()) return "expected a text";
        } else {
            if (!j.is_array()) return "expected a list";
        }
        out = j.get<V>();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace detail

template <class T>
class ClassBuilder {
  public:
    explicit ClassBuilder(ComponentClass& c) : c_(c) {}

    template <class M>
    ClassBuilder& field(const char* name, M T::*member) {
        return add(name, member, false);
    }
    // A reference that a screen may leave unset (the component copes with nullptr).
    template <class M>
    ClassBuilder& optionalField(const char* name, M T::*member) {
        return add(name, member, true);
    }
    // A numbered table: fields prefix1 ... prefixN bound to elements 0 ... N-1.
    template <class E, std::size_t N>
    ClassBuilder& numbered(const char* prefix, std::array<E, N> T::*member, bool optional = false) {
        for (std::size_t i = 0; i < N; ++i)
            addElement(std::string(prefix) + std::to_string(i + 1), member, i, optional);
        return *this;
    }
    ClassBuilder& op(const char* name, void (T::*fn)()) {
        c_.operations[name] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    // An operation that runs a function of the component, for operations written as rows of a
    // table rather than one member each.
    ClassBuilder& op(const char* name, std::function<void(T&)> fn) {
        c_.operations[name] = [fn = std::move(fn)](Component& c) { fn(static_cast<T&>(c)); };
        return *this;
    }
    // The fields and operations of a base class, as its own describe() gives them. They reach
    // the base part of the object, so a virtual operation still runs the derived version.
    template <class B>
    ClassBuilder& base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "not a base class");
        static_assert(std::is_base_of_v<Component, B>, "a base must be a component");
        ClassBuilder<B> builder(c_);
        B::describe(builder);
        return *this;
    }

  private:
    template <class M>
    ClassBuilder& add(const char* name, M T::*member, bool optional) {
        FieldInfo f;
        f.name = name;
        f.optional = optional;
        if constexpr (detail::isValue<M>) {
            f.bind = [member](Component& c, const nlohmann::json& j, const BindContext&) {
                return detail::assignValue(j, static_cast<T&>(c).*member);
            };
            f.inspect = [member](const Component& c) {
                return nlohmann::json(static_cast<const T&>(c).*member);
            };
        } else if constexpr (std::is_pointer_v<M>) {
            f.reference = true;
            f.bind = [member](Component& c, const nlohmann::json& j, const BindContext& ctx) {
                return detail::resolve(j, ctx, static_cast<T&>(c).*member);
            };
            f.remap = [member](Component& c, const ObjectMap& map) {
                remapOne(static_cast<T&>(c).*member, map);
            };
            f.refersTo = [member](const Component& c) {
                return detail::ownerOf(static_cast<const T&>(c).*member);
            };
        } else if constexpr (detail::IsVector<M>::value) {
            using P = typename detail::IsVector<M>::Element;
            static_assert(std::is_pointer_v<P>, "unsupported list field type");
            f.reference = true;
            f.bind = [member](Component& c, const nlohmann::json& j,
                              const BindContext& ctx) -> std::string {
                if (!j.is_array()) return "expected a list of object paths";
                auto& out = static_cast<T&>(c).*member;
                out.clear();
                for (std::size_t i = 0; i < j.size(); ++i) {
                    P p = nullptr;
                    if (auto err = detail::resolve(j[i], ctx, p); !err.empty())
                        return "item " + std::to_string(i) + ": " + err;
                    out.push_back(p);
                }
                return {};
            };
            f.remap = [member](Component& c, const ObjectMap& map) {
                for (auto& p : static_cast<T&>(c).*member) remapOne(p, map);
            };
            f.refersTo = [member](const Component& c) -> GameObject* {
                auto& list = static_cast<const T&>(c).*member;
                return list.empty() ? nullptr : detail::ownerOf(list.front());
            };
        } else {
            static_assert(sizeof(M) == 0, "unsupported field type");
        }
        addField(std::move(f));
        return *this;
    }

    template <class E, std::size_t N>
    void addElement(std::string name, std::array<E, N> T::*member, std::size_t i, bool optional) {
        FieldInfo f;
        f.name = std::move(name);
        f.optional = optional;
        if constexpr (detail::isValue<E>) {
            f.bind = [member, i](Component& c, const nlohmann::json& j, const BindContext&) {
                return detail::assignValue(j, (static_cast<T&>(c).*member)[i]);
            };
            f.inspect = [member, i](const Component& c) {
                return nlohmann::json((static_cast<const T&>(c).*member)[i]);
            };
        } else {
            static_assert(std::is_pointer_v<E>, "unsupported numbered field type");
            f.reference = true;
            f.bind = [member, i](Component& c, const nlohmann::json& j, const BindContext& ctx) {
                return detail::resolve(j, ctx, (static_cast<T&>(c).*member)[i]);
            };
            f.remap = [member, i](Component& c, const ObjectMap& map) {
                remapOne((static_cast<T&>(c).*member)[i], map);
            };
            f.refersTo = [member, i](const Component& c) {
                return detail::ownerOf((static_cast<const T&>(c).*member)[i]);
            };
        }
        addField(std::move(f));
    }

    // A class and its base declaring one name twice would leave the screen file binding only
    // the first; registration happens before any frame, so this stops the app's start.
    void addField(FieldInfo f) {
        if (c_.field(f.name))
            throw std::logic_error(c_.name + ": the field '" + f.name + "' is declared twice");
        c_.fields.push_back(std::move(f));
    }

    template <class P>
    static void remapOne(P& p, const ObjectMap& map) {
        using Target = std::remove_pointer_t<P>;
        GameObject* owner = nullptr;
        if constexpr (std::is_same_v<Target, Transform> || isAttachment<Target>) {
            return;  // transforms and attachments of copies are rebound by their object's path
        } else {
            owner = detail::ownerOf(p);
        }
        detail::remapPointer(p, owner, map(owner));
    }

    ComponentClass& c_;
};

class ComponentRegistry {
  public:
    template <class T>
    ComponentRegistry& add(const std::string& name) {
        auto c = std::make_unique<ComponentClass>();
        c->name = name;
        c->create = [] { return std::make_unique<T>(); };
        if constexpr (std::is_copy_constructible_v<T>)
            c->clone = [](const Component& from) {
                return std::make_unique<T>(static_cast<const T&>(from));
            };
        ClassBuilder<T> builder(*c);
        if constexpr (requires { T::describe(builder); }) T::describe(builder);
        classes_[name] = std::move(c);
        return *this;
    }

    [[nodiscard]] const ComponentClass* find(std::string_view name) const {
        auto it = classes_.find(std::string(name));
        return it == classes_.end() ? nullptr : it->second.get();
    }
    // A new component of a registered class, or nullptr.
    [[nodiscard]] std::unique_ptr<Component> create(std::string_view name) const;
    [[nodiscard]] std::unique_ptr<Component> clone(const Component& original) const;

  private:
    std::map<std::string, std::unique_ptr<ComponentClass>> classes_;
};

}  // namespace zuvo
