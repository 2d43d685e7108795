#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

// A rectangle of a texture, with what is needed to place it in the world.
class Picture {
public:
    // The pixels at each side that keep their size when the picture is sliced.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    std::string name; // without its folder
    std::string path; // "folder/name"; empty for pictures made at run time
    std::shared_ptr<Texture> texture;
    PixelRect area;
    Vector2 pivot{0.5f, 0.5f}; // as a fraction of the size, from the lower left
    Border border;
    float pixelsPerUnit = 100;

    // The picture of content/art at "folder/name", or the only one called "name"; null if there is none.
    static Shared<Picture> Find(std::string_view path);
    // The same, but throws when there is none.
    static Shared<Picture> Get(std::string_view path);
    // The paths of all pictures whose path starts with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix = {});
    // Reads the pictures at these paths ahead, for a showing that is coming; a path with no picture is passed over.
    static void ReadAhead(std::span<const std::string_view> paths);
    // One world unit of plain white, also found as "white".
    static const Shared<Picture>& White();

    static Shared<Picture> FromTexture(std::shared_ptr<Texture> texture);
    // From the bytes of a PNG or JPEG file; null if they are not one.
    static Shared<Picture> Decode(std::string_view bytes);
    // A part of this picture, given in its pixels from the lower left.
    Shared<Picture> Cut(Rect part, Vector2 partPivot = {0.5f, 0.5f}, float partPixelsPerUnit = 100) const;

    Vector2 PixelSize() const { return {static_cast<float>(area.width), static_cast<float>(area.height)}; }
    Vector2 Size() const { return PixelSize() / pixelsPerUnit; }
    // In world units, around the pivot.
    Rect LocalRect() const { return RectAt(Size()); }
    Rect RectAt(Vector2 size) const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    // The texture position of a point given as a fraction of the picture, from its lower left.
    Vector2 Texel(Vector2 fraction) const {
        return {static_cast<float>(area.x) + fraction.x * static_cast<float>(area.width),
                static_cast<float>(area.y) + (1 - fraction.y) * static_cast<float>(area.height)};
    }
};

// For templates; an empty text is no picture.
void ParseField(std::string_view text, Shared<Picture>& picture);

} // namespace engine
