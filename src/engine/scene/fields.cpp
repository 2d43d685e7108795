/*
 * Turns the text of template attributes into typed values, copies fields from one component to
 * another, and finds handlers and objects by name. The parsers throw `std::invalid_argument` for
 * text they cannot use, and `Fields::Read` adds the place, element and field to the message.
 * Handlers and object paths are looked up from the owner towards the root, so that a nearer match
 * wins over one higher up.
 */
#include "engine/scene/fields.h"

#include "engine/core/shared_text.h"
#include "engine/scene/templates.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {

// Templates are read on several threads, each of which looks first among the texts that it has met before, which for
// the names of fields is nearly always where it finds them.
KeptText::KeptText(std::string_view text) {
    if (text.empty())
        return;
    thread_local std::unordered_map<std::string_view, const std::string*> met;
    if (const auto seen = met.find(text); seen != met.end()) {
        m_text = seen->second;
        return;
    }
    Keep(text);
    // The key views the shared text, not the argument, whose characters may be gone by the next
    // lookup.
    met.emplace(*m_text, m_text);
}

KeptText::KeptText(std::string_view text, Seldom) {
    if (!text.empty())
        Keep(text);
}

// The texts stay until the process ends, as the values that name them may.
void KeptText::Keep(std::string_view text) {
    m_text = &SharedText(text);
}

