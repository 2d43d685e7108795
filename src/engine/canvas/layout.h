#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/text/alignment.h"

#include <cstdint>

namespace engine {

// Which sides of its own rectangle a text or a layout group sets to those of its content.
enum class Fit { None, Width, Height, Both };

// A component that sizes its own rectangle or places its children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Must change nothing when nothing has changed since the last call.
    virtual void Arrange() = 0;
};

// The layout pass. It runs before a frame is drawn if any size, text or parent has changed.
class Layout {
public:
    // Runs it now, for code that reads positions right after filling a list.
    static void UpdateAll();
    // Lays out this tree afresh, even where it is not on show yet.
    static void Rebuild(const Ref<SceneObject>& root);

    static void MarkDirty() { s_dirty = true; }
    // Lays everything out again in the next frame, for a controller that waits on work being done meanwhile, such as
    // a text whose new letters are being made.
    static void MarkDirtyNextFrame();
    static void Register(const Ref<ILayoutController>& controller);
    static void Unregister(const Ref<ILayoutController>& controller);
    static void ApplyFit(RectTransform& rect, Fit fit, Vector2 contentSize);

private:
    static inline bool s_dirty = false;
    static inline int64_t s_dirtyFrom = -1; // the frame, if any
};

// Optional settings of one child of a layout group.
class LayoutItem : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsIgnored() const { return m_ignore; }
    void SetIgnored(bool ignore);
    // Its share of the room that a row or column has left over; 0 keeps its own size.
    float Grow() const { return m_grow; }

private:
    bool m_ignore = false;
    float m_grow = 0;
};

// Places the active children that have a rectangle, anchoring them to its upper left corner. It acts only when they
// or their sizes change, so a child can be moved by a tween in between.
class LayoutGroup : public Component, public ILayoutController {
public:
    void Describe(Fields& fields) override;

    Insets Padding() const { return m_padding; }
    void SetPadding(Insets padding);
    Alignment Align() const { return m_align; }
    void SetAlign(Alignment align);
    void SetFit(Fit fit);
    // Lays the children out from the right: each goes where the ordinary layout would put it, seen in a mirror.
    bool IsMirrored() const { return m_mirrored; }
    void SetMirrored(bool mirrored);

    void Arrange() final;
    // Makes the next pass place the children even though they have not changed.
    void Invalidate();
    // Seconds in which a child that was already in place moves to its new one when another comes or goes; 0 moves it
    // at once. A change of the room or of the layout's settings always places them at once.
    void SetGlide(float seconds) { m_glide = seconds; }

protected:
    struct Item {
        Ref<RectTransform> rect;
        Vector2 size{0};
        float grow = 0;

        bool operator==(const Item&) const = default;
    };

    // May resize the items to suit the room inside the padding. Gives the size of them all together.
    virtual Vector2 Measure(std::vector<Item>& items, Vector2 room) const = 0;
    // The upper left corner of each, measured rightward and downward from that of the block.
    virtual std::vector<Vector2> Corners(const std::vector<Item>& items, Vector2 block) const = 0;

    void OnLoaded() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool FitsAxis(int axis) const { return m_fit == Fit::Both || m_fit == (axis == 0 ? Fit::Width : Fit::Height); }
    // The alignment as fractions rightward and downward.
    Vector2 AlignFromTopLeft() const;

private:
    std::vector<Item> CollectItems() const;

    Insets m_padding;
    Alignment m_align = Alignment::Center;
    Fit m_fit = Fit::None;
    bool m_mirrored = false;
    float m_glide = 0;
    std::vector<Item> m_placed;
    std::optional<Vector2> m_placedIn;
};

// Children one after another along an axis.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);

protected:
    explicit LineLayout(Axis axis) : m_axis(static_cast<int>(axis)) {}

    Vector2 Measure(std::vector<Item>& items, Vector2 room) const override;
    std::vector<Vector2> Corners(const std::vector<Item>& items, Vector2 block) const override;

private:
    int m_axis;
    float m_spacing = 0;
    bool m_fill = false;  // children are as thick as the line
    bool m_share = false; // children divide its length equally
    bool m_reverse = false;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::Horizontal) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Vertical) {}
};

// Children in equal cells: row by row, or column by column when the number of rows is given.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    // Zero takes the size of the largest child and leaves the children as they are.
    Vector2 CellSize() const { return m_cell; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing);
    // Zero is as many as there is room for.
    int Columns() const { return m_columns; }
    void SetColumns(int columns);

protected:
    Vector2 Measure(std::vector<Item>& items, Vector2 room) const override;
    std::vector<Vector2> Corners(const std::vector<Item>& items, Vector2 block) const override;

private:
    Vector2 Pitch(const std::vector<Item>& items) const;

    Vector2 m_cell{0};
    Vector2 m_spacing{0};
    int m_columns = 0;
    int m_rows = 0;
    bool m_alignLastRow = false; // a short last row follows the alignment instead of starting at the left
};

} // namespace engine
