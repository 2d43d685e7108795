/*
 * Builds the layers that lie under the pieces and decides how they react to props and conveyors.
 * Both Create overloads end in one switch, which picks the class by type, and the constructor then
 * sets size, hit points and flags.
 */
#include "match3/model/items/addition_model.h"

#include "match3/model/config/game_config.h"
#include "match3/model/config/layer_configs.h"
#include "match3/model/grid/cell_model.h"

namespace match3 {

Shared<AdditionModel> AdditionModel::Factory::Create(AdditionType type, int hp, int rowSpan, int colSpan) {
    switch (type) {
    case AdditionType::IceLayer:
    case AdditionType::Honey:
    case AdditionType::Cloud:
    case AdditionType::Tiles: return MakeShared<AdditionModel>(type, hp, rowSpan, colSpan);
    // Needs its own class so that the view path is the carpet's.
    case AdditionType::RedCarpet: return MakeShared<RedCarpetModel>(type, hp, rowSpan, colSpan);
    default: return nullptr;
    }
}

Shared<AdditionModel> AdditionModel::Factory::Create(const AdditionConfig& conf) {
    return Create(conf.type, conf.hp, conf.rowSpan, conf.colSpan);
}

AdditionModel::AdditionModel(AdditionType type, int hp, int rowSpan, int colSpan) : Type(type) {
    SetSize(rowSpan, colSpan);
    m_hp = hp;
    // The maximum depends on the type alone, not on the hit points passed in. It is in place
    // before SetHp runs.
    m_maxHp = GameConfig::GetMaxHP(type);
    InitProperties();
    SetHp(hp);
}

// Honey and clouds outlast the pieces on them: only a hit on their empty cell wears them down.
void AdditionModel::InitProperties() {
    Set(kElimOnUpDead);
    // Honey, clouds and carpets stay where they are while the belt moves.
    IsConvey = IsTiles() || IsIceLayer();
}

bool AdditionModel::CanUseProp(PropsType prop) const {
    const bool hits = prop == PropsType::Spoon || prop == PropsType::Brush || prop == PropsType::Plane;
    // Other props are refused, and so are these three on a steady or dead layer.
    return hits && IsElimOnUpDead() && !IsSteady() && !IsDead();
}

std::string AdditionModel::Name() const {
    return EnumName(Type);
}

std::string AdditionModel::ToString() const {
    return fmt::format("{}:{}_{}", Name(), Row, Col);
}

bool RedCarpetModel::VerifyFilter(const Ref<CellModel>& cell) {
    return cell && cell->HasAddition() && cell->Addition()->IsRedCarpet();
}

} // namespace match3
