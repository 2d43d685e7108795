#pragma once

#include <string>
#include <string_view>

#include "engine/core/shared.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

// Numbered as the "_StencilComp" and "_StencilOp" properties are.
enum class StencilTest { Equal = 3, NotEqual = 6, Always = 8 };
enum class StencilAction { Keep = 0, Replace = 2 };

struct Stencil {
    int reference = 0; // 0 to 31
    StencilTest test = StencilTest::Always;
    StencilAction action = StencilAction::Keep;
    bool alphaClip = false; // leaves out the pixels where the picture is transparent

    bool operator==(const Stencil&) const = default;
};

// How a renderer's pictures are coloured and masked. Renderers share materials, so change a `Copy` unless all users
// should follow. Colour settings travel with the vertices and cost nothing; only a change of `stencil` or `circle`
// starts a new draw call.
class Material {
public:
    static constexpr int kDefaultQueue = 3000;

    std::string name;
    Color color{1, 1, 1, 1}; // multiplies the renderer's colour
    float hue = 0;           // degrees
    float saturation = 1;    // 0 is grey
    float value = 1;         // brightness: 0 or less is black, 10 is white
    float flash = 0;         // 1 is a white silhouette
    bool additive = false;
    // Reads the renderer's colour as a shift instead of a tint: red falls from 1 as the hue turns, and green and
    // blue are half the saturation and half the brightness, so (1, 0.5, 0.5) changes nothing.
    bool colorVary = false;
    Stencil stencil;
    Vector3 circle{0, 0, 0};         // world x, y and radius; with a radius, nothing is drawn outside
    int renderQueue = kDefaultQueue; // orders renderers of equal layer and order

    // The shared material for a description: one of "default", "additive", "grey", "color_vary", "stencil_write"
    // (marks its picture's shape and shows nothing), "stencil_inside" and "stencil_outside", followed by any
    // settings, as in "additive; hue=40; saturation=0.8". Throws if it cannot be read.
    static Shared<Material> Get(std::string_view description);
    static const Shared<Material>& Default();
    Shared<Material> Copy() const;
    // Whether the two draw alike, whatever their names: every field but `name`. Drawing compares a material with a
    // copy of it to find whether it has changed in place, so a field added here must be added there too.
    bool LooksLike(const Material& other) const;

    // Numbers by name: "_Hue", "_Saturation", "_Value", "_Flash", "_StencilRef", "_StencilComp", "_StencilOp" and
    // "_UseUIAlphaClip". Other names are ignored and read as 0.
    static bool HasProperty(std::string_view property);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float number);
    // Colours by name: "_Color", and "_GrayColor", the tint of the grey material; both are `color`. Other names are
    // ignored and read as clear.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color tint);
};

void ParseField(std::string_view text, Shared<Material>& material);

} // namespace engine
