#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/affine.h"
#include "engine/render/material.h"

namespace engine {

class Picture;
class Texture;
struct TexturePlace;

enum class DrawMode { Simple, Sliced, Tiled };

// The colouring of one shape.
struct Paint {
    Color color{1, 1, 1, 1};
    const Material* material = nullptr;
    // Above 0, the texture's alpha is a distance field whose shape ends at this value; lower it to draw an outline.
    float edge = 0;
    float softness = 0; // half the width of that edge; never sharper than a screen pixel

    bool operator==(const Paint&) const = default;
};

// A corner of a shape, in the shape's own space.
struct ShapeVertex {
    Vector2 position{0, 0};
    Vector2 texel{0, 0}; // pixels from the texture's upper left; see `Picture::Texel`
    Color color{1, 1, 1, 1};
};

// One step of processing a camera's finished image.
struct ImagePass {
    enum class Kind { Soften, BlurVertically, BlurHorizontally };

    Kind kind = Kind::Soften;
    int downSample = 0; // the result is the screen's size halved this many times
    float spread = 0;   // pixels between samples
};

// A simple picture as a list last added it, kept for a renderer that draws the same one frame after frame: a frame in
// which none of it has changed copies its corners rather than working them out again from its object's matrix, its
// picture and its texture's place in the atlas. Its owner forgets it when the picture, its size or its flip change; it
// is made again by itself when the key that its owner gives with it changes, when the atlas has started afresh since,
// and when a view turns or scales the world otherwise than the one that it was made in.
class KeptPicture {
public:
    void Forget() { m_made = false; }

private:
    friend class DrawList;

    // What tells whether it holds comes first, on one line of the processor's cache with most of the rest.
    std::uint32_t m_key = 0;
    std::uint32_t m_generation = 0;    // of the atlas, whose shared sheet holds the picture
    std::array<float, 4> m_viewTurn{}; // what the view made of the world's axes
    std::uint8_t m_page = 0;
    std::uint8_t m_level = 0;
    bool m_made = false;
    std::array<Vector2, 4> m_corners{}; // in the world, in the order of the quad's vertices
    std::array<float, 2> m_u{}, m_v{};  // of the lower left corner and the upper right
};

// Quads as a list last added them, kept for a renderer that adds the same ones frame after frame, such as a text: a
// frame that adds them from the same corners, as their owner tells by its key, under the same matrices and in the same
// paint as it found them, copies the vertices that it made then rather than making them again; in a paint that differs
// only in its colour, as a fading text's does, it works the new colour into each and keeps them so. Their places before
// the matrix's move are kept too, so that a text that only moves, as one that rises does, is copied too, and moved.
class KeptQuads {
public:
    void Forget() { m_made = false; }

private:
    friend class DrawList;

    std::uint32_t m_key = 0;
    bool m_made = false;
    bool m_oneColour = false;      // all its vertices have the same colour of their own, as a text's letters mostly do
    std::array<float, 4> m_turn{}; // of the matrix to the world, without its move
    Vector2 m_move{0, 0};          // that the vertices are placed with
    std::array<float, 4> m_viewTurn{};
    std::array<float, 13> m_brush{}; // the paint as the list worked it out, and where the texture lies
    std::vector<std::byte> m_vertices;
    std::vector<Vector2> m_turned; // the vertices' places before the move
};

// The pieces of a sliced or tiled picture as a list last cut them, kept for one that is drawn the same from frame to
// frame but for where it stands and its colour, as a toast's background is while it rises and fades: they are copied,
// moved and coloured, as a text's quads are, rather than cut again. Its owner makes one once such a picture draws.
class KeptSlices {
private:
    friend class DrawList;

