#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr int kMostTilesAcross = 256;
constexpr std::array<std::int16_t, 4> kUnchangedMix{1024, 0, 0, 0};

// Written so that a NaN gives 0.
std::uint8_t ToByte(float fraction) {
    return fraction >= 1 ? 255 : fraction > 0 ? static_cast<std::uint8_t>(fraction * 255 + 0.5f) : 0;
}

std::int16_t ToWeight(float weight) {
    return static_cast<std::int16_t>(std::fmin(std::fmax(weight, -31.0f), 31.0f) * 1024);
}

// Hue turns the colour around the grey axis, saturation pulls it towards that axis, and brightness scales it. A
// brightness well above 1 also adds white, or pure and dark colours would never get there.
std::array<std::int16_t, 4> ColorMix(float hue, float saturation, float value, float flash) {
    if (hue == 0 && saturation == 1 && value == 1 && flash == 0) {
        return kUnchangedMix;
    }
    const float radians = hue * (std::numbers::pi_v<float> / 180);
    const float along = saturation * std::cos(radians);
    const float across = saturation * std::sin(radians) * std::numbers::inv_sqrt3_v<float>;
    const float scale = std::max(value, 0.0f) * (1 - flash);
    const float white = flash + std::max(value - 2, 0.0f) / 8;
    return {ToWeight(scale * along), ToWeight(scale * across), ToWeight(scale * (1 - along)), ToWeight(white)};
}

// A shrunk picture is drawn from the size of it whose texels come nearest to a screen pixel across, but each size is
// kept a little longer, until the picture has shrunk nearly to the next, so that it stays crisp: size k is taken while
// a screen pixel spans at most 1.9 * 2^k of the largest size's texels, along the direction in which it spans the
// most. The list picks the size of each shape so, which spares the graphics card working it out pixel by pixel.
constexpr float kMostTexelsAPixel = 1.9f;
const std::array<float, Texture::kBakedLevels - 1> kMostTexelsSquared = [] {
    std::array<float, Texture::kBakedLevels - 1> most{};
    for (std::size_t level = 0; level < most.size(); ++level) {
        const float texels = kMostTexelsAPixel * static_cast<float>(1 << level);
        most[level] = texels * texels;
    }
    return most;
}();

// The size to draw a triangle from, given its corners on the screen and the texels that they show; none for a
// triangle that covers no pixels.
std::optional<std::uint8_t> LevelOf(Vector2 e1, Vector2 e2, Vector2 t1, Vector2 t2) {
    // The texels that a screen pixel spans, across and up, are these divided by the determinant.
    const float determinant = e1.x * e2.y - e2.x * e1.y;
    if (!(determinant != 0) || !std::isfinite(determinant)) {
        return std::nullopt;
    }
    const Vector2 across = t1 * e2.y - t2 * e1.y;
    const Vector2 up = t2 * e1.x - t1 * e2.x;
    const float spanned = std::max(glm::dot(across, across), glm::dot(up, up));
    const float scale = determinant * determinant;
    std::uint8_t level = 0;
    while (level < kMostTexelsSquared.size() && spanned > kMostTexelsSquared[level] * scale) {
        ++level;
    }
    return level;
}

// The same for corners in a shape's space, taken to the screen by `toScreen`.
std::optional<std::uint8_t> LevelOf(const Affine& toScreen, const ShapeVertex& a, const ShapeVertex& b,
                                    const ShapeVertex& c) {
    return LevelOf(toScreen.Direction(b.position - a.position), toScreen.Direction(c.position - a.position),
                   b.texel - a.texel, c.texel - a.texel);
}

// A stretch of one axis of a sliced or tiled picture: where it goes and what it shows, as fractions of the picture.
struct Strip {
    float from, to;
    float sourceFrom, sourceTo;
    bool isCenter;
};

