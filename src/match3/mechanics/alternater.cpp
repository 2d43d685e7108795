/*
 * Flips the board's alternaters between shut and open, and lets a shut one ignore hits.
 * Engine::ChangeAlternater gathers the active ones for a command, which changes model and skin
 * when it starts and refreshes the views when it is done. The invincible flag set on the way
 * decides how ElimAlternatorCmd treats a later hit.
 */
#include "match3/mechanics/alternater.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/mechanics/timed_cmd.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/element.h"

namespace match3 {
namespace {

// Open alternaters shut and shut ones open, unless a chain holds them.
class SwitchAlternaterStateCmd : public TimedCmd {
public:
    explicit SwitchAlternaterStateCmd(const Engine::Cells& targetCells) : TimedCmd(1) {
        for (const Ref<CellModel>& cell : targetCells) {
            if (!cell->HasChain()) {
                m_views.push_back(Running::ViewOf(cell->Element));
            }
        }
    }

    bool BlocksSwaps() const override { return true; }

    void Start() override { std::ranges::for_each(m_views, ChangeAlternaterState); }

    void Done() override {
        for (const Ref<Element>& view : m_views) {
            if (view) {
                view->UpdateView();
            }
        }
        TimedCmd::Done();
    }

private:
    static void ChangeAlternaterState(const Ref<Element>& view) {
        ElementModel& piece = *view->element();
        // SubType has to be 0 or 1 for this to toggle: an open piece goes from 1 to 0, turns
        // invincible and gets the "close" skin.
        piece.SubType = 1 - piece.SubType;
        piece.SetIsInvincible(piece.SubType == 0);
        view->SetAnimSkin(view->AnimPrefix() + "layer1",
                          view->AnimPrefix() + (piece.IsInvincible() ? "close" : "open"));
    }

    std::vector<Ref<Element>> m_views;
};

} // namespace

// The result tells whether there are active alternaters, not whether one changed: if chains hold
// them all, it is still true.
bool Engine::ChangeAlternater() {
    const Cells cells = GetActiveCells(*Grid, ElementType::Alternater);
    if (!cells.empty()) {
        Commander_.Run<SwitchAlternaterStateCmd>(cells);
    }
    return !cells.empty();
}

void ElimAlternatorCmd::Start() {
    if (!m_element->IsInvincible()) {
        ElimElementCmd::Start();
    } else if (m_view) {
        m_view->ShowAnim(m_view->AnimPrefix() + "nothing");
    }
}

} // namespace match3
