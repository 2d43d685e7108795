#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"
#include "match3/mechanics/missile_targets.h"

namespace match3 {

// A hit on a firework. The last one launches up to three missiles at the cells that help most.
class ElimFireWorkCmd : public ElimElementCmd {
public:
    ElimFireWorkCmd(Shared<ElementModel> element, std::vector<Shared<TargetFinder>> finders)
        : ElimElementCmd(std::move(element)), m_finders(std::move(finders)) {}

    // Whether a missile may aim at the cell.
    static bool VerifyFireWorkTargetFilter(const Ref<CellModel>& cell);
    // The best first. A large piece is aimed at once, and so are all cells without a piece taken together.
    static std::vector<RatedCell> ChooseTargets(const std::vector<RatedCell>& candidates);
    static void ClearMarkedCells() { staticMarkedCells.Clear(); }

    void Start() override;
    void Update(float deltaTime) override;

private:
    enum class Stage { Burning, Flaring, Launched };

    void Launch();
    void LaunchAt(const Ref<CellModel>& target);
    void Arrive(const Ref<CellModel>& target, Vector3 aim);

    inline static MarkedCells staticMarkedCells;

    std::vector<Shared<TargetFinder>> m_finders;
    Stage m_stage = Stage::Launched;
    float m_delay = 0; // Until the next stage.
    int m_flyingMissiles = 0;
};

} // namespace match3
