#pragma once

#include <map>

#include "match3/engine/elimination/elim_element_cmd.h"
#include "match3/model/items/fixtures.h"

// The two blockers whose end runs outwards over other cells.
namespace match3 {

class CellModel;

// A hit on a button. When it breaks, the others of its group follow in waves, the nearest first.
class ElimButtonElemCmd : public ElimElementCmd {
public:
    using ElimElementCmd::ElimElementCmd;

    std::string ToString() const override { return "[ElimButtonElemCmd]"; }
    void Start() override;
    void Update(float deltaTime) override;

    bool VerifyButtonWithSameId(const Ref<CellModel>& cell) const;

private:
    using Wave = std::vector<Shared<ElementModel>>;

    void MarkGroup();
    void RemoveConnectors(const Wave& wave) const;
    static void Explode(const Shared<ElementModel>& button);

    std::map<int, Wave> m_buttons; // Those still to go, by distance.
    float m_timeCount = 0;
};

// A broken lock lets go of its chains. A wave runs along them, by turns over links and cells, and breaks what no other
// lock holds.
class ElimLockCmd : public ElimElementCmd {
public:
    using ElimElementCmd::ElimElementCmd;

    std::string ToString() const override { return "ElimLockCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    struct Reach {
        Ref<CellModel> cell;
        ChainAnimInfo info;
    };

    bool IsOwnChain(const Ref<CellModel>& cell) const;
    void CrossLinks();
    void CrossLinksFrom(const Reach& from, std::vector<Reach>& next) const;

    engine::OrderedMap<Ref<CellModel>, bool> m_affectedCells; // To whether this wave breaks the cell's chain.
    engine::OrderedMap<Ref<CellModel>, bool> m_startBreaks;   // The same of the chains beside the lock.
    std::vector<Reach> m_currentAffectedCells;
    int m_batch = 0;
    bool m_isCrossing = true;
    float m_timeCount = 0;
    float m_break1to2 = 0; // The wait before a step over links.
    float m_break2to1 = 0; // The wait before a step over cells.
};

} // namespace match3
