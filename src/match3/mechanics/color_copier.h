#pragma once

#include "match3/mechanics/timed_cmd.h"
#include "match3/model/types.h"

namespace match3 {

class CellModel;
class Element;

// A colour copier becomes a jelly of the colour matched beside it.
class ConvertColorCopierCmd : public TimedCmd {
public:
    ConvertColorCopierCmd(Ref<CellModel> cell, ElementColor color)
        : TimedCmd(0.35f), m_colorCopierCell(std::move(cell)), m_targetColor(color) {}

    void Start() override;
    void Done() override;

private:
    Ref<CellModel> m_colorCopierCell;
    ElementColor m_targetColor;
    Ref<Element> m_colorCopierView;
};

} // namespace match3
