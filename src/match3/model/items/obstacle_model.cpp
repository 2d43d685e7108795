/*
 * Builds the covers over pieces and answers whether a booster can be used on one. The config
 * constructor and both factory methods end in the first constructor, which turns the type into
 * behaviour flags and sets the hit points. Config data always yields a cover of one cell.
 */
#include "match3/model/items/obstacle_model.h"

#include "match3/model/config/game_config.h"
#include "match3/model/config/layer_configs.h"

namespace match3 {

ObstacleModel::ObstacleModel(ObstacleType type, int hp, int rowSpan, int colSpan, ElementColor color)
    : Type(type), color(color) {
    SetSize(rowSpan, colSpan);
    // FlagsOfType reads Type, which the initializer list has already set by now.
    Set(FlagsOfType());
    m_hp = hp;
    // The maximum goes by the type alone, so a cover may start with an hp other than its maximum.
    m_maxHp = GameConfig::GetMaxHP(type);
    SetHp(hp);
}

ObstacleModel::ObstacleModel(const ObstacleConfig& conf) : ObstacleModel(conf.type, conf.hp, 1, 1, conf.color) {}

Shared<ObstacleModel> ObstacleModel::CreateBubble() {
    return MakeShared<ObstacleModel>(ObstacleType::Bubble, 1);
}

Shared<ObstacleModel> ObstacleModel::CreatePretzel() {
    return MakeShared<ObstacleModel>(ObstacleType::Pretzel, 1);
}

ItemModel::Flags ObstacleModel::FlagsOfType() const {
    switch (Type) {
    case ObstacleType::Pretzel:
    case ObstacleType::IceBlock: return kElimByMatchElimDown | kElimByBomb;
    case ObstacleType::Bubble: return kElimByMatchElimDown | kElimByBomb | kReverse | kMovable | kPassElim | kSwappable;
    case ObstacleType::Chain: return kBlockConveyor | kCoverColor | kInvincible;
    case ObstacleType::Container: return kCoverColor | kElimByBomb | kSideElimByMatch;
    default: return 0;
    }
}

bool ObstacleModel::CanUseProp(PropsType prop) const {
    const bool hits = prop == PropsType::Spoon || prop == PropsType::Brush || prop == PropsType::Plane;
    return hits && IsElimByBomb() && !IsSteady() && !IsInvincible() && !IsDead();
}

std::string ObstacleModel::Name() const {
    return EnumName(Type);
}

std::string ObstacleModel::ToString() const {
    return fmt::format("{}:{}_{}", Name(), Row, Col);
}

} // namespace match3
