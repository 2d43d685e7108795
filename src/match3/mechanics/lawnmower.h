#pragma once

#include "match3/engine/base_command.h"

// A lawnmower collects the jellies of its colour. Once it is full, it clears the line ahead of it and leaves.
namespace match3 {

class CellModel;
class Element;
class ElementLawnmower;
class ElementModel;

// One jelly's flight into a lawnmower.
class CollectJellyForLawnmower : public BaseCommand {
public:
    CollectJellyForLawnmower(Shared<ElementModel> element, Shared<ElementModel> lawnmower);

    std::string ToString() const override { return "CollectJellyForLawnmower"; }
    void Start() override;

private:
    void Land();

    Shared<ElementModel> m_elementModel;
    Shared<ElementModel> m_lawnmowerModel;
    Ref<Element> m_flyView;
    Ref<ElementLawnmower> m_targetView;
};

// Lets a full lawnmower go as soon as its view is ready.
class DelayElimLawnmower : public BaseCommand {
public:
    explicit DelayElimLawnmower(Ref<CellModel> cell);

    std::string ToString() const override { return "DelayElimLawnmower"; }
    bool BlocksSwaps() const override { return true; }
    void Update(float deltaTime) override;

private:
    Ref<CellModel> m_cell;
    Shared<ElementModel> m_element;
    Ref<ElementLawnmower> m_lawnmower;
};

// The drive to the edge of the board. Nothing falls into or out of the cells just ahead.
class TriggerLawnmowerCmd : public BaseCommand {
public:
    explicit TriggerLawnmowerCmd(Shared<ElementModel> element);

    std::string ToString() const override { return "TriggerLawnmowerCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    enum class CellLockState { None, Locked, Unlocked };

    struct PathCellConfig {
        Ref<CellModel> cell; // Empty for a hole.
        CellLockState cellLockState = CellLockState::None;
        bool eliminated = false;

        void Lock();
        void Unlock();
    };

    void FindPath();
    void Drive();
    void Mow(PathCellConfig& step) const;
    void Collect();

    Shared<ElementModel> m_element;
    Ref<ElementLawnmower> m_lawnmower;
    std::vector<PathCellConfig> m_path; // The nearest first.
    Vector3 m_moveBeginLocalPos{0};
    float m_moveTime = 0;
    float m_passTime = 0;
    int m_currentMaxLockedIndex = -1;
    bool m_isDriving = false;
    bool m_collected = false;
};

} // namespace match3