void CutAxis(std::vector<Strip>& strips, float start, float length, float pixels, float lowBorder, float highBorder,
             float unitsPerPixel, bool tiled) {
    strips.clear();
    const float borders = (lowBorder + highBorder) * unitsPerPixel;
    const float borderScale =
        borders > std::abs(length) ? length / (lowBorder + highBorder) : std::copysign(unitsPerPixel, length);
    const float low = start + lowBorder * borderScale;
    const float high = start + length - highBorder * borderScale;
    const float sourceLow = lowBorder / pixels;
    const float sourceHigh = 1 - highBorder / pixels;

    if (lowBorder > 0) {
        strips.push_back({start, low, 0, sourceLow, false});
    }
    const float tile = std::max((pixels - lowBorder - highBorder) * unitsPerPixel, (high - low) / kMostTilesAcross);
    if (tiled && tile > 0 && high > low) {
        for (int i = 0; i <= kMostTilesAcross && low + static_cast<float>(i) * tile < high; ++i) {
            const float from = low + static_cast<float>(i) * tile;
            const float to = std::min(low + static_cast<float>(i + 1) * tile, high);
            strips.push_back({from, to, sourceLow, std::lerp(sourceLow, sourceHigh, (to - from) / tile), true});
        }
    } else {
        strips.push_back({low, high, sourceLow, sourceHigh, true});
    }
    if (highBorder > 0) {
        strips.push_back({high, start + length, sourceHigh, 1, false});
    }
}

} // namespace

// A paint and a texture, worked out once for all the vertices of a shape.
struct DrawList::Brush {
    Vertex model;
    Color color;
    bool additive;
    float u, v, texelWidth, texelHeight;

    std::array<std::uint8_t, 4> Pack(float r, float g, float b, float a) const {
        const float alpha = std::min(a * color.a, 1.0f);
        return {ToByte(r * color.r * alpha), ToByte(g * color.g * alpha), ToByte(b * color.b * alpha),
                ToByte(additive ? 0 : alpha)};
    }

    void Fill(Vertex& out, const Affine& m, float x, float y, float texelX, float texelY) const {
        out = model;
        out.x = m.xx * x + m.yx * y + m.x;
        out.y = m.xy * x + m.yy * y + m.y;
        out.u = u + texelX * texelWidth;
        out.v = v + texelY * texelHeight;
    }
};

namespace {

const Material& PaintMaterial(const Paint& paint) {
    static const Material plain;
    return paint.material ? *paint.material : plain;
}

// A renderer's colour under a material that tints it, rather than reading it as a shift.
Color Tinted(const Color& own, const Material& material, float alpha) {
    const Color& tint = material.color;
    return {own.r * tint.r, own.g * tint.g, own.b * tint.b, alpha};
}

} // namespace

// Whether a shape in this paint changes any pixel or the stencil.
bool DrawList::Shows(const Paint& paint) const {
    const Material& material = PaintMaterial(paint);
    const float alpha = paint.color.a * material.color.a * m_alphas.back();
    return alpha > 0 || material.stencil.action != StencilAction::Keep || m_state.maskStep != MaskStep::None;
}

std::optional<DrawList::Brush> DrawList::Prepare(Texture& texture, const Paint& paint, bool levelsByCard) {
    if (!Shows(paint)) {
        return std::nullopt;
    }
    return Prepare(Atlas::Instance().Place(texture), paint, levelsByCard);
}

DrawList::Brush DrawList::Prepare(const TexturePlace& place, const Paint& paint, bool levelsByCard) {
    m_keptModel.holds = false;
    const Material& material = PaintMaterial(paint);
    const float alpha = paint.color.a * material.color.a * m_alphas.back();
    Brush brush;
    const Color& own = paint.color;
    const Color& tint = material.color;
    if (material.colorVary) {
        brush.color = {tint.r, tint.g, tint.b, alpha};
        brush.model.mix = ColorMix(material.hue + (1 - own.r) * 360, material.saturation * own.g * 2,
                                   material.value * own.b * 2, material.flash);
    } else {
        brush.color = Tinted(own, material, alpha);
        brush.model.mix = ColorMix(material.hue, material.saturation, material.value, material.flash);
    }
    brush.additive = material.additive;
    brush.model.color = brush.Pack(1, 1, 1, 1);
    brush.model.edge = ToByte(paint.edge);
    brush.model.softness = ToByte(paint.softness);

    brush.model.page = static_cast<std::uint8_t>(place.page);
    brush.texelWidth = place.texelWidth;
    brush.texelHeight = place.texelHeight;
    brush.u = static_cast<float>(place.x + Texture::kMargin) * place.texelWidth;
    brush.v = static_cast<float>(place.y + Texture::kMargin) * place.texelHeight;

    m_state.sheet = place.sheet;
    m_state.stencil = material.stencil;
    m_state.circle = material.circle;
    const bool plainShape = brush.model.edge == 0 && brush.model.mix == kUnchangedMix && !levelsByCard;
    std::vector<Command>& commands = m_views.back().commands;
    if (commands.empty() || commands.back().state != m_state) {
        CutPlainTail();
        commands.push_back({m_state, static_cast<std::uint32_t>(m_indexCount)});
        m_plainFrom = m_indexCount;
    } else if (!plainShape && m_indexCount - m_plainFrom >= kLongPlainRun) {
        CutPlainTail();
        commands.push_back({m_state, static_cast<std::uint32_t>(m_indexCount)});
    }
    commands.back().hasDistanceFields |= brush.model.edge != 0;
    commands.back().hasColorMixes |= brush.model.mix != kUnchangedMix;
    commands.back().levelsByCard |= levelsByCard;
    m_shapeIsPlain = plainShape;
    return brush;
}

