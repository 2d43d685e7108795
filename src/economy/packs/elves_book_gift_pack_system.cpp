/*
 * Decides after a merge whether to push an offer of grown elves one level higher, builds its pack,
 * and counts how often it was pushed. A push passes the area and power test, then finds a row by
 * level and merge size, then checks the stored count and the cooldown; only then does the panel
 * open and the new state get stored. The count, the last push time and the day boundary live in
 * stored keys, with members as working copies, so LimitTimesValue has to be read before IsCD uses
 * it.
 */
#include "economy/packs/elves_book_gift_pack_system.h"

#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/ui_panel_general_pack.h"
#include "game/game.h"
#include "services/module/time_system.h"
#include "services/sync/server_utils.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"

const StoredInt ElvesBookGiftPackSystem::LimitTimesKey{"LimitTimesKey"};
const StoredLong ElvesBookGiftPackSystem::pushGiftPackCD{"PushGiftPackCD"};
const StoredText ElvesBookGiftPackSystem::endDateTimeKey{"endDateTimeKey"};

namespace {

// One row of the offer table: `gems` and `elves` are the amounts of the two gifts, and `payID`
// goes with the pack when it is registered.
struct Offer {
    int level;
    bool five;
    int gems;
    int elves;
    float price;
    const char* payID;
};

// By the merged elf's level and whether five were merged.
constexpr Offer k_offers[] = {
    {1, true, 400, 3, 8.99f, "164"},   {1, false, 200, 2, 4.99f, "165"},  {2, true, 500, 3, 19.99f, "166"},
    {2, false, 500, 2, 14.99f, "167"}, {3, true, 1000, 3, 29.99f, "168"}, {3, false, 500, 2, 19.99f, "169"},
};

// Null for a level outside the table, which is how elves above level 3 get no offer.
const Offer* FindOffer(int level, bool five) {
    for (const Offer& offer : k_offers) {
        if (offer.level == level && offer.five == five)
            return &offer;
    }
    return nullptr;
}

} // namespace

bool ElvesBookGiftPackSystem::CanShowPack() const {
    return Game::InAHomeArea() && UIGlobal::GetHomeElvesPower() >= ShowPackPowerLimit;
}

bool ElvesBookGiftPackSystem::CheckCanPushElvesBookGiftPack(bool isMatch5, const std::string& prefabName) {
    Shared<MatchObjectDefinition> def;
    if (prefabName.empty() || !CanShowPack() || !MatchObjectDefinition::TryGetValue(prefabName, def) || !def ||
        def->IsEgg)
        return false;
    int discount = 0;
    const Shared<PremiumCurrencyPackDefinition> pack = GetPackDefinition(isMatch5, *def, discount);
    if (!pack)
        return false;
    // Read before IsCD, which compares this member with the maximum. A key never written reads as
    // 0 and refuses the push until RefreshLimitTimes has filled it.
    LimitTimesValue = LimitTimesKey.Get(0);
    if (LimitTimesValue <= 0 || IsCD())
        return false;

    // Emptied first, so that rewards the pack may already hold are not listed beside the ones
    // added here.
    pack->RewardPackList.clear();
    for (const GiftReward& gift : pack->Gifts())
        pack->RewardPackList.emplace_back(gift.name, gift.num);
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_GeneralPack>(GeneralPackType::GeneralPack_elvesBook,
                                                                    Wording::Term("Script/ElfPack_Title"),
                                                                    Wording::Term("Script/ElfPack_Content"), pack, ""));

    // The boundary is the coming server midnight: a push at 15:00 on the 3rd stores 00:00 on the
    // 4th. Each push stores it anew.
    const engine::DateTime today = TimeSystem::ServerUtcNow().Date();
    endDateTime = engine::DateTimeOffset(today.AddDays(1), engine::TimeSpan());
    --LimitTimesValue;
    LimitTimesKey.Set(LimitTimesValue);
    // The cooldown is measured by the client's clock, here and in IsCD, while the day boundary
    // goes by the server's.
    pushGiftPackCD.Set(TimeSystem::ClientDateTimeOffsetUtcNow().UtcTicks());
    endDateTimeKey.Set(endDateTime.UtcDateTime().ToString());
    return true;
}

Shared<PremiumCurrencyPackDefinition>
ElvesBookGiftPackSystem::GetPackDefinition(bool isMatch5, const MatchObjectDefinition& def, int& discount) const {
    if (!def.IsAMonsterDef() || !def.HasChain || !def.ChainObj)
        return nullptr;
    const Offer* offer = FindOffer(def.ItemLevel, isMatch5);
    if (!offer)
        return nullptr;
    // Set before the chain is searched, so it can hold a value even when null is returned.
    discount = def.ItemLevel == 3 ? 700 : 400;
    // The breed's egg sits in the chain too, but the offer is of grown elves.
    const DiscoveryChain& chain = *def.ChainObj;
    for (int i = 0; i < chain.ChainSize; ++i) {
        const Shared<MatchObjectDefinition>& member = chain.Chain.at(i);
        if (!member || member->IsEgg || member->ItemLevel != def.ItemLevel + 1)
            continue;
        // Five merged elves of level 2, for example, give 500 gems and 3 elves of level 3 for
        // 19.99.
        std::vector<GiftReward> gifts = {{"gems", offer->gems}, {member->PrefabName, offer->elves}};
        return PremiumCurrencyPackDefinition::Register(ElvesBookGiftPack, offer->payID, std::move(gifts), 0,
                                                       offer->price);
    }
    return nullptr;
}

bool ElvesBookGiftPackSystem::IsCD() {
    CDStartTime = pushGiftPackCD.Get(0);
    const std::int64_t elapsed = TimeSystem::ClientDateTimeOffsetUtcNow().UtcTicks() - CDStartTime;
    // A full count skips the cooldown, so the first push after a refill need not wait. Otherwise
    // exactly 6,000,000,000 ticks still count as cooling down, and one tick more does not.
    return elapsed < CooldownTicks + 1 && LimitTimesValue != MaxLimitTimes;
}

void ElvesBookGiftPackSystem::RefreshLimitTimes() {
    const engine::DateTime boundary = ServerUtils::ToDate(endDateTimeKey.Get());
    Ts = boundary - TimeSystem::ServerUtcNow();
    // Strictly negative: at the boundary itself the old count still holds.
    if (Ts.Ticks() < 0) {
        LimitTimesValue = MaxLimitTimes;
        LimitTimesKey.Set(LimitTimesValue);
    }
}

void ElvesBookGiftPackSystem::Debug() {
    LimitTimesValue = LimitTimesKey.Get(0);
}
