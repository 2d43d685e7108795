#pragma once

#include "engine/canvas/scroll_view.h"

#include <map>

namespace engine {

class RecyclingList;

// The base of a recycling list's cells. A cell is used for one entry after another.
class ListCell : public Component {
public:
    // The entry that it shows; -1 while it waits to be used again.
    int DataIndex() const { return m_dataIndex; }
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    int m_dataIndex = -1;
    Ref<ListCell> m_template;
};

// What a recycling list shows.
struct IListSource {
    virtual ~IListSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    // Along the direction of scrolling. Across it, cells fill the content.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    // Takes a cell with `list.GetCellView` and fills it in. `cellIndex` is its place among the cells in sight, from 0
    // for the first.
    virtual Ref<ListCell> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

// Fills the scroll view on its object with only those cells that are in sight, from the top or the left.
class RecyclingList : public Component {
public:
    void Describe(Fields& fields) override;

    // Loads from it before the next frame is drawn.
    void SetSource(const Ref<IListSource>& source);
    // Asks for everything anew. `scrollFactor` is 0 for the start and 1 for the end.
    void ReloadData(float scrollFactor = 0);
    void RefreshActiveCellViews();
    // A waiting cell of that template, or else a new one.
    Ref<ListCell> GetCellView(const Ref<ListCell>& cellTemplate);

    int CellCount() const { return static_cast<int>(m_spans.size()); }
    // In the order of their entries.
    std::vector<Ref<ListCell>> ActiveCells() const;

    // The distance from the start, up to `ScrollSize`.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ScrollSize() const;
    // Puts the entry at the start of the view, or as near as the end allows.
    void JumpToDataIndex(int dataIndex);
    // Shows the end of the list once it is laid out, before the next frame is drawn: a list just shown or just
    // filled may not know its size yet, and a reload asked for meanwhile comes first.
    void ScrollToEnd();

private:
    struct Span {
        float start;
        float end;
    };

    void LateUpdate() override;

    Ref<ScrollView> View() const { return GetComponent<ScrollView>(); }
    int AxisIndex() const { return View()->vertical ? 1 : 0; }
    void UpdateCells();
    void Place(ListCell& cell, int dataIndex) const;
    void Recycle(const Ref<ListCell>& cell);

    float m_spacing = 0;
    float m_padding = 0;
    Ref<IListSource> m_source;
    bool m_needsReload = false;
    bool m_scrollToEnd = false;
    std::vector<Span> m_spans;
    std::map<int, Ref<ListCell>> m_active;
    std::vector<Ref<ListCell>> m_waiting;
};

} // namespace engine