    const Picture* m_picture = nullptr;
    std::array<float, 17> m_cut{}; // what the pieces are cut from, of the picture and in it
    KeptQuads m_quads;
};

// Everything that one frame draws, as triangles in world space and as few commands as their states allow. It needs no
// graphics card; `GlRenderer` plays it.
class DrawList {
public:
    void AddPicture(const Picture& picture, const Affine& toWorld, Rect where, const Paint& paint);
    // Borders and tiles are drawn `unitsPerPixel` large. Borders shrink when `where` is too small for them.
    void AddPicture(const Picture& picture, const Affine& toWorld, Rect where, const Paint& paint, DrawMode mode,
                    float unitsPerPixel, bool fillCenter = true);
    // The same, copied from what `kept` holds where it was cut from the same picture in the same way, and kept afresh
    // where not.
    void AddPicture(const Picture& picture, const Affine& toWorld, Rect where, const Paint& paint, DrawMode mode,
                    float unitsPerPixel, bool fillCenter, KeptSlices& kept);
    // Adds a simple picture as it was kept, if it still holds for `key`, and says whether it did.
    bool AddKept(KeptPicture& kept, std::uint32_t key, const Paint& paint);
    // The same as the plain `AddPicture`, and keeps it for `key` where its texture stays where the atlas put it.
    void AddPicture(const Picture& picture, const Affine& toWorld, Rect where, const Paint& paint, KeptPicture& kept,
                    std::uint32_t key);
    void AddRect(const Affine& toWorld, Rect where, const Paint& paint);
    // Four vertices for each quad, in order around it.
    void AddQuads(Texture& texture, const Affine& toWorld, std::span<const ShapeVertex> vertices, const Paint& paint);
    // The same, copied from what `kept` holds where it was made from the same `vertices`, as `key` says, and kept
    // afresh where not.
    void AddQuads(Texture& texture, const Affine& toWorld, std::span<const ShapeVertex> vertices, const Paint& paint,
                  KeptQuads& kept, std::uint32_t key);
    void AddTriangles(Texture& texture, const Affine& toWorld, std::span<const ShapeVertex> vertices,
                      std::span<const int> indices, const Paint& paint);

    // Multiplies the opacity of all that is added until the matching pop.
    void PushAlpha(float alpha);
    void PopAlpha();
    // Confines drawing to a world rectangle, within the current one.
    void PushClip(Rect world);
    void PopClip();
    // What can still be seen of the world: shapes outside need not be added.
    Rect VisibleRect() const { return m_clips.back(); }
    // Shapes added between `BeginMask` and `EndMask` confine all that follows, until `PopMask`, to their opaque
    // pixels. Masks nest up to seven deep.
    void BeginMask(bool showShapes);
    void EndMask();
    void PopMask();

    // The recorded frame.

    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> color; // premultiplied; additive drawing has alpha 0
        std::uint8_t page, edge, softness;
        // Which of its picture's sizes to draw from, 0 the largest, as its size on the screen asks; see `levelsByCard`.
        std::uint8_t level = 0;
        // Weights, in 1/1024ths, of the colour, its hue turned a quarter, its grey, and white.
        std::array<std::int16_t, 4> mix;
    };
    enum class MaskStep : std::uint8_t { None, RaiseShown, Raise, Lower };
    struct State {
        int sheet = 0;
        Stencil stencil;
        int maskDepth = 0;
        MaskStep maskStep = MaskStep::None;
        std::array<float, 4> clip{}; // left, bottom, right, top
        bool clipped = false;
        Vector3 circle{0, 0, 0};

        bool operator==(const State&) const = default;
    };
    struct Command {
        State state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        bool hasDistanceFields = false;
        bool hasColorMixes = false; // some vertex changes its picture's colours
        // Some shape is stretched unevenly, so that no one size of its picture fits all of it, and leaves the choice
        // to the graphics card, pixel by pixel.
        bool levelsByCard = false;
    };
    // What one camera draws.
    struct View {
        Affine worldToScreen; // to pixels from the lower left
        std::optional<Color> background;
        std::vector<Command> commands;
        std::vector<ImagePass> imagePasses;
    };

    void Clear();
    View& BeginView(const Affine& worldToScreen, Rect visibleWorld);
    // Says that the shape just added, drawn whole over `where` under `toWorld`, has no pixel that shows through, as
    // its owner knows. Where it lies over the whole screen at full opacity, unclipped, unmasked and blended plainly,
    // nothing of the views before this one shows: they need not be drawn.
    void HideWhatIsBehind(const Affine& toWorld, Rect where, const Paint& paint);

