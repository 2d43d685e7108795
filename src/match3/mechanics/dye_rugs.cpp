/*
 * Dye rugs recolour the pieces that lie on them. The engine starts one command for each active rug
 * cell that holds a dyeable piece and no obstacle. The command runs on a timer in two phases: the
 * old view bursts, then a view in the rug's colour pops up. From construction until Done, the
 * cell's position stands in the list of locked cells that all cells share.
 */
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/element.h"

namespace match3 {
namespace {

// A rug repaints the piece on it: the old view bursts, and a new one pops up.
class DyeRugTakeEffectCmd : public BaseCommand {
public:
    explicit DyeRugTakeEffectCmd(const Ref<CellModel>& cellWithDyeRug)
        : m_pos(cellWithDyeRug->Pos()),
          m_colorToDye(cellWithDyeRug->DyeRug_->color),
          m_element(cellWithDyeRug->Element) {
        CellModel::cellLockedListByReplace.push_back(m_pos);
    }

    bool BlocksSwaps() const override { return true; }

    void Start() override {
        Running::ViewOf(m_element)->ShowAnim("explode");
        Running::ShowEffect(fmt::format("Effects/Particle/dye_rug/dye_rug_{}", ToInt(m_colorToDye)), PlaceOf(m_pos),
                            PARTICLE_EFFECT_TIME);
    }

    void Update(float deltaTime) override {
        m_timeCount += deltaTime;
        if (m_isDyed && m_timeCount > DONE_DELAY) {
            Done();
        } else if (!m_isDyed && m_timeCount > EXPLODE_TIME) {
            ElimAnimFinished();
        }
    }

    void Done() override {
        if (m_newView) {
            m_newView->ShowStillAnim();
        }
        BaseCommand::Done();
        engine::RemoveFirst(CellModel::cellLockedListByReplace, m_pos);
    }

private:
    static constexpr float EXPLODE_TIME = 0.167f;
    static constexpr float DONE_DELAY = 0.4f;
    static constexpr float PARTICLE_EFFECT_TIME = 1.3f;

    void ElimAnimFinished() {
        m_isDyed = true;
        // The count starts again, so DONE_DELAY is measured from the dyeing: the command lasts at
        // least 0.167 + 0.4 = 0.567 seconds.
        m_timeCount = 0;
        // A piece that died during the burst gets no new view, but the command still runs on to
        // Done, which must release the lock.
        if (m_element->IsDead()) {
            return;
        }
        Running::RemoveView(Running::ViewOf(m_element));
        // The colour has to be set before AddView, so that the new view is made from a model that
        // already has it.
        m_element->SetColor(m_colorToDye);
        m_newView = Running::AddView(m_element);
        m_newView->ShowBombAnim();
    }

    GridPosition m_pos;
    ElementColor m_colorToDye;
    Shared<ElementModel> m_element;
    Ref<Element> m_newView;
    bool m_isDyed = false;
    float m_timeCount = 0;
};

} // namespace

bool Engine::DyeRugsTakeEffect() {
    const Cells cells = GetActiveCells(*Grid, CellModel::VerifyHasDyeRug);
    for (const Cell& cell : cells) {
        if (cell->HasElement() && cell->Element->CanDyeing() && !cell->HasObstacle()) {
            Commander_.Run<DyeRugTakeEffectCmd>(cell);
        }
    }
    return !cells.empty();
}

} // namespace match3
