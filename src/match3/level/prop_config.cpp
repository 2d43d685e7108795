/*
 * Turns the booster sheet into a flat list and searches it by id and type. The first call of
 * `Current` creates the one table and starts `Load`, which hands the sheet to `Parse` once it has
 * arrived.
 */
#include "match3/level/prop_config.h"

#include "match3/model/config/config_reader.h"
#include "match3/model/config/game_config.h"

namespace match3 {

std::string PropItem::ToString() const {
    return fmt::format("id:{} type:{} num:{} price:{} unlockLv:{} initNum:{}", id, type, num, price, UnlockLevel,
                       InitNum);
}

PropConfig& PropConfig::Current() {
    static PropConfig* const current = [] {
        // Never deleted, because `Load` may still be suspended and writes to this object when it
        // resumes.
        auto* config = new PropConfig;
        config->Load();
        return config;
    }();
    return *current;
}

Task<> PropConfig::Load() {
    Parse(co_await GameConfig::GetConfig("PropConf"));
}

void PropConfig::Parse(const Json& root) {
    items.clear();
    if (!root.IsObject() || root.Members().empty())
        return;
    // The rows are taken from the first member of the root, whatever its name, and their own keys
    // are ignored.
    for (const auto& [name, row] : root.Members().begin()->second.Members()) {
        items.push_back({row.GetInt("id"), row.GetInt("type"), row.GetInt("num"), row.GetInt("price"),
                         row.GetInt("unlockLv"), row.GetInt("initNum")});
    }
}

const PropItem* PropConfig::GetPropPayItem(int id, int type) const {
    const auto found =
        std::ranges::find_if(items, [&](const PropItem& item) { return item.id == id && item.type == type; });
    // Points into `items`, so the result must not be kept across another `Parse`.
    return found == items.end() ? nullptr : &*found;
}

} // namespace match3
