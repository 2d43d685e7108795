#pragma once

#include "engine/core/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/drawn.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A text that templates say many times over, such as the name of a field or element, or where a template says
// something, as "file:line". Each such text is kept once for the whole run, so that every value read there, and each of
// their copies, shares it and holds only a pointer to it.
class KeptText {
public:
    KeptText() = default;
    KeptText(std::string_view text);
    KeptText(const std::string& text) : KeptText(std::string_view(text)) {}
    KeptText(const char* text) : KeptText(std::string_view(text)) {}

    std::string_view View() const { return m_text ? std::string_view(*m_text) : std::string_view(); }
    operator std::string_view() const { return View(); }
    bool empty() const { return !m_text; }
    // Kept once, equal texts are the same text.
    bool operator==(const KeptText& other) const { return m_text == other.m_text; }
    bool operator==(std::string_view other) const { return View() == other; }
    bool operator==(const std::string& other) const { return View() == other; }
    bool operator==(const char* other) const { return View() == other; }

protected:
    // For texts that seldom repeat, kept without first looking among those that this thread has met.
    struct Seldom {};
    KeptText(std::string_view text, Seldom);

private:
    void Keep(std::string_view text);

    const std::string* m_text = nullptr; // null for the empty text
};

// Where a template says something, as "file:line": the same for an element and its attributes, and seldom again.
class TemplatePlace : public KeptText {
public:
    TemplatePlace() = default;
    TemplatePlace(std::string_view text) : KeptText(text, Seldom{}) {}
    TemplatePlace(const std::string& text) : TemplatePlace(std::string_view(text)) {}
    TemplatePlace(const char* text) : TemplatePlace(std::string_view(text)) {}
};

// What a template says for one field: an attribute's text, or an element with attributes and items. A template's
// catalogue holds tens of thousands of them, so the texts that recur are kept once.
struct FieldValue {
    KeptText name;
    std::string text;
    std::vector<FieldValue> members;
    TemplatePlace place;
    bool isElement = false;
};

// From each object and component of a tree that is being copied to its copy.
using Copies = std::unordered_map<const Tracked*, Tracked*>;

// A handler of some component, named in a template: `onTap="OnClose"`, or `onTap="OnPick:2"` with its argument. It is
// looked for in the object itself and then in those above it.
class NamedHandler {
public:
    explicit operator bool() const { return static_cast<bool>(m_target); }
    // `argument` is the event's value as text; one given in the template holds over it.
    void Invoke(std::string_view argument = {}) const;

    void Read(const FieldValue& value, SceneObject& owner);
    void Remap(const Copies& copies);

private:
    Ref<Component> m_target;
    std::string m_name;
    std::optional<std::string> m_argument;
};

// The text forms of plain values. Each throws std::invalid_argument for a text that is none.
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, unsigned& value);
void ParseField(std::string_view text, int64_t& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, double& value);
void ParseField(std::string_view text, std::string& value);
// "x,y,z". One number stands for all; a `Vector3` given two has z = 0.
void ParseField(std::string_view text, Vector2& value);
void ParseField(std::string_view text, Vector3& value);
void ParseField(std::string_view text, Vector4& value);
void ParseField(std::string_view text, Vector2Int& value);
void ParseField(std::string_view text, Rect& value);
void ParseField(std::string_view text, Color& value);
// Any other type joins in with `static T FromField(std::string_view)`.
template <class T>
    requires requires(std::string_view text) { T::FromField(text); }
void ParseField(std::string_view text, T& value) {
    value = T::FromField(text);
}
template <class T>
    requires std::is_enum_v<T>
void ParseField(std::string_view text, T& value) {
    const auto parsed = ParseEnum<T>(text, true);
    if (!parsed)
        throw std::invalid_argument("no such choice");
    value = *parsed;
}

// The trimmed pieces between separators; none for a blank text.
std::vector<std::string_view> SplitField(std::string_view text, char separator);

// The fields and handlers that a component, or a struct inside one, lists in its `Describe`. A field may be a plain
// value, an enum, a `Ref`, a `NamedHandler`, a struct with a `Describe`, or a vector or optional of these.
class Fields {
public:
    // `name` must be a literal.
    template <class T>
    void Add(std::string_view name, T& member);
    // An attribute that sets other fields, such as a preset. It is applied where it stands among the attributes.
    void Shorthand(std::string_view name, std::function<void(std::string_view)> apply);
    // A method that templates and messages can call by name. It takes nothing or one plain value.
    template <class Owner, class Class, class Result, class... Parameter>
    void Handler(std::string_view name, Owner* owner, Result (Class::*method)(Parameter...)) {
        if (name != m_wantedHandler)
            return;
        m_handler = [owner, method]([[maybe_unused]] std::string_view text) {
            (owner->*method)(Parsed<std::remove_cvref_t<Parameter>>(text)...);
        };
    }

    // Sets the fields that `element` names, looking for references from `owner`. Throws `TemplateError`.
    void Read(const FieldValue& element, SceneObject& owner) const;
    // Takes the values of the same list made for another object.
    void CopyFrom(const Fields& source, const Copies& copies) const;
    // Empty when the component has none of that name.
    static std::function<void(std::string_view)> FindHandler(Component& component, std::string_view name);

private:
    struct Field {
        std::string_view name;
        void* member;
        void (*read)(void* member, const FieldValue& value, SceneObject& owner);
        void (*copy)(void* member, void* source, const Copies& copies);
    };

    template <class T>
    static T Parsed(std::string_view text) {
        T value{};
        if constexpr (std::is_same_v<T, std::string_view>) {
            value = text;
        } else {
            ParseField(text, value);
        }
        return value;
    }
    void ReadOne(const FieldValue& value, SceneObject& owner) const;

