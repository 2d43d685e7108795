/*
 * Keeps an item's place, size and hit points, and holds back refilling under a dead one.
 */
#include "match3/model/items/item_model.h"

#include "match3/engine/engine.h"

namespace match3 {

void ItemModel::SetPosition(int row, int col) {
    Row = row;
    Col = col;
}

void ItemModel::SetSize(int rowSpan, int colSpan) {
    RowSpan = rowSpan;
    ColSpan = colSpan;
}

void ItemModel::SetHp(int hp) {
    // Clamping precedes the comparison, so a hit at 0 changes nothing and LastHp keeps the value
    // before the last real change.
    hp = std::clamp(hp, 0, m_maxHp);
    if (!IsSteady() && hp != m_hp) {
        LastHp = std::exchange(m_hp, hp);
    }
}

void ItemModel::OnEliminate() const {
    if (const Ref<Engine> running = Engine::Existing(); running && IsDead() && forbiddenRecieveDelayTime > 0) {
        running->SetCellRecvDelayTime(Range(), forbiddenRecieveDelayTime);
    }
}

std::string ItemModel::ToString() const {
    return fmt::format("Item{}_{}", Row, Col);
}

} // namespace match3