// A long run of plain shapes after some that need more of the shader is drawn by a call of its own, so that its many
// pixels do not pay for the few words or colour changes before it.
void DrawList::CutPlainTail() {
    std::vector<Command>& commands = m_views.back().commands;
    const std::size_t tail = m_indexCount - m_plainFrom;
    if (commands.empty() || tail < kLongPlainRun || m_plainFrom <= commands.back().firstIndex) {
        return;
    }
    Command& last = commands.back();
    last.indexCount -= static_cast<std::uint32_t>(tail);
    commands.push_back({last.state, static_cast<std::uint32_t>(m_plainFrom), static_cast<std::uint32_t>(tail)});
}

DrawList::Vertex* DrawList::NewVertices(std::size_t count) {
    m_vertexCount += count;
    if (m_vertexCount > m_vertices.size()) {
        m_vertices.resize(m_vertexCount + 4096);
    }
    return m_vertices.data() + m_vertexCount - count;
}

std::uint32_t* DrawList::NewIndices(std::size_t count) {
    m_recording = 0;
    m_indexCount += count;
    if (m_indexCount > m_indices.size()) {
        m_indices.resize(m_indexCount + 4096);
    }
    m_views.back().commands.back().indexCount += static_cast<std::uint32_t>(count);
    if (!m_shapeIsPlain) {
        m_plainFrom = m_indexCount;
    }
    return m_indices.data() + m_indexCount - count;
}

void DrawList::IndexQuad(std::uint32_t first) {
    std::uint32_t* out = NewIndices(6);
    out[0] = out[3] = first;
    out[1] = first + 1;
    out[2] = out[4] = first + 2;
    out[5] = first + 3;
}

void DrawList::AddQuad(const Brush& brush, const Affine& toWorld, Vector2 low, Vector2 high, Vector2 lowTexel,
                       Vector2 highTexel) {
    IndexQuad(static_cast<std::uint32_t>(m_vertexCount));
    Vertex* out = NewVertices(4);
    brush.Fill(out[0], toWorld, low.x, low.y, lowTexel.x, lowTexel.y);
    brush.Fill(out[1], toWorld, low.x, high.y, lowTexel.x, highTexel.y);
    brush.Fill(out[2], toWorld, high.x, high.y, highTexel.x, highTexel.y);
    brush.Fill(out[3], toWorld, high.x, low.y, highTexel.x, lowTexel.y);
    // Its sides go along its texture's, so one size fits all of it.
    const Affine toScreen = m_toScreen * toWorld;
    const Vector2 size = high - low;
    const Vector2 texels = highTexel - lowTexel;
    const std::uint8_t level =
        LevelOf(toScreen.Direction({size.x, 0}), toScreen.Direction({0, size.y}), {texels.x, 0}, {0, texels.y})
            .value_or(0);
    for (int corner = 0; corner < 4; ++corner) {
        out[corner].level = level;
    }
}

// Each triangle's size goes with its last corner, whose value the card takes for the whole triangle.
void DrawList::AddVertices(const Brush& brush, const Affine& toWorld, std::span<const ShapeVertex> vertices,
                           std::uint8_t level) {
    Vertex* out = NewVertices(vertices.size());
    for (const ShapeVertex& vertex : vertices) {
        brush.Fill(*out, toWorld, vertex.position.x, vertex.position.y, vertex.texel.x, vertex.texel.y);
        out->level = level;
        out++->color = brush.Pack(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a);
    }
}

void DrawList::AddPicture(const Picture& picture, const Affine& toWorld, Rect where, const Paint& paint) {
    if (const auto brush = Prepare(*picture.texture, paint)) {
        AddQuad(*brush, toWorld, {where.x, where.y}, {where.x + where.width, where.y + where.height},
                picture.Texel({0, 0}), picture.Texel({1, 1}));
    }
}

