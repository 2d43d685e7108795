/*
 * Constructing a reward from JSON reads nothing here and only calls `engine::Pending`.
 */
#include "match3/level/system_award_item.h"

#include "engine/core/pending.h"

namespace match3 {

SystemAwardItem::SystemAwardItem(const engine::Json&) {
    engine::Pending("match3: level flow");
}

} // namespace match3
