#pragma once

#include "match3/engine/base_command.h"
#include "match3/mechanics/missile_targets.h"
#include "match3/model/types.h"

namespace match3 {

class Element;
class ElementModel;

// A fish that is used up sends flying fish to the cells that help most, and each hits like a bomb.
class ElimFishCmd : public BaseCommand {
public:
    using Finders = std::vector<Shared<TargetFinder>>;

    ElimFishCmd(Shared<ElementModel> model, Finders finders);

    static void ClearFishMarkedCells() { fishMarkedCells.Clear(); }
    // The first `count` of cells that are sorted by rating. Among equals, fish with a bomb keep clear of the first's.
    static std::vector<Ref<CellModel>> Spread(std::vector<RatedCell> sorted, BombType bombType, int count);

    std::string ToString() const override { return "ElimFishCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

protected:
    static constexpr float kRecvDelay = 0.334f;

    void ShowUsedUp() const;

    Shared<ElementModel> m_element;
    int m_fishNum = 2;
    BombType m_fishBombType = BombType::None;

private:
    void SendFish();
    void FlyTo(const Ref<CellModel>& target);
    Ref<SceneObject> CreateFlyingFish() const;
    void Arrive(const Ref<CellModel>& target) const;
    void FadeAtEdge() const;

    inline static MarkedCells fishMarkedCells;

    Ref<CellModel> m_cell;
    Finders m_targetFinders;
    std::vector<Ref<SceneObject>> m_flyViews;
    bool m_hasSent = false;
};

// A fish swallows another special piece: five fish fly, or each carries the other's blast.
class ElimFishOtherCmd : public ElimFishCmd {
public:
    ElimFishOtherCmd(Shared<ElementModel> fish, Shared<ElementModel> other, Finders finders);

    std::string ToString() const override { return "ElimFishOtherCmd"; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    static constexpr float kCombineTime = 0.7f;

    Shared<ElementModel> m_otherElem;
    Ref<Element> m_otherElemView;
    float m_timeCount = 0;
    bool m_isCombineDone = false;
};

} // namespace match3