bool DrawList::AddKept(KeptPicture& kept, std::uint32_t key, const Paint& paint) {
    const Atlas& atlas = Atlas::Instance();
    if (!kept.m_made || kept.m_key != key || kept.m_generation != atlas.Generation() || kept.m_viewTurn != ViewTurn() ||
        atlas.TakesStock()) {
        return false;
    }
    // Every kept picture lies on the shared sheet, so its page is all that a model made for another one's lacks; and
    // under the same material that tints it, its colour, which changes neither the draw call nor the rest of the
    // vertex. So a run of one material takes the model through the many colours of a crowd.
    KeptModel& model = m_keptModel;
    const bool sameMaterial = model.holds && model.paint.material == paint.material && model.paint.edge == paint.edge &&
                              model.paint.softness == paint.softness;
    if (!sameMaterial || (!(model.paint.color == paint.color) && PaintMaterial(paint).colorVary)) {
        if (!Shows(paint)) {
            return true;
        }
        const Brush brush = Prepare(TexturePlace{kept.m_generation, Atlas::kSharedSheet, kept.m_page}, paint, false);
        model = {brush.model, paint, true};
        model.vertex.level = 0;
    } else if (!(model.paint.color == paint.color)) {
        if (!Shows(paint)) {
            return true;
        }
        const Material& material = PaintMaterial(paint);
        const float alpha = paint.color.a * material.color.a * m_alphas.back();
        model.vertex.color =
            Brush{.color = Tinted(paint.color, material, alpha), .additive = material.additive}.Pack(1, 1, 1, 1);
        model.paint.color = paint.color;
    }
    IndexQuad(static_cast<std::uint32_t>(m_vertexCount));
    Vertex* out = NewVertices(4);
    Vertex vertex = model.vertex;
    vertex.page = kept.m_page;
    vertex.level = kept.m_level;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        vertex.x = kept.m_corners[corner].x;
        vertex.y = kept.m_corners[corner].y;
        vertex.u = kept.m_u[corner / 2];
        vertex.v = kept.m_v[(corner + 1) / 2 % 2];
        out[corner] = vertex;
    }
    return true;
}

void DrawList::AddPicture(const Picture& picture, const Affine& toWorld, Rect where, const Paint& paint,
                          KeptPicture& kept, std::uint32_t key) {
    kept.Forget();
    if (!Shows(paint)) {
        return;
    }
    Texture& texture = *picture.texture;
    const TexturePlace& place = Atlas::Instance().Place(texture);
    AddQuad(Prepare(place, paint, false), toWorld, {where.x, where.y}, {where.x + where.width, where.y + where.height},
            picture.Texel({0, 0}), picture.Texel({1, 1}));
    // A texture that the game writes to, or one with a sheet of its own, must be looked up in every frame.
    if (!texture.IsBaked() || place.sheet != Atlas::kSharedSheet) {
        return;
    }
    const Vertex* added = &m_vertices[m_vertexCount - 4];
    for (std::size_t corner = 0; corner < 4; ++corner) {
        kept.m_corners[corner] = {added[corner].x, added[corner].y};
    }
    kept.m_u = {added[0].u, added[2].u};
    kept.m_v = {added[0].v, added[1].v};
    kept.m_viewTurn = ViewTurn();
    kept.m_key = key;
    kept.m_generation = place.generation;
    kept.m_page = static_cast<std::uint8_t>(place.page);
    kept.m_level = added[0].level;
    kept.m_made = true;
}

void DrawList::AddPicture(const Picture& picture, const Affine& toWorld, Rect where, const Paint& paint, DrawMode mode,
                          float unitsPerPixel, bool fillCenter) {
    if (mode == DrawMode::Simple) {
        AddPicture(picture, toWorld, where, paint);
        return;
    }
    if (const auto brush = Prepare(*picture.texture, paint)) {
        AddSlices(*brush, picture, toWorld, where, mode, unitsPerPixel, fillCenter);
    }
}

