#pragma once

#include "match3/model/config/layer_configs.h"

namespace match3 {

struct TargetModelChangeInfo;

// A goal of the level in play.
class TargetModel : public engine::SharedObject {
public:
    explicit TargetModel(const TargetConfig& conf = {});

    const ItemType Type;
    const int SubType; // A CollectionType, AdditionType, ElementType or ObstacleType, by `Type`.
    ElementColor Color() const { return m_conf.color; }
    bool IsFor(ElementType type) const { return Type == ItemType::Element && SubType == ToInt(type); }
    // The name of its icon.
    std::string Resource() const { return m_conf.GetResourceURL(); }

    int NumReq;
    int NumElim = 0;
    int NumFlyArrived = 0; // Collected items that have reached the icon.

    // The required number follows the board instead of being given.
    bool IsDynamic() const { return m_conf.num == 0; }
    bool IsComplete() const { return NumElim >= NumReq; }
    int GetRemainNum() const { return std::max(NumReq - NumElim, 0); }
    // Whether the goal counts such an item.
    bool EqualItem(ItemType type, int subType, ElementColor color) const;
    // Its progress is shown at once, without a flight.
    bool UpdateTargetsInstantly() const { return IsFor(ElementType::CottonCandy); }

    void AddNumElim(int count);
    // Tells the top bar of a counted item that has no flight to do so.
    void ShowWithoutFlight();
    // Only changes a dynamic goal.
    void AddNumReq(int count);
    // For the top bar, on each "LevelTargets" notice of this goal: counts what has arrived, and tells whether the goal
    // is complete with nothing left in flight.
    bool CountArrival(const TargetModelChangeInfo& change);

    void SetCheatWin() { NumElim = NumReq; }
    std::string GetRemain() const;

private:
    TargetConfig m_conf;
};

// The value of a "LevelTargets" notice.
struct TargetModelChangeInfo {
    Shared<TargetModel> targetModel;
    int changeValue = 0;              // What the number on the icon changes by.
    bool showAnim = false;            // Plays the icon's collect effect.
    bool isRequirementChange = false; // The board changed the goal; nothing was collected.
};

// The value of a "LevelTargetsInstantly" notice.
struct TargetModelInstantChangeInfo {
    Vector2 flySource; // Where in the world the collected item was.
};

} // namespace match3
