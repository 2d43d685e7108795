/*
 * Shows a long list with cell objects only for the part near the view. `ReloadData` asks the
 * source for the count and sizes and lays them out as spans along the scroll axis. `UpdateCells`
 * then finds the spans near the view, puts cells that have left it in a waiting pool and asks the
 * source for those that are lacking; `GetCellView` serves from that pool before it makes a new
 * cell. `SetSource` and `ScrollToEnd` only set flags, which `LateUpdate` acts on.
 */
#include "engine/canvas/recycling_list.h"

#include "engine/canvas/layout.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Cells are kept this far beyond the view, since it may still move later in the frame.
constexpr float kLookAhead = 120;

} // namespace

REGISTER_COMPONENT(ListCell);
REGISTER_COMPONENT(RecyclingList);

void RecyclingList::Describe(Fields& fields) {
    fields.Add("spacing", m_spacing);
    fields.Add("padding", m_padding);
}

void RecyclingList::SetSource(const Ref<IListSource>& source) {
    m_source = source;
    m_needsReload = true;
}

void RecyclingList::LateUpdate() {
    if (m_needsReload)
        ReloadData();
    if (std::exchange(m_scrollToEnd, false)) {
        // The end depends on the sizes of content and viewport, so pending layout has to be done
        // first.
        Layout::UpdateAll();
        SetScrollPosition(ScrollSize());
        return;
    }
    UpdateCells();
}

void RecyclingList::ReloadData(float scrollFactor) {
    m_needsReload = false;
    for (const auto& [index, cell] : std::exchange(m_active, {}))
        Recycle(cell);

    m_spans.clear();
    const int count = m_source ? m_source->GetNumberOfCells(*this) : 0;
    for (int index = 0; index < count; ++index) {
        // With padding 10, spacing 5 and sizes 40 and 60 the spans are 10 to 50 and 55 to 115, and
        // the content is 125 long.
        const float start = m_spans.empty() ? m_padding : m_spans.back().end + m_spacing;
        m_spans.push_back({start, start + std::max(m_source->GetCellViewSize(*this, index), 0.0f)});
    }

    RectTransform& content = *View()->Content();
    Vector2 size = content.Size();
    size[AxisIndex()] = m_spans.empty() ? 0 : m_spans.back().end + m_padding;
    // Puts the pivot at the start of the list, top or left, so that a new length extends the
    // content away from it.
    content.SetPivot(AxisIndex() == 1 ? Vector2(content.Pivot().x, 1) : Vector2(0, content.Pivot().y));
    content.SetSize(size);
    SetScrollPosition(scrollFactor * ScrollSize());
}

void RecyclingList::RefreshActiveCellViews() {
    for (const Ref<ListCell>& cell : ActiveCells())
        cell->RefreshCellView();
}

std::vector<Ref<ListCell>> RecyclingList::ActiveCells() const {
    std::vector<Ref<ListCell>> cells;
    for (const auto& [index, cell] : m_active) {
        if (cell)
            cells.push_back(cell);
    }
    return cells;
}

Ref<ListCell> RecyclingList::GetCellView(const Ref<ListCell>& cellTemplate) {
    // A cell is reused only for the template it was made from.
    const auto waiting =
        std::ranges::find_if(m_waiting, [&](const auto& cell) { return cell && cell->m_template == cellTemplate; });
    Ref<ListCell> cell;
    if (waiting != m_waiting.end()) {
        cell = *waiting;
        m_waiting.erase(waiting);
    } else {
        cell = Instantiate(cellTemplate, View()->Content()->Object());
        cell->m_template = cellTemplate;
    }
    cell->Object()->SetActive(true);
    return cell;
}

void RecyclingList::Recycle(const Ref<ListCell>& cell) {
    // An index for which the source gave no cell has an empty entry.
    if (!cell)
        return;
    cell->m_dataIndex = -1;
    cell->Object()->SetActive(false);
    m_waiting.push_back(cell);
}

float RecyclingList::ScrollSize() const {
    return std::max((View()->Content()->Size() - View()->Viewport()->Size())[AxisIndex()], 0.0f);
}

float RecyclingList::ScrollPosition() const {
    const Vector2 position = View()->NormalizedPosition();
    // The vertical position is 1 at the top, while scrolling counts from the start: 0.75 with a
    // scroll size of 300 is 75.
    return (AxisIndex() == 1 ? 1 - position.y : position.x) * ScrollSize();
}

void RecyclingList::SetScrollPosition(float position) {
    const float fraction = InverseLerp(0, ScrollSize(), position);
    if (AxisIndex() == 1) {
        View()->SetVerticalPosition(1 - fraction);
    } else {
        View()->SetHorizontalPosition(fraction);
    }
    UpdateCells();
}

void RecyclingList::JumpToDataIndex(int dataIndex) {
    // A reload left for `LateUpdate` would set the scroll position again and undo the jump.
    if (m_needsReload)
        ReloadData();
    if (!m_spans.empty())
        SetScrollPosition(m_spans[Clamp(dataIndex, 0, CellCount() - 1)].start - m_padding);
}

void RecyclingList::ScrollToEnd() {
    m_scrollToEnd = true;
}

void RecyclingList::UpdateCells() {
    if (!m_source)
        return;
    const float from = ScrollPosition() - kLookAhead;
    const float to = from + View()->Viewport()->Size()[AxisIndex()] + 2 * kLookAhead;
    // Takes the spans from the first that ends after `from` up to, but without, the first that
    // starts at `to` or later. With cells of 100, no gaps and a view of 200 scrolled to 300, the
    // range is 180 to 620 and the cells are 1 to 6.
    const int first = static_cast<int>(std::ranges::upper_bound(m_spans, from, {}, &Span::end) - m_spans.begin());
    const int end = static_cast<int>(std::ranges::lower_bound(m_spans, to, {}, &Span::start) - m_spans.begin());

    // Recycling comes first, so that the cells set free can serve the indices that are filled
    // below.
    std::erase_if(m_active, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone)
            Recycle(entry.second);
        return gone;
    });
    for (int index = first; index < end && index < CellCount(); ++index) {
        // The empty entry stays if the source gives no cell, so it is not asked again until the
        // index leaves the range or the list is reloaded.
        if (!m_active.try_emplace(index).second)
            continue;
        if (const Ref<ListCell> cell = m_source->GetCellView(*this, index, index - first)) {
            m_active[index] = cell;
            Place(*cell, index);
        }
    }
}

void RecyclingList::Place(ListCell& cell, int dataIndex) const {
    cell.m_dataIndex = dataIndex;
    const Span span = m_spans.at(dataIndex);
    RectTransform& rect = *RectTransform::Of(cell.Object());
    // The cell stretches across the list and hangs from its start. Y grows upward, so a span of 10
    // to 50 becomes offsets -50 and -10.
    if (AxisIndex() == 1) {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetOffsets({0, -span.end}, {0, -span.start});
    } else {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetOffsets({span.start, 0}, {span.end, 0});
    }
}

} // namespace engine