void DrawList::AddSlices(const Brush& brush, const Picture& picture, const Affine& toWorld, Rect where, DrawMode mode,
                         float unitsPerPixel, bool fillCenter) {
    static std::vector<Strip> columns;
    static std::vector<Strip> rows;
    const Picture::Border& border = picture.border;
    const Vector2 pixels = picture.PixelSize();
    const bool tiled = mode == DrawMode::Tiled;
    CutAxis(columns, where.x, where.width, pixels.x, border.left, border.right, unitsPerPixel, tiled);
    CutAxis(rows, where.y, where.height, pixels.y, border.bottom, border.top, unitsPerPixel, tiled);
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            if (fillCenter || !row.isCenter || !column.isCenter) {
                AddQuad(brush, toWorld, {column.from, row.from}, {column.to, row.to},
                        picture.Texel({column.sourceFrom, row.sourceFrom}),
                        picture.Texel({column.sourceTo, row.sourceTo}));
            }
        }
    }
}

void DrawList::AddPicture(const Picture& picture, const Affine& toWorld, Rect where, const Paint& paint, DrawMode mode,
                          float unitsPerPixel, bool fillCenter, KeptSlices& kept) {
    if (mode == DrawMode::Simple) {
        AddPicture(picture, toWorld, where, paint);
        return;
    }
    const auto brush = Prepare(*picture.texture, paint);
    if (!brush) {
        return;
    }
    const Picture::Border& border = picture.border;
    const Vector2 pixels = picture.PixelSize();
    const std::array<float, 17> cut{where.x,
                                    where.y,
                                    where.width,
                                    where.height,
                                    unitsPerPixel,
                                    static_cast<float>(mode),
                                    fillCenter ? 1.0f : 0.0f,
                                    border.left,
                                    border.bottom,
                                    border.right,
                                    border.top,
                                    pixels.x,
                                    pixels.y,
                                    std::bit_cast<float>(picture.area.x),
                                    std::bit_cast<float>(picture.area.y),
                                    std::bit_cast<float>(picture.area.width),
                                    std::bit_cast<float>(picture.area.height)};
    const std::array<float, 13> made = KeptBrush(*brush);
    // Each piece has the brush's own colour, which is white's.
    static const std::array<ShapeVertex, 1> kWhite{};
    const bool same = kept.m_picture == &picture && std::memcmp(&kept.m_cut, &cut, sizeof(cut)) == 0;
    if (same && AddKept(kept.m_quads, *brush, made, toWorld, kWhite)) {
        return;
    }
    const std::size_t first = m_vertexCount;
    AddSlices(*brush, picture, Affine{toWorld.xx, toWorld.xy, toWorld.yx, toWorld.yy, -0.0f, -0.0f}, where, mode,
              unitsPerPixel, fillCenter);
    kept.m_quads.m_oneColour = true;
    Keep(kept.m_quads, first, made, toWorld);
    kept.m_picture = &picture;
    kept.m_cut = cut;
}

void DrawList::AddRect(const Affine& toWorld, Rect where, const Paint& paint) {
    AddPicture(*Picture::White(), toWorld, where, paint);
}

void DrawList::AddQuads(Texture& texture, const Affine& toWorld, std::span<const ShapeVertex> vertices,
                        const Paint& paint) {
    if (const auto brush = vertices.size() >= 4 ? Prepare(texture, paint) : std::nullopt) {
        AddQuads(*brush, toWorld, vertices);
    }
}