namespace {

std::string_view WithoutBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
void ParseNumber(std::string_view text, Number& value) {
    text = WithoutBlanks(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so `12px` is refused, as is `1.5` for an int. A number out
    // of the type's range sets `error` and is refused too.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a number");
}

// One number fills the whole vector, and numbers left out beyond `fewest` stay 0. For a `Vector3`,
// `2` gives (2, 2, 2) and `1,2` gives (1, 2, 0), while four numbers throw. Empty text yields no
// numbers and throws as well.
template <class Vector>
void ParseVector(std::string_view text, Vector& value, size_t fewest) {
    const auto numbers = SplitField(text, ',');
    const size_t length = Vector::length();
    if (numbers.size() != 1 && (numbers.size() < fewest || numbers.size() > length)) {
        throw std::invalid_argument(fmt::format("wants {} numbers", length));
    }
    value = Vector(0);
    for (size_t i = 0; i < numbers.size(); ++i)
        ParseNumber(numbers[i], value[i]);
    if (numbers.size() == 1)
        value = Vector(value.x);
}

} // namespace

void ParseField(std::string_view text, bool& value) {
    value = text == "true" || text == "True";
    if (!value && text != "false" && text != "False")
        throw std::invalid_argument("neither true nor false");
}

void ParseField(std::string_view text, int& value) {
    ParseNumber(text, value);
}
void ParseField(std::string_view text, unsigned& value) {
    ParseNumber(text, value);
}
void ParseField(std::string_view text, int64_t& value) {
    ParseNumber(text, value);
}
void ParseField(std::string_view text, float& value) {
    ParseNumber(text, value);
}
void ParseField(std::string_view text, double& value) {
    ParseNumber(text, value);
}
void ParseField(std::string_view text, std::string& value) {
    value = text;
}
void ParseField(std::string_view text, Vector2& value) {
    ParseVector(text, value, 2);
}
void ParseField(std::string_view text, Vector3& value) {
    ParseVector(text, value, 2);
}
void ParseField(std::string_view text, Vector4& value) {
    ParseVector(text, value, 4);
}
void ParseField(std::string_view text, Vector2Int& value) {
    ParseVector(text, value, 2);
}

void ParseField(std::string_view text, Rect& value) {
    Vector4 numbers;
    ParseField(text, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ParseField(std::string_view text, Color& value) {
    if (text.find(',') != std::string_view::npos) {
        Vector4 channels;
        ParseVector(text, channels, 3);
        // `ParseVector` leaves a missing fourth number at 0, so the pieces are counted again to
        // tell it from a written 0: `1,0.5,0` gets alpha 1, `1,0.5,0,0` gets alpha 0.
        value = {channels.r, channels.g, channels.b, SplitField(text, ',').size() == 4 ? channels.a : 1};
        return;
    }
    const auto color = Color::Parse(text);
    if (!color)
        throw std::invalid_argument("not a colour");
    value = *color;
}

// Two separators in a row enclose an empty piece, but one at the end adds none: `a,,b` gives three
// pieces, `a,b,` gives two.
std::vector<std::string_view> SplitField(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (text = WithoutBlanks(text); !text.empty();) {
        const size_t end = std::min(text.find(separator), text.size());
        pieces.push_back(WithoutBlanks(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

void NamedHandler::Invoke(std::string_view argument) const {
    // Looked up anew at each call, which runs `Describe` on the target. An argument written in the
    // template wins over the caller's.
    const auto handler = m_target ? Fields::FindHandler(*m_target, m_name) : nullptr;
    if (handler)
        RunContained(std::string(m_name), [&] { handler(m_argument ? *m_argument : argument); });
}

void NamedHandler::Read(const FieldValue& value, SceneObject& owner) {
    *this = {};
    if (value.text.empty())
        return;
    const size_t colon = value.text.find(':');
    // Only the first colon divides: `Open:a:b` names `Open` with the argument `a:b`. Without a
    // colon, npos takes the whole text as the name.
    m_name = value.text.substr(0, colon);
    if (colon != std::string::npos)
        m_argument = value.text.substr(colon + 1);
    for (SceneObject* object = &owner; object; object = object->ParentPointer()) {
        for (Component* component : object->ComponentPointers()) {
            if (!Fields::FindHandler(*component, m_name))
                continue;
            m_target = component;
            return;
        }
    }
    throw std::invalid_argument("no component here or above has that handler");
}

void NamedHandler::Remap(const Copies& copies) {
    detail::Remap(m_target, copies);
}

void Fields::Shorthand(std::string_view name, std::function<void(std::string_view)> apply) {
    m_shorthands.PushBack({name, std::move(apply)});
}

void Fields::Read(const FieldValue& element, SceneObject& owner) const {
    for (const FieldValue& value : element.members) {
        try {
            ReadOne(value, owner);
        } catch (const TemplateError&) {
            // Passed on unchanged, so that its message is not wrapped a second time.
            throw;
        } catch (const std::exception& error) {
            throw TemplateError(fmt::format("{}: {} {}=\"{}\": {}", value.place.View(), element.name, value.name,
                                            value.text, error.what()));
        }
    }
}

// Shorthands are searched first, so one hides a field of the same name. A name found in neither
// list throws, so that a misspelt attribute is reported and not ignored.
void Fields::ReadOne(const FieldValue& value, SceneObject& owner) const {
    for (size_t i = 0; i < m_shorthands.Size(); ++i) {
        if (const auto& [name, apply] = m_shorthands[i]; name == value.name)
            return apply(value.text);
    }
    for (size_t i = 0; i < m_fields.Size(); ++i) {
        if (const Field& field = m_fields[i]; field.name == value.name)
            return field.read(field.member, value, owner);
    }
    throw std::invalid_argument("no such field");
}

// Pairs fields by position, without comparing names, so `Describe` must list them in the same
// order for source and copy. Surplus fields at the end of the source are left out.
void Fields::CopyFrom(const Fields& source, const Copies& copies) const {
    if (source.m_fields.Size() < m_fields.Size())
        throw std::out_of_range("the source lists fewer fields");
    for (size_t i = 0; i < m_fields.Size(); ++i) {
        m_fields[i].copy(m_fields[i].member, source.m_fields[i].member, copies);
    }
}

std::function<void(std::string_view)> Fields::FindHandler(Component& component, std::string_view name) {
    Fields fields;
    fields.m_wantedHandler = name;
    component.Describe(fields);
    return std::move(fields.m_handler);
}

namespace detail {

Ref<SceneObject> ResolveReference(std::string_view text, SceneObject& owner) {
    if (text.empty())
        return nullptr;
    if (text.starts_with('@')) {
        if (!Templates::Exists(text.substr(1)))
            throw std::invalid_argument("no such template");
        return Templates::Load(text.substr(1));
    }
    const std::string_view first = text.substr(0, text.find('/'));
    // `Door/Handle` splits into `Door` and `Handle`. Without a slash the rest is empty, and the
    // minimum keeps `substr` from throwing for a start past the end.
    const std::string_view rest = text.substr(std::min(first.size() + 1, text.size()));
    if (Ref<SceneObject> found = owner.Find(text))
        return found;
    // At each level a descendant named `first` is tried, then the scope itself. Where the rest of
    // the path is not found below a start, the search goes on.
    for (SceneObject* scope = &owner; scope; scope = scope->ParentPointer()) {
        for (const Ref<SceneObject>& start : {scope->FindDescendant(first), Ref(scope)}) {
            if (!start || start->Name() != first)
                continue;
            if (Ref<SceneObject> found = start->Find(rest))
                return found;
        }
    }
    throw std::invalid_argument(fmt::format("no object \"{}\"", text));
}

std::vector<FieldValue> ItemsOf(const FieldValue& list, bool itemsHoldCommas) {
    if (!list.members.empty())
        return list.members;
    // `1,2;3,4` gives the items `1,2` and `3,4`. Plain `1,2` gives two items, or a single one when
    // `itemsHoldCommas` is set.
    const char separator = itemsHoldCommas || list.text.find(';') != std::string::npos ? ';' : ',';
    std::vector<FieldValue> items;
    for (const std::string_view piece : SplitField(list.text, separator)) {
        items.push_back({.name = list.name, .text = std::string(piece), .place = list.place});
    }
    return items;
}

} // namespace detail
} // namespace engine
