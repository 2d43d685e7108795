#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"
#include "match3/model/types.h"

namespace match3 {

// An umbrella takes a colour. With its last it bursts, and rings spread from it that hit the whole board.
class ElimUmbrellaCmd : public BaseCommand {
public:
    static constexpr float BOOM_DELAY = 0.2f; // Between rings.
    static constexpr float COLOR_BOMB_DELAY = 1.31f;
    static constexpr float ElIM_ANIM_DURATION = 0.78f;

    ElimUmbrellaCmd(Shared<ElementModel> element, ElementColor sideElimColor, int targetIndex);

    std::string ToString() const override { return "ElimUmbrellaCmd"; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    enum class Show { Lift, Burst, Collect, Over };

    void PrepareBurst();
    void AdvanceShow();
    void EliminateRing(int distance) const;

    Shared<ElementModel> m_element;
    Ref<Element> m_view;
    ElementColor m_sideElimColor;
    int m_targetIndex;

    Show m_viewStep = Show::Over;
    float m_viewCount = 0; // Until that step.
    int m_elimRange = 1;   // The next ring.
    int m_maxRange = 0;
    float m_delay = 0; // Until that ring.
};

} // namespace match3