namespace {

// Of what `KeptBrush` holds, the colour, which is all that a fade changes, is the packed one and the four after it.
constexpr std::size_t kFirstColour = 4;
constexpr std::size_t kAfterColour = 8;

bool SameBytes(const auto& a, const auto& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

} // namespace

std::array<float, 13> DrawList::KeptBrush(const Brush& brush) {
    return {
        std::bit_cast<float>(brush.model.color),
        std::bit_cast<float>(std::array{brush.model.page, brush.model.edge, brush.model.softness, brush.model.level}),
        std::bit_cast<float>(std::array{brush.model.mix[0], brush.model.mix[1]}),
        std::bit_cast<float>(std::array{brush.model.mix[2], brush.model.mix[3]}),
        brush.color.r,
        brush.color.g,
        brush.color.b,
        brush.color.a,
        brush.additive ? 1.0f : 0.0f,
        brush.u,
        brush.v,
        brush.texelWidth,
        brush.texelHeight};
}

namespace {

// Four numbers that the processor works on as one.
using FourFloats = float __attribute__((vector_size(16)));
using FourIndices = std::uint32_t __attribute__((vector_size(16)));

// A corner's place is its turned position plus the move, added last, as `Brush::Fill` adds it. The turned positions
// are kept as made with a move of minus zero, which adds to any number without changing it, so that adding another
// move to them gives each place to the bit.
void MoveKept(std::vector<std::byte>& vertices, std::span<const Vector2> turned, Vector2 move, std::size_t stride,
              std::size_t offset) {
    static_assert(sizeof(Vector2) == 2 * sizeof(float));
    std::byte* places = vertices.data() + offset;
    const Vector2* place = turned.data();
    // Two at a time, added as one.
    const FourFloats moves{move.x, move.y, move.x, move.y};
    for (std::size_t pairs = turned.size() / 2; pairs > 0; --pairs, place += 2, places += 2 * stride) {
        FourFloats two;
        std::memcpy(&two, place, sizeof(two));
        two += moves;
        std::memcpy(places, &two, 2 * sizeof(float));
        std::memcpy(places + stride, reinterpret_cast<const std::byte*>(&two) + 2 * sizeof(float), 2 * sizeof(float));
    }
    if (turned.size() % 2 != 0) {
        const std::array<float, 2> moved{place->x + move.x, place->y + move.y};
        std::memcpy(places, moved.data(), sizeof(moved));
    }
}

// The indices of `quads` quads whose vertices begin at `first`, as `IndexQuad` gives them one by one: two quads, twelve
// indices, at a time, added four by four.
void IndexQuads(std::uint32_t* out, std::uint32_t first, std::size_t quads) {
    std::array<FourIndices, 3> two{FourIndices{0, 1, 2, 0} + first, FourIndices{2, 3, 4, 5} + first,
                                   FourIndices{6, 4, 6, 7} + first};
    for (; quads >= 2; quads -= 2, out += 12) {
        std::memcpy(out, two.data(), sizeof(two));
        for (FourIndices& four : two)
            four += 8;
    }
    if (quads == 1) {
        std::memcpy(out, two.data(), 6 * sizeof(std::uint32_t));
    }
}

} // namespace

bool DrawList::AddKept(KeptQuads& kept, const Brush& brush, const std::array<float, 13>& made, const Affine& toWorld,
                       std::span<const ShapeVertex> vertices) {
    const auto sameAsKept = [&](std::size_t from, std::size_t to) {
        return std::memcmp(&kept.m_brush[from], &made[from], (to - from) * sizeof(float)) == 0;
    };
    const std::array<float, 4> turn{toWorld.xx, toWorld.xy, toWorld.yx, toWorld.yy};
    if (!kept.m_made || !sameAsKept(1, kFirstColour) || !sameAsKept(kAfterColour, made.size()) ||
        !SameBytes(kept.m_turn, turn) || !SameBytes(kept.m_viewTurn, ViewTurn())) {
        return false;
    }
    const std::size_t count = kept.m_turned.size();
    IndexQuads(NewIndices(count / 4 * 6), static_cast<std::uint32_t>(m_vertexCount), count / 4);
    const Vector2 move{toWorld.x, toWorld.y};
    if (!SameBytes(kept.m_move, move)) {
        static_assert(offsetof(Vertex, y) == offsetof(Vertex, x) + sizeof(float));
        MoveKept(kept.m_vertices, kept.m_turned, move, sizeof(Vertex), offsetof(Vertex, x));
        kept.m_move = move;
    }
    // In another colour, as a text that fades, each vertex's own is worked in again, as making it would: once for
    // each run of vertices in one colour, as a text's letters mostly are, and once for all where they all are. They
    // are kept in it, so that the frames after the fade, which draw them in the colour that it ended in, copy them as
    // they are.
    if (!sameAsKept(0, 1) || !sameAsKept(kFirstColour, kAfterColour)) {
        std::byte* colours = kept.m_vertices.data() + offsetof(Vertex, color);
        const auto colour = [&](const std::array<std::uint8_t, 4>& packed) {
            std::memcpy(colours, packed.data(), sizeof(packed));
            colours += sizeof(Vertex);
        };
        if (kept.m_oneColour) {
            const Color& own = vertices.front().color;
            const std::array<std::uint8_t, 4> packed = brush.Pack(own.r, own.g, own.b, own.a);
            for (std::size_t i = 0; i < count; ++i) {
                colour(packed);
            }
        } else {
            const Color* last = nullptr;
            std::array<std::uint8_t, 4> packed{};
            for (const ShapeVertex& vertex : vertices) {
                if (!last || !SameBytes(vertex.color, *last)) {
                    last = &vertex.color;
                    packed = brush.Pack(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a);
                }
                colour(packed);
            }
        }
        kept.m_brush = made;
    }
    std::memcpy(NewVertices(count), kept.m_vertices.data(), kept.m_vertices.size());
    return true;
}

void DrawList::Keep(KeptQuads& kept, std::size_t first, const std::array<float, 13>& made, const Affine& toWorld) {
    const std::size_t count = m_vertexCount - first;
    kept.m_turned.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        kept.m_turned[i] = {m_vertices[first + i].x, m_vertices[first + i].y};
    }
    const auto* added = reinterpret_cast<const std::byte*>(&m_vertices[first]);
    kept.m_vertices.assign(added, added + count * sizeof(Vertex));
    kept.m_move = {toWorld.x, toWorld.y};
    MoveKept(kept.m_vertices, kept.m_turned, kept.m_move, sizeof(Vertex), offsetof(Vertex, x));
    std::memcpy(&m_vertices[first], kept.m_vertices.data(), kept.m_vertices.size());
    kept.m_brush = made;
    kept.m_turn = {toWorld.xx, toWorld.xy, toWorld.yx, toWorld.yy};
    kept.m_viewTurn = ViewTurn();
    kept.m_made = true;
}

