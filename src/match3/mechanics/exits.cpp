/*
 * Takes pieces off the board at the exits, and works out which cells a music note can go to next.
 * For an exit, the model changes first: the piece leaves its cell and is counted towards the
 * level's targets. The index that this yields goes to a command, which detaches the view and
 * either flies it to that target or shrinks it away.
 */
#include "core/wq/model_binder.h"
#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_model.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/model_prop_key.h"
#include "match3/model/steps.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// Hands a piece that has left the board over to its goal. The flight outlasts the command.
class ExitElementCmd : public BaseCommand {
public:
    ExitElementCmd(const Shared<ElementModel>& element, int targetIndex)
        : m_view(Running::ViewOf(element)), m_targetIndex(targetIndex) {}

    std::string ToString() const override { return "ExitElementCmd"; }
    void Start() override;
    // The first update ends the command, because the flight runs as actions on the scene object
    // and needs nothing more from here.
    void Update(float) override { Done(); }

private:
    Ref<Element> m_view;
    int m_targetIndex;
};

void ExitElementCmd::Start() {
    constexpr float kVanishTime = 0.25f;
    if (!m_view) {
        return;
    }
    const Ref<SceneObject> flyer = m_view->Object();
    m_view->ShowStillAnim();
    Running::Board().RemoveFromMap(m_view);
    // A negative index means that no target took the piece, so it shrinks to nothing on the spot
    // and is destroyed.
    if (m_targetIndex < 0) {
        CustomActionExtension::RunActions(flyer, KKScaleTo(kVanishTime, 0), KDestroy());
        return;
    }
    m_view->SetIsGridMasked(false);
    Running::Effects().LiftIntoUi(flyer);
    m_view->ShowAnim("normal");
    const auto flyToTarget = [index = m_targetIndex](const Ref<SceneObject>& item) {
        Running::Effects().ExitElementFlyToTargetByCurve(item, index, 0, true);
    };
    CustomActionExtension::RunActions(flyer, KDelayTime(0), WqCallFuncN(flyToTarget));
}

} // namespace

void Engine::HandleThingsForExits() {
    for (const Cell& cell : Grid->exits) {
        if (cell->HasStableElement() && cell->Element->IsExitable()) {
            ExitElement(cell->Element);
        }
    }
}

// The piece is taken by value because the caller passes the cell's own reference, which the first
// line clears; the copy keeps the piece alive for the rest.
void Engine::ExitElement(Piece element) {
    Grid->GetCellAt(element->Position())->ReplaceElement(nullptr);
    SetCellRecvDelayTime(element->Range(), 0);
    const int targetIndex = m_level->TryAddElimItemToTargets(ItemType::Element, ToInt(element->Type), element->Color());
    ModelBinder::OnPropChanged(ModelPropKey::OnExitElement, element);
    Commander_.Run<ExitElementCmd>(element, targetIndex);
}

Engine::Cells Engine::GetNextCellsForMusicNote(const Cell& targetCell) const {
    const auto cellAt = [&](Vector2 step) { return Grid->GetActiveCellAt(Step(targetCell->Pos(), step)); };
    const Vector2 gravity = targetCell->direction;
    // From a fill cell, the one way on is against gravity; without an active cell there, the
    // result is empty.
    if (targetCell->IsFill) {
        const Cell sunk = cellAt(-gravity);
        return sunk ? Cells{sunk} : Cells{};
    }
    Cells cells;
    if (targetCell->next) {
        cells.push_back(targetCell->next);
    } else if (const Cell below = cellAt(gravity); below && below->IsFill) {
        cells.push_back(below);
    }
    // The sideways step is at right angles to gravity: if gravity runs along y, its x is 0 and the
    // step is kStepRight, which gives the two diagonals ahead. They come after the straight way in
    // the result, and fill cells among them are left out.
    const Vector2 aside = gravity.x != 0 ? kStepUp : kStepRight;
    for (const Cell& diagonal : {cellAt(gravity - aside), cellAt(gravity + aside)}) {
        if (diagonal && !diagonal->IsFill) {
            cells.push_back(diagonal);
        }
    }
    return cells;
}

} // namespace match3