    // A list kept in place up to `N` items, as nearly every component's is, and on the heap past them: a template's
    // copy lists each of its components' fields twice, and lists on the heap made half of that work.
    template <class T, size_t N>
    class ShortList {
    public:
        void PushBack(T item) {
            if (m_count < N)
                m_inPlace[m_count] = std::move(item);
            else
                m_more.push_back(std::move(item));
            ++m_count;
        }
        size_t Size() const { return m_count; }
        const T& operator[](size_t i) const { return i < N ? m_inPlace[i] : m_more[i - N]; }

    private:
        std::array<T, N> m_inPlace{};
        size_t m_count = 0;
        std::vector<T> m_more;
    };

    ShortList<Field, 24> m_fields;
    ShortList<std::pair<std::string_view, std::function<void(std::string_view)>>, 4> m_shorthands;
    std::string_view m_wantedHandler;
    std::function<void(std::string_view)> m_handler;
};

namespace detail {

// "@address" is a template; anything else is a path whose first name is the nearest such object, below `owner` or
// else below its ancestors. Empty for an empty text; throws when there is none.
Ref<SceneObject> ResolveReference(std::string_view text, SceneObject& owner);
// The items of a list: its elements, or its text split at ";" (or at "," where an item holds no commas itself).
std::vector<FieldValue> ItemsOf(const FieldValue& list, bool itemsHoldCommas);

template <class T>
void Remap(Ref<T>& ref, const Copies& copies) {
    const auto copy = copies.find(ref.Memory());
    if (copy != copies.end())
        ref = Ref<Tracked>(copy->second).As<T>();
}

template <class T>
struct Codec {
    static constexpr bool kHoldsCommas = std::is_class_v<T> && !std::is_same_v<T, std::string>;
    static constexpr bool kIsStruct = requires(T value, Fields fields) { value.Describe(fields); };

    static void Read(T& member, const FieldValue& value, SceneObject& owner) {
        if constexpr (kIsStruct) {
            FieldsOf(member).Read(value, owner);
        } else {
            ParseField(value.text, member);
        }
    }
    static void Copy(T& member, T& source, const Copies& copies) {
        if constexpr (kIsStruct) {
            FieldsOf(member).CopyFrom(FieldsOf(source), copies);
        } else {
            member = source;
        }
    }
    static Fields FieldsOf(T& value) {
        Fields fields;
        value.Describe(fields);
        return fields;
    }
};

template <class T>
struct Codec<Ref<T>> {
    static constexpr bool kHoldsCommas = false;

    static void Read(Ref<T>& member, const FieldValue& value, SceneObject& owner) {
        const Ref<SceneObject> object = ResolveReference(value.text, owner);
        if constexpr (std::is_same_v<T, SceneObject>) {
            member = object;
        } else {
            member = object ? object->GetComponent<T>() : nullptr;
            if (object && !member)
                throw std::invalid_argument("that object has no " + ReadableName(typeid(T)));
        }
    }
    static void Copy(Ref<T>& member, Ref<T>& source, const Copies& copies) { Remap(member = source, copies); }
};

template <>
struct Codec<NamedHandler> {
    static constexpr bool kHoldsCommas = false;

    static void Read(NamedHandler& member, const FieldValue& value, SceneObject& owner) { member.Read(value, owner); }
    static void Copy(NamedHandler& member, NamedHandler& source, const Copies& copies) {
        (member = source).Remap(copies);
    }
};

// Read and copied as a value of its own, counted as a change where it is one.
template <class T>
struct Codec<Drawn<T>> {
    static constexpr bool kHoldsCommas = Codec<T>::kHoldsCommas;

    static void Read(Drawn<T>& member, const FieldValue& value, SceneObject& owner) {
        T read = member.Get();
        Codec<T>::Read(read, value, owner);
        member = std::move(read);
    }
    static void Copy(Drawn<T>& member, Drawn<T>& source, const Copies&) { member = source; }
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr bool kHoldsCommas = Codec<T>::kHoldsCommas;

    static void Read(std::optional<T>& member, const FieldValue& value, SceneObject& owner) {
        member.reset();
        if (value.isElement || !value.text.empty())
            Codec<T>::Read(member.emplace(), value, owner);
    }
    static void Copy(std::optional<T>& member, std::optional<T>& source, const Copies& copies) {
        member.reset();
        if (source)
            Codec<T>::Copy(member.emplace(), *source, copies);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr bool kHoldsCommas = true;

    static void Read(std::vector<T>& member, const FieldValue& value, SceneObject& owner) {
        member.clear();
        for (const FieldValue& item : ItemsOf(value, Codec<T>::kHoldsCommas)) {
            Codec<T>::Read(member.emplace_back(), item, owner);
        }
    }
    static void Copy(std::vector<T>& member, std::vector<T>& source, const Copies& copies) {
        member.clear();
        for (T& item : source)
            Codec<T>::Copy(member.emplace_back(), item, copies);
    }
};

template <class T>
void ReadErased(void* member, const FieldValue& value, SceneObject& owner) {
    Codec<T>::Read(*static_cast<T*>(member), value, owner);
}
template <class T>
void CopyErased(void* member, void* source, const Copies& copies) {
    Codec<T>::Copy(*static_cast<T*>(member), *static_cast<T*>(source), copies);
}

} // namespace detail

template <class T>
void Fields::Add(std::string_view name, T& member) {
    m_fields.PushBack({name, &member, &detail::ReadErased<T>, &detail::CopyErased<T>});
}

} // namespace engine