void DrawList::AddQuads(Texture& texture, const Affine& toWorld, std::span<const ShapeVertex> vertices,
                        const Paint& paint, KeptQuads& kept, std::uint32_t key) {
    const auto brush = vertices.size() >= 4 ? Prepare(texture, paint) : std::nullopt;
    if (!brush) {
        return;
    }
    // All that the vertices are made of besides the corners, which the key stands for.
    const std::array<float, 13> made = KeptBrush(*brush);
    if (kept.m_key == key && kept.m_turned.size() == vertices.size() &&
        AddKept(kept, *brush, made, toWorld, vertices)) {
        return;
    }
    const std::size_t first = m_vertexCount;
    // The sizes that the quads are drawn from go with the turn alone, which the move leaves as it is.
    AddQuads(*brush, Affine{toWorld.xx, toWorld.xy, toWorld.yx, toWorld.yy, -0.0f, -0.0f}, vertices);
    kept.m_key = key;
    kept.m_oneColour = std::ranges::all_of(
        vertices, [&](const ShapeVertex& vertex) { return SameBytes(vertex.color, vertices.front().color); });
    Keep(kept, first, made, toWorld);
}

void DrawList::AddQuads(const Brush& brush, const Affine& toWorld, std::span<const ShapeVertex> vertices) {
    const std::size_t first = m_vertexCount;
    for (std::size_t quad = 0; quad + 4 <= vertices.size(); quad += 4) {
        IndexQuad(static_cast<std::uint32_t>(first + quad));
    }
    AddVertices(brush, toWorld, vertices, 0);
    // A quad is two triangles, which end on its third corner and its fourth.
    const Affine toScreen = m_toScreen * toWorld;
    for (std::size_t quad = 0; quad + 4 <= vertices.size(); quad += 4) {
        const ShapeVertex* corners = &vertices[quad];
        Vertex* out = &m_vertices[first + quad];
        out[2].level = LevelOf(toScreen, corners[0], corners[1], corners[2]).value_or(0);
        out[3].level = LevelOf(toScreen, corners[0], corners[2], corners[3]).value_or(0);
    }
}

void DrawList::AddTriangles(Texture& texture, const Affine& toWorld, std::span<const ShapeVertex> vertices,
                            std::span<const int> indices, const Paint& paint) {
    const auto isOutside = [&](int index) { return static_cast<std::size_t>(index) >= vertices.size(); };
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isOutside)) {
        throw std::out_of_range("triangle indices do not fit their vertices");
    }
    // Triangles share corners, so they can have a size of their own only when all have the same.
    const Affine toScreen = m_toScreen * toWorld;
    std::optional<std::uint8_t> level;
    bool levelsByCard = false;
    for (std::size_t first = 0; first < indices.size() && !levelsByCard; first += 3) {
        const auto corner = [&](std::size_t at) { return vertices[static_cast<std::size_t>(indices[first + at])]; };
        const auto own = LevelOf(toScreen, corner(0), corner(1), corner(2));
        levelsByCard = own && level && own != level;
        level = level ? level : own;
    }
    const auto brush = indices.empty() ? std::nullopt : Prepare(texture, paint, levelsByCard);
    if (!brush) {
        return;
    }
    std::uint32_t* out = NewIndices(indices.size());
    for (const int index : indices) {
        *out++ = static_cast<std::uint32_t>(m_vertexCount) + static_cast<std::uint32_t>(index);
    }
    AddVertices(*brush, toWorld, vertices, level.value_or(0));
}

