/*
 * Gives the board's fixtures their geometry: the area a curtain covers, the bends of a belt, and
 * the cells that road nodes and outer nozzles point to. Neighbouring cells are found by one Step
 * from the item's own position, so that position must be set first. The nozzle's constructor does
 * this, while a road node starts at -1, -1 and needs SetPosition.
 */
#include "match3/model/items/fixtures.h"

#include "match3/model/steps.h"

namespace match3 {

CurtainModel::CurtainModel(const CurtainConfig& config, int row, int col) : isOpen(config.isOpen) {
    SetPosition(row, col);
    SetSize(3, 3);
}

bool Conveyor::IsTurn() const {
    return !SameDirection(inDirection, outDirection);
}

std::string Conveyor::ToString() const {
    // The placeholders are numbered out of order: {2} is the incoming direction and {1} the
    // teleport id.
    return fmt::format("[Conveyor: outd:{0} ind:{2} teleId:{1}]", DirectionText(outDirection), teleInId,
                       DirectionText(inDirection));
}

std::string DyeRug::ToString() const {
    return fmt::format("[DyeRug pos:{0} color:{1}]", pos.ToString(), EnumName(color));
}

GridPosition RoadNodeModel::Neighbour(NextRoadNodeDirection side) const {
    switch (side) {
    case NextRoadNodeDirection::Up: return Step(Position(), kStepUp);
    case NextRoadNodeDirection::Down: return Step(Position(), kStepDown);
    case NextRoadNodeDirection::Left: return Step(Position(), kStepLeft);
    case NextRoadNodeDirection::Right: return Step(Position(), kStepRight);
    // None means that the road has no cell on this side.
    default: return GridPosition::invalid;
    }
}

NextRoadNodeDirection RoadNodeModel::GetReverseDirection(NextRoadNodeDirection direction) {
    switch (direction) {
    case NextRoadNodeDirection::Up: return NextRoadNodeDirection::Down;
    case NextRoadNodeDirection::Down: return NextRoadNodeDirection::Up;
    case NextRoadNodeDirection::Left: return NextRoadNodeDirection::Right;
    case NextRoadNodeDirection::Right: return NextRoadNodeDirection::Left;
    default: return NextRoadNodeDirection::None;
    }
}

bool RoadNodeModel::IsReverseDirection(NextRoadNodeDirection d1, NextRoadNodeDirection d2) {
    // Up and Down give true. So do None and None, because None is its own reverse; callers that
    // need a real link must rule it out.
    return d2 == GetReverseDirection(d1);
}

std::string RoadNodeModel::Name() const {
    return fmt::format("RoadNode:{}_{}", Row, Col);
}

OutBubbleNozzleModel::OutBubbleNozzleModel(const OutBubbleNozzleConfig& conf) : direction(conf.direction) {
    SetPosition(conf.row, conf.col);
}

GridPosition OutBubbleNozzleModel::targetPos() const {
    return Step(Position(), direction);
}

std::string OutBubbleNozzleModel::Name() const {
    return fmt::format("OutBubbleNozzle:{}_{}", Row, Col);
}

} // namespace match3
