/*
 * Sizes and places the children of rows, columns and grids, and repeats this until nested groups
 * settle. Groups register while enabled, and whatever may alter a layout sets a shared dirty mark
 * that UpdateAll works off in rounds. In each group, Arrange collects the active children, lets
 * Measure set their sizes and return the block they take up, fits the group to that block, and
 * asks Corners for the positions in it. Corners relies on the sizes Measure has left in the items,
 * so the two must run in that order. Measurements run from the upper left with y downwards until
 * Arrange converts them to anchored positions.
 */
#include "engine/canvas/layout.h"

#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"
#include "engine/tween/tweens.h"

#include <ranges>

namespace engine {
namespace {

// Sizes travel one level of nesting a round, so this bounds the depth of layouts that settle within a frame.
constexpr int kMaxRounds = 8;
// Sizes are found by subtraction, and differences below this are rounding.
constexpr float kTolerance = 0.001f;

std::vector<Ref<ILayoutController>>& Controllers() {
    static std::vector<Ref<ILayoutController>> controllers;
    return controllers;
}

void Resize(RectTransform& rect, Vector2 size) {
    if (Distance(rect.Size(), size) > kTolerance)
        rect.SetSize(size);
}

// Works from the leaves up, so a parent measures children that already have their new sizes.
// Inactive branches and disabled controllers are left as they are.
void RebuildTree(const Ref<SceneObject>& object) {
    for (const Ref<SceneObject>& child : object->Children()) {
        if (child->IsActive())
            RebuildTree(child);
    }
    for (const Ref<ILayoutController>& controller : object->GetComponents<ILayoutController>()) {
        if (!controller.As<Component>()->IsEnabled())
            continue;
        // Without this, Arrange would return early for a group whose room and items look
        // unchanged.
        if (const auto group = controller.As<LayoutGroup>())
            group->Invalidate();
        controller->Arrange();
    }
}

} // namespace

REGISTER_COMPONENT(LayoutItem);
REGISTER_COMPONENT_AS(RowLayout, "Row");
REGISTER_COMPONENT_AS(ColumnLayout, "Column");
REGISTER_COMPONENT_AS(GridLayout, "Grid");

void Layout::UpdateAll() {
    static uint64_t seenStructure = 0;
    s_dirty |= std::exchange(seenStructure, SceneObject::StructureVersion()) != SceneObject::StructureVersion();
    if (s_dirtyFrom >= 0 && Time::Frame() >= s_dirtyFrom) {
        s_dirty = true;
        s_dirtyFrom = -1;
    }
    // The mark is cleared before the round, so one set by an Arrange calls for another round. A
    // mark set in the last round stays for the next call.
    for (int round = 0; round < kMaxRounds && std::exchange(s_dirty, false); ++round) {
        // Children are enabled after their parents, so backwards is mostly from the inside out.
        const std::vector<Ref<ILayoutController>> controllers = Controllers();
        for (const Ref<ILayoutController>& controller : controllers | std::views::reverse) {
            if (controller)
                RunContained("layout", [&] { controller->Arrange(); });
        }
    }
}

void Layout::Rebuild(const Ref<SceneObject>& root) {
    // The second time takes in the heights of texts whose widths the first has set.
    RebuildTree(root);
    RebuildTree(root);
}

void Layout::MarkDirtyNextFrame() {
    const int64_t next = Time::Frame() + 1;
    // The earliest request wins, so repeated calls cannot push a waiting update further off. A
    // negative value means that none is waiting.
    s_dirtyFrom = s_dirtyFrom >= 0 ? std::min(s_dirtyFrom, next) : next;
}

void Layout::Register(const Ref<ILayoutController>& controller) {
    if (std::ranges::count(Controllers(), controller) == 0)
        Controllers().push_back(controller);
    MarkDirty();
}

void Layout::Unregister(const Ref<ILayoutController>& controller) {
    std::erase(Controllers(), controller);
}

void Layout::ApplyFit(RectTransform& rect, Fit fit, Vector2 contentSize) {
    Vector2 size = rect.Size();
    if (fit == Fit::Width || fit == Fit::Both)
        size.x = contentSize.x;
    if (fit == Fit::Height || fit == Fit::Both)
        size.y = contentSize.y;
    Resize(rect, size);
}

void LayoutItem::Describe(Fields& fields) {
    fields.Add("ignore", m_ignore);
    fields.Add("grow", m_grow);
}

void LayoutItem::SetIgnored(bool ignore) {
    m_ignore = ignore;
    Layout::MarkDirty();
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Add("padding", m_padding);
    fields.Add("align", m_align);
    fields.Add("fit", m_fit);
    fields.Add("glide", m_glide);
}

void LayoutGroup::OnLoaded() {
    // A group that was given no size is as large as what it holds.
    if (!RectTransform::Of(Object())->HasExtent() && m_fit == Fit::None)
        m_fit = Fit::Both;
}

void LayoutGroup::OnEnabled() {
    Invalidate();
    Layout::Register(this);
}

void LayoutGroup::OnDisabled() {
    Layout::Unregister(this);
}

void LayoutGroup::SetPadding(Insets padding) {
    m_padding = padding;
    Invalidate();
}

void LayoutGroup::SetAlign(Alignment align) {
    m_align = align;
    Invalidate();
}

void LayoutGroup::SetFit(Fit fit) {
    m_fit = fit;
    Invalidate();
}

void LayoutGroup::SetMirrored(bool mirrored) {
    m_mirrored = mirrored;
    Invalidate();
}

// Forgetting the room makes the next Arrange do its work in full. It also makes that placement
// jump rather than glide, as a glide needs the same room as before.
void LayoutGroup::Invalidate() {
    m_placedIn.reset();
    Layout::MarkDirty();
}

Vector2 LayoutGroup::AlignFromTopLeft() const {
    const Vector2 point = AlignmentPoint(m_align);
    // The alignment point counts y from the bottom, so it is turned over here: top centre becomes
    // (0.5, 0).
    return {point.x, 1 - point.y};
}

std::vector<LayoutGroup::Item> LayoutGroup::CollectItems() const {
    std::vector<Item> items;
    for (const SceneObject* child : Object()->ChildPointers()) {
        RectTransform* rect = child->IsActive() ? RectTransform::Find(*child) : nullptr;
        if (!rect)
            continue;
        const Ref<LayoutItem> settings = child->GetComponent<LayoutItem>();
        if (!settings || !settings->IsIgnored())
            items.push_back({rect, rect->Size(), settings ? settings->Grow() : 0});
    }
    return items;
}

void LayoutGroup::Arrange() {
    RectTransform& own = *RectTransform::Of(Object());
    std::vector<Item> items = CollectItems();
    // The items kept from last time have the sizes that Measure gave them, so the comparison is
    // with what was really placed.
    if (m_placedIn == own.Size() && items == m_placed)
        return;

    const Vector2 block = Measure(items, own.Size() - m_padding.Total());
    // Comes before the spare room is worked out, since the group's own size may change here. A
    // fitted axis then has next to nothing to spare.
    Layout::ApplyFit(own, m_fit, block + m_padding.Total());

    // A block that overflows starts at the upper left, where a scroll view can reach it.
    const Vector2 spare = glm::max(own.Size() - m_padding.Total() - block, Vector2(0));
    // With a width of 200, padding of 10 on both sides and a block of 120, 60 is spare, and a
    // centred block starts at 10 + 30 = 40.
    const Vector2 origin = Vector2(m_padding.left, m_padding.top) + spare * AlignFromTopLeft();
    const std::vector<Vector2> corners = Corners(items, block);
    // Children glide only between two placements in the same room; a glide under way goes on from where it stands.
    const bool glides = m_glide > 0 && m_placedIn == own.Size();
    if (m_glide > 0)
        Tweens::KillOn(Ref<LayoutGroup>(this));
    for (size_t i = 0; i < items.size(); ++i) {
        const Ref<RectTransform>& rect = items[i].rect;
        const Vector2 size = items[i].size;
        Vector2 corner = origin + corners[i];
        // Measured from the other edge: a child 50 wide at 10 in a group 200 wide moves to 140.
        if (m_mirrored)
            corner.x = own.Size().x - corner.x - size.x;
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetSizeDelta(size);
        // From an upper left corner with y downwards to the pivot with y upwards. Corner (10, 20),
        // size (100, 40) and a middle pivot give (60, -40).
        const Vector2 to = Vector2(corner.x, -corner.y - size.y) + size * rect->Pivot();
        const Vector2 from = rect->AnchoredPosition();
        // A child that was not in the last placement has no earlier place to glide from, so it
        // goes straight to its own.
        if (glides && from != to && std::ranges::find(m_placed, rect, &Item::rect) != m_placed.end()) {
            Tweens::Value(Ref<LayoutGroup>(this), 0, 1, m_glide, [rect, from, to](float share) {
                if (rect)
                    rect->SetAnchoredPosition(glm::mix(from, to, share));
            });
        } else {
            rect->SetAnchoredPosition(to);
        }
    }
    // Recorded last, because the choice to glide above needs the previous placement.
    m_placed = std::move(items);
    m_placedIn = own.Size();
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("spacing", m_spacing);
    fields.Add("fill", m_fill);
    fields.Add("share", m_share);
    fields.Add("reverse", m_reverse);
}

void LineLayout::SetSpacing(float spacing) {
    m_spacing = spacing;
    Invalidate();
}

Vector2 LineLayout::Measure(std::vector<Item>& items, Vector2 room) const {
    const int along = m_axis;
    const int across = 1 - m_axis;
    // On an axis where the group fits its content there is no room to share out, so nothing grows.
    // Sharing gives all items the same weight, whatever their own.
    const auto growOf = [&](const Item& item) { return FitsAxis(along) ? 0 : m_share ? 1 : item.grow; };

    Vector2 block{0};
    block[along] = items.empty() ? 0 : m_spacing * static_cast<float>(items.size() - 1);
    float totalGrow = 0;
    for (Item& item : items) {
        if (m_fill && !FitsAxis(across))
            item.size[across] = room[across];
        block[across] = std::max(block[across], item.size[across]);
        block[along] += growOf(item) > 0 ? 0 : item.size[along];
        totalGrow += growOf(item);
    }
    // Growing items give up their own length and split what the others leave. In a room of 270
    // with spacing 10, a fixed 50 and weights 1 and 3, 270 - 20 - 50 = 200 is split into 50 and
    // 150.
    const float spare = std::max(room[along] - block[along], 0.0f);
    for (Item& item : items) {
        if (growOf(item) <= 0)
            continue;
        item.size[along] = spare * growOf(item) / totalGrow;
        block[along] += item.size[along];
    }
    return block;
}

std::vector<Vector2> LineLayout::Corners(const std::vector<Item>& items, Vector2 block) const {
    std::vector<Vector2> corners;
    float travelled = 0;
    for (const Item& item : items) {
        Vector2 corner = (block - item.size) * AlignFromTopLeft();
        // Reversed, two items of 50 with spacing 10 fill a block of 110 from its far end: the
        // first stands at 60, the second at 0.
        corner[m_axis] = m_reverse ? block[m_axis] - travelled - item.size[m_axis] : travelled;
        corners.push_back(corner);
        travelled += item.size[m_axis] + m_spacing;
    }
    return corners;
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("cell", m_cell);
    fields.Add("spacing", m_spacing);
    fields.Add("columns", m_columns);
    fields.Add("rows", m_rows);
    fields.Add("alignLastRow", m_alignLastRow);
}

void GridLayout::SetCellSize(Vector2 size) {
    m_cell = size;
    Invalidate();
}

void GridLayout::SetSpacing(Vector2 spacing) {
    m_spacing = spacing;
    Invalidate();
}

void GridLayout::SetColumns(int columns) {
    m_columns = columns;
    Invalidate();
}

// From one cell to the next.
Vector2 GridLayout::Pitch(const std::vector<Item>& items) const {
    Vector2 cell{0};
    for (const Item& item : items)
        cell = glm::max(cell, item.size);
    // The lower bound keeps the divisions by the pitch valid when cells have no size or the
    // spacing is negative.
    return glm::max(cell + m_spacing, Vector2(kTolerance));
}

Vector2 GridLayout::Measure(std::vector<Item>& items, Vector2 room) const {
    if (items.empty())
        return {0, 0};
    if (m_cell != Vector2(0)) {
        for (Item& item : items)
            item.size = m_cell;
    }
    const Vector2 pitch = Pitch(items);
    const auto count = static_cast<float>(items.size());
    // The last cell needs no spacing after it, so one is added to the room: 320 holds three cells
    // of 100 with spacing 10, as 330 / 110 = 3. The tolerance stops rounding from losing a column.
    const float roomFor = FitsAxis(0) ? count : std::floor((room.x + m_spacing.x + kTolerance) / pitch.x);
    const int given = m_rows > 0 ? m_rows : m_columns;
    // A line is a column when rows are given, which take precedence over columns, and a row
    // otherwise. Seven items in 3 rows make ceil(7 / 3) = 3 columns.
    const float perLine = Clamp(given > 0 ? static_cast<float>(given) : roomFor, 1, count);
    const float lines = std::ceil(count / perLine);
    return (m_rows > 0 ? Vector2(lines, perLine) : Vector2(perLine, lines)) * pitch - m_spacing;
}

std::vector<Vector2> GridLayout::Corners(const std::vector<Item>& items, Vector2 block) const {
    const Vector2 pitch = Pitch(items);
    // Undoes the last step of Measure to get the cell counts back. Rounding absorbs the error of
    // the division, and the minimum of 1 keeps the divisors below from being zero.
    const Vector2Int cells = glm::max(glm::round((block + m_spacing) / pitch), Vector2(1));
    const int count = static_cast<int>(items.size());
    // A grid that fills its columns down its rows and stands at the right begins at the right: its first column keeps
    // to that edge, and the columns that more children need are added to the left of it.
    const bool fromTheRight = m_rows > 0 && AlignFromTopLeft().x > 0.5f;
    std::vector<Vector2> corners;
    for (int i = 0; i < count; ++i) {
        Vector2 cell = m_rows > 0 ? Vector2(i / cells.y, i % cells.y) : Vector2(i % cells.x, i / cells.x);
        if (fromTheRight) {
            cell.x = static_cast<float>(cells.x - 1) - cell.x;
        }
        if (m_alignLastRow && m_rows == 0 && i / cells.x == cells.y - 1) {
            // Seven items in 3 columns leave 2 cells empty in the last row, so centring shifts its
            // one item by 2 * 0.5 = 1 cell.
            cell.x += static_cast<float>(cells.x * cells.y - count) * AlignFromTopLeft().x;
        }
        // An item smaller than its cell is centred in it: 60 wide in a cell of 100 starts 20 in.
        corners.push_back(cell * pitch + (pitch - m_spacing - items[i].size) / 2.0f);
    }
    return corners;
}

} // namespace engine