void DrawList::PushAlpha(float alpha) {
    m_keptModel.holds = false;
    m_alphas.push_back(m_alphas.back() * alpha);
}

void DrawList::PopAlpha() {
    m_keptModel.holds = false;
    m_alphas.pop_back();
}

void DrawList::PushClip(Rect world) {
    const Rect outer = m_clips.back();
    const float left = std::max(world.x, outer.x);
    const float bottom = std::max(world.y, outer.y);
    const float right = std::min(world.x + world.width, outer.x + outer.width);
    const float top = std::min(world.y + world.height, outer.y + outer.height);
    m_clips.push_back({left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)});
    ApplyClip();
}

void DrawList::PopClip() {
    m_clips.pop_back();
    ApplyClip();
}

void DrawList::ApplyClip() {
    m_keptModel.holds = false;
    const Rect clip = m_clips.back();
    m_state.clipped = m_clips.size() > 1;
    m_state.clip = {clip.x, clip.y, clip.x + clip.width, clip.y + clip.height};
}

void DrawList::BeginMask(bool showShapes) {
    m_keptModel.holds = false;
    m_masks.push_back({{}, m_views.back().commands.size()});
    m_state.maskStep = showShapes ? MaskStep::RaiseShown : MaskStep::Raise;
}

void DrawList::EndMask() {
    m_keptModel.holds = false;
    const std::vector<Command>& commands = m_views.back().commands;
    Mask& mask = m_masks.back();
    mask.shapes.assign(commands.begin() + static_cast<std::ptrdiff_t>(mask.firstCommand), commands.end());
    m_state.maskStep = MaskStep::None;
    ++m_state.maskDepth;
}

// The mask's triangles are drawn once more, to take back what they added to the stencil.
void DrawList::PopMask() {
    m_recording = 0;
    m_keptModel.holds = false;
    for (Command shape : m_masks.back().shapes) {
        shape.state.maskDepth = m_state.maskDepth;
        shape.state.maskStep = MaskStep::Lower;
        m_views.back().commands.push_back(shape);
    }
    m_plainFrom = m_indexCount;
    m_masks.pop_back();
    --m_state.maskDepth;
}

void DrawList::Clear() {
    m_recording = 0;
    m_keptModel.holds = false;
    m_views.clear();
    m_firstShownView = 0;
    m_plainFrom = 0;
    m_vertexCount = 0;
    m_indexCount = 0;
}

DrawList::View& DrawList::BeginView(const Affine& worldToScreen, Rect visibleWorld) {
    m_recording = 0;
    m_state = {};
    m_alphas = {1.0f};
    m_clips = {visibleWorld};
    m_masks.clear();
    ApplyClip();
    m_toScreen = worldToScreen;
    View& view = m_views.emplace_back();
    view.worldToScreen = worldToScreen;
    return view;
}

void DrawList::HideWhatIsBehind(const Affine& toWorld, Rect where, const Paint& paint) {
    m_recording = 0;
    const Material& material = PaintMaterial(paint);
    const bool opaque = paint.color.a * material.color.a * m_alphas.back() >= 1 && !material.additive &&
                        material.stencil == Stencil{} && material.circle.z == 0 && paint.edge == 0;
    const bool plain = !m_state.clipped && m_state.stencil == Stencil{} && m_state.maskDepth == 0 &&
                       m_state.maskStep == MaskStep::None;
    const Affine toScreen = m_toScreen * toWorld;
    if (!opaque || !plain || m_views.empty() || toScreen.xy != 0 || toScreen.yx != 0) {
        return;
    }
    // Every pixel whose middle it covers is its own, as the rasteriser fills them; a window that the interface is
    // scaled to leaves its edges a rounding away from the screen's.
    constexpr float kSlack = 0.25f;
    const Rect shown = toScreen.Around(where);
    const Vector2 screen = Screen::Size();
    if (shown.x <= kSlack && shown.y <= kSlack && shown.XMax() >= screen.x - kSlack &&
        shown.YMax() >= screen.y - kSlack) {
        m_firstShownView = m_views.size() - 1;
    }
}

int DrawList::CommandCount() const {
    std::size_t count = 0;
    for (const View& view : m_views) {
        count += view.commands.size();
    }
    return static_cast<int>(count);
}

} // namespace engine
