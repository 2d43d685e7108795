/*
 * Models an item that lies over a piece. Its type is fixed at construction and decides its flags,
 * while the colour stays open to change. IceBlock alone reports that it moves with the piece.
 */
#pragma once

#include "match3/model/items/item_model.h"

namespace match3 {

struct ObstacleConfig;

// A cover over a cell's piece.
class ObstacleModel : public ItemModel {
public:
    ObstacleModel(ObstacleType type, int hp, int rowSpan = 1, int colSpan = 1, ElementColor color = ElementColor::None);
    explicit ObstacleModel(const ObstacleConfig& conf);

    static Shared<ObstacleModel> CreateBubble();
    static Shared<ObstacleModel> CreatePretzel();

    const ObstacleType Type;
    ElementColor color;

    bool MoveWithElement() const { return Type == ObstacleType::IceBlock; }
    bool CanUseProp(PropsType prop) const override;
    std::string Name() const override;
    std::string ToString() const override;

private:
    Flags FlagsOfType() const;
};

} // namespace match3
