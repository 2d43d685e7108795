#pragma once

#include "engine/prelude.h"
#include "engine/values/json.h"
#include "match3/model/types.h"

namespace match3 {

// The row of one booster.
struct PropItem {
    static constexpr int kInLevel = 1;     // `id` is a PropsType.
    static constexpr int kBeforeLevel = 2; // `id` is a StartPropType.

    int id = 0;
    int type = 0;
    int num = 0; // In one purchase.
    int price = 0;
    int UnlockLevel = 0; // Never, for 0 and less.
    int InitNum = 0;

    std::string ToString() const;
};

// The sheet "PropConf". Until it has been read, it answers as if it had no rows.
class PropConfig : public engine::Tracked {
public:
    // The first use starts reading the sheet.
    static PropConfig& Current();

    std::vector<PropItem> items;

    void Parse(const engine::Json& root);

    // These are null when there is no such row.
    const PropItem* GetPropPayItem(int id, int type) const;
    const PropItem* GetPropItemByEnum(PropsType prop) const { return GetPropPayItem(ToInt(prop), PropItem::kInLevel); }
    const PropItem* GetPropItemByEnum(StartPropType prop) const {
        return GetPropPayItem(ToInt(prop), PropItem::kBeforeLevel);
    }

    bool IsPropUnlock(auto prop, int level) const {
        const PropItem* item = GetPropItemByEnum(prop);
        return item && item->UnlockLevel > 0 && level + 1 >= item->UnlockLevel;
    }
    int GetPropInitNum(auto prop) const {
        const PropItem* item = GetPropItemByEnum(prop);
        return item ? item->InitNum : 0;
    }

private:
    Task<> Load();
};

} // namespace match3
