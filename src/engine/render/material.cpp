/*
 * Makes materials from short descriptions and reaches their numbers by name. `Get` parses a
 * description once and then hands out the same object, so a change made in place shows for
 * everyone who asked with that text. One table, `kProperties`, serves both the settings in
 * descriptions and the float properties.
 */
#include "engine/render/material.h"

#include <charconv>
#include <map>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// A number of a material, under its property name and its name in descriptions.
struct Property {
    std::string_view property;
    std::string_view setting;
    // Plain function pointers, which lambdas without captures convert to, so that the table can be
    // a constant.
    float (*get)(const Material&);
    void (*set)(Material&, float);
};

// The member is a template argument because a captured one would keep the lambdas from becoming
// function pointers.
template <float Material::* Member>
constexpr Property Number(std::string_view property, std::string_view setting) {
    return {property, setting, [](const Material& m) { return m.*Member; },
            [](Material& m, float v) { m.*Member = v; }};
}

// Goes through int, which cuts fractions off: 6.9 sets `NotEqual`, which is 6, and 0.5 leaves a
// bool false.
template <typename T, T Stencil::* Member>
constexpr Property StencilCode(std::string_view property, std::string_view setting) {
    return {property, setting,
            [](const Material& m) { return static_cast<float>(static_cast<int>(m.stencil.*Member)); },
            [](Material& m, float v) { m.stencil.*Member = static_cast<T>(static_cast<int>(v)); }};
}

// An entry here is enough to make a number known to descriptions, `HasProperty`, `GetFloat` and
// `SetFloat` alike.
constexpr Property kProperties[] = {
    Number<&Material::hue>("_Hue", "hue"),
    Number<&Material::saturation>("_Saturation", "saturation"),
    Number<&Material::value>("_Value", "value"),
    Number<&Material::flash>("_Flash", "flash"),
    StencilCode<int, &Stencil::reference>("_StencilRef", "stencilRef"),
    StencilCode<StencilTest, &Stencil::test>("_StencilComp", "stencilComp"),
    StencilCode<StencilAction, &Stencil::action>("_StencilOp", "stencilOp"),
    StencilCode<bool, &Stencil::alphaClip>("_UseUIAlphaClip", "alphaClip"),
};

// `key` chooses which of the two names is searched; the result points into the table and stays
// valid.
const Property* FindProperty(std::string_view name, std::string_view Property::* key = &Property::property) {
    const auto* found = std::ranges::find(kProperties, name, key);
    return found == std::end(kProperties) ? nullptr : found;
}

// Takes the text before the next separator off the front, without its spaces.
std::string_view Take(std::string_view& text, char separator) {
    std::string_view part = text.substr(0, text.find(separator));
    // Without a separator the part is the whole text, and one more would run past its end.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    // For nothing but spaces the search gives `npos`; `min` then leaves an empty part, and below
    // `npos` + 1 wraps to 0.
    part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
    return part.substr(0, part.find_last_not_of(' ') + 1);
}

Material BuiltIn(std::string_view name) {
    Material material;
    // The name holds the preset alone: "additive; hue=40" is named "additive".
    material.name = name;
    if (name == "additive") {
        material.additive = true;
    } else if (name == "grey") {
        material.saturation = 0;
    } else if (name == "color_vary") {
        material.colorVary = true;
    } else if (name == "stencil_write") {
        material.color.a = 0;
        // Writes the same 1 that "stencil_inside" and "stencil_outside" compare with; those keep
        // the default `Keep`, so they test the mark without changing it.
        material.stencil = {1, StencilTest::Always, StencilAction::Replace, true};
    } else if (name == "stencil_inside") {
        material.stencil = {1, StencilTest::Equal};
    } else if (name == "stencil_outside") {
        material.stencil = {1, StencilTest::NotEqual};
    } else if (name != "default") {
        throw std::invalid_argument(fmt::format("unknown material \"{}\"", name));
    }
    return material;
}

Material Parse(std::string_view description) {
    Material material = BuiltIn(Take(description, ';'));
    // "additive;" ends here with nothing left, but a space after that semicolon counts as a
    // setting without a name and throws.
    while (!description.empty()) {
        std::string_view setting = Take(description, ';');
        const std::string_view name = Take(setting, '=');
        const std::string_view text = Take(setting, '=');
        const Property* property = FindProperty(name, &Property::setting);
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must fill the whole text: "hue=40" passes, while "hue=40deg" stops early and
        // "hue=" has no number, so both throw.
        if (!property || error != std::errc{} || end != text.data() + text.size()) {
            throw std::invalid_argument(fmt::format("bad material setting \"{}\"", name));
        }
        property->set(material, number);
    }
    return material;
}

} // namespace

Shared<Material> Material::Get(std::string_view description) {
    // Keyed by the exact text, so "additive;hue=40" and "additive; hue=40" are two separate
    // materials.
    static std::map<std::string, Shared<Material>, std::less<>> known;
    auto found = known.find(description);
    if (found == known.end()) {
        // `Parse` throws before anything is stored, so a bad description leaves no entry behind.
        found = known.emplace(description, Parse(description).Copy()).first;
    }
    return found->second;
}

const Shared<Material>& Material::Default() {
    static const Shared<Material> material = Get("default");
    return material;
}

// The new object is not among those `Get` knows, so changing it affects only its own holders.
Shared<Material> Material::Copy() const {
    return MakeShared<Material>(*this);
}

bool Material::LooksLike(const Material& other) const {
    // The fields below name, which this must compare; it says so when one is added.
    static_assert(sizeof(Material) == sizeof(std::string) + 72, "Material::LooksLike must compare every field");
    return color == other.color && hue == other.hue && saturation == other.saturation && value == other.value &&
           flash == other.flash && additive == other.additive && colorVary == other.colorVary &&
           stencil == other.stencil && circle == other.circle && renderQueue == other.renderQueue;
}

bool Material::HasProperty(std::string_view property) {
    return FindProperty(property) != nullptr;
}

float Material::GetFloat(std::string_view property) const {
    const Property* found = FindProperty(property);
    return found ? found->get(*this) : 0;
}

void Material::SetFloat(std::string_view property, float number) {
    if (const Property* found = FindProperty(property)) {
        found->set(*this, number);
    }
}

namespace {

bool IsColorProperty(std::string_view property) {
    return property == "_Color" || property == "_GrayColor";
}

} // namespace

Color Material::GetColor(std::string_view property) const {
    return IsColorProperty(property) ? color : Color::Clear();
}

void Material::SetColor(std::string_view property, Color tint) {
    if (IsColorProperty(property))
        color = tint;
}

void ParseField(std::string_view text, Shared<Material>& material) {
    // Fields with the same text share one material. If `Get` throws, `material` keeps what it had.
    material = Material::Get(text);
}

} // namespace engine
