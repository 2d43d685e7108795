/*
 * Reads an offer of extra moves from JSON, with its price and the boosters that come with it.
 */
#include "match3/engine/core/add_moves_data.h"

#include "match3/level/system_award_item.h"
#include "match3/model/config/config_reader.h"

namespace match3 {

AddMovesData::AddMovesData(const engine::Json& json) {
    const ConfigReader reader(json);
    reader.Optional("Id", Id);
    reader.Optional("Cost", Cost);
    reader.Optional("AddMove", AddMove);
    // An offer without this key keeps an empty booster list.
    if (!reader.Has("AddBooster")) {
        return;
    }
    for (const Json& entry : ListOf(json["AddBooster"])) {
        // Marks each booster as got through this offer.
        AddBoosters.emplace_back(MakeShared<SystemAwardItem>(entry))->trackSource = TrackGotSource::AddMoves;
    }
}

} // namespace match3