    const std::vector<View>& Views() const { return m_views; }
    // For what a view takes from its camera in every frame, its background and image passes, which a recording that
    // is taken again gets afresh.
    View& ViewAt(std::size_t view) { return m_views.at(view); }
    // Those before it are hidden wholly by one of the views after them.
    std::size_t FirstShownView() const { return m_firstShownView; }
    std::span<const Vertex> Vertices() const { return {m_vertices.data(), m_vertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {m_indices.data(), m_indexCount}; }
    int CommandCount() const;

    // The number that `RecordFrame` gave what it recorded here, which it may take again in a later frame while
    // nothing that it shows has changed; 0 once anything else has been added, or the list cleared.
    std::uint64_t Recording() const { return m_recording; }
    void SetRecording(std::uint64_t recording) { m_recording = recording; }

private:
    struct Brush;
    struct Mask {
        std::vector<Command> shapes;
        std::size_t firstCommand = 0;
    };

    bool Shows(const Paint& paint) const;
    std::optional<Brush> Prepare(Texture& texture, const Paint& paint, bool levelsByCard = false);
    Brush Prepare(const TexturePlace& place, const Paint& paint, bool levelsByCard);
    std::array<float, 4> ViewTurn() const { return {m_toScreen.xx, m_toScreen.xy, m_toScreen.yx, m_toScreen.yy}; }
    void AddQuad(const Brush& brush, const Affine& toWorld, Vector2 low, Vector2 high, Vector2 lowTexel,
                 Vector2 highTexel);
    void AddVertices(const Brush& brush, const Affine& toWorld, std::span<const ShapeVertex> vertices,
                     std::uint8_t level);
    void AddQuads(const Brush& brush, const Affine& toWorld, std::span<const ShapeVertex> vertices);
    void AddSlices(const Brush& brush, const Picture& picture, const Affine& toWorld, Rect where, DrawMode mode,
                   float unitsPerPixel, bool fillCenter);
    // All that kept vertices are made of besides their corners and their own colours.
    static std::array<float, 13> KeptBrush(const Brush& brush);
    // Adds what `kept` holds, where it was made under the same brush but for its colour, and under the same turns of
    // the world and of the view, and says whether it did; what it was made from is the caller's to check.
    bool AddKept(KeptQuads& kept, const Brush& brush, const std::array<float, 13>& made, const Affine& toWorld,
                 std::span<const ShapeVertex> vertices);
    // Keeps the vertices added from `first` on, made without a move, and gives them `toWorld`'s.
    void Keep(KeptQuads& kept, std::size_t first, const std::array<float, 13>& made, const Affine& toWorld);
    Vertex* NewVertices(std::size_t count);
    std::uint32_t* NewIndices(std::size_t count);
    void IndexQuad(std::uint32_t first);
    void ApplyClip();
    void CutPlainTail();

    std::vector<View> m_views;
    std::size_t m_firstShownView = 0;
    std::uint64_t m_recording = 0;
    // The buffers only grow, so that a frame does not pay for initialising them.
    std::vector<Vertex> m_vertices;
    std::size_t m_vertexCount = 0;
    std::vector<std::uint32_t> m_indices;
    std::size_t m_indexCount = 0;

    // Indices of plain shapes at the end of the last command that are drawn apart from those before them.
    static constexpr std::size_t kLongPlainRun = 6 * 128;

    Affine m_toScreen; // of the view that is being recorded
    State m_state;
    // Where the plain shapes at the end of the last command begin, and whether the shape being added is plain.
    std::size_t m_plainFrom = 0;
    bool m_shapeIsPlain = true;
    std::vector<float> m_alphas{1.0f};
    std::vector<Rect> m_clips{Rect{}};
    std::vector<Mask> m_masks;

    // The vertex that the last kept picture was made from, and what it was made of. A crowd of them mostly comes in
    // runs of one material, whatever pages of the shared sheet their pictures lie on and whatever their colours, and
    // while nothing else has been added and no state has changed since, the next of a run takes it with its own page
    // and colour: preparing it again would give the same and change nothing.
    struct KeptModel {
        Vertex vertex;
        Paint paint;
        bool holds = false;
    };
    KeptModel m_keptModel;
};

} // namespace engine
