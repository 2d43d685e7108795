#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "platform/common/reward_pack.h"
#include "platform/storage/stored_key.h"
#include "settings/text/wording.h"

#include <functional>

class PremiumCurrencyPackDefinition;
class UIPanelDataBase;

// What the timed packs of the jigsaw and the event shop share: the flags that each pack remembers, and the
// three-plus-one offer that both make.

// A pack of these rewards, in their order.
RewardPackContainer PackOf(std::vector<RewardPack> rewards);

// The remembered flags of one pack, seen through its owner's fields. They are read from the store the first time a
// question needs them (`hasLoadData_` then turns true): whether the pack has opened by itself, and whether it was
// bought. A pack whose purchase has no key keeps it for this run of the game only; a lucky pack also keeps the number
// of its last purchase, and each purchase lets it open by itself again.
class PackFlags {
public:
    // The owner's fields; a pack without one has no such flag.
    struct Fields {
        bool* hasAutoShow = nullptr;
        bool* hasBuy = nullptr;
        int* lastBuyIndex = nullptr;
    };
    struct Keys {
        const StoredFlag* autoShow = nullptr;
        const StoredFlag* buy = nullptr; // none: bought for this run of the game only
        const StoredInt* lastBuyIndex = nullptr;
    };

    PackFlags(bool& hasLoadData, Fields fields, Keys keys) : hasLoadData_(hasLoadData), fields_(fields), keys_(keys) {}

    void Load() const;
    bool Bought() const;
    // Not yet opened by itself, nor bought in this run of the game where that is all that is remembered.
    bool CanAutoShow() const;
    void SaveAutoShow() const;
    void SaveBuy() const;
    // A lucky pack's purchase of pack `number`: the next one may open by itself.
    void SaveBuy(int number) const;
    // The lucky pack on offer: the one after the last bought, from 1 and up to `most`.
    int NextNumber(int most) const;
    // A new run: nothing shown, nothing bought.
    void Reset() const;

private:
    // Loads, then sets the field and stores the value where the pack has them.
    void Set(bool* field, const StoredFlag* key, bool value) const;

    bool& hasLoadData_;
    Fields fields_;
    Keys keys_;
};

// The number of a lucky pack by its save id, 1 to 6; 0 for any other pack.
int LuckyPackNumber(const std::string& saveID);

// Whether a paid pack carries a reward of that name, in any case: the lucky packs of the jigsaw and the event shop
// share their save ids and store products, and are told apart by the currency that each pays.
bool PaysReward(const PremiumCurrencyPackDefinition& pack, std::string_view name);

// The three-plus-one offer: three packs, each of a nest, gems and the event's own currency, and the three together.
// Any of the four purchases ends the offer.
namespace three_add_one {

struct Part {
    int nests;
    int gems;
    int currency;
};

// The contents of part 1, 2 or 3, with `nest` and the event's `currency`.
RewardPackContainer Container(const std::string& nest, const std::string& currency, const Part& part);

// The panel data of the offer in `asset`, counting down to `end`; `bought` runs after any of the four purchases.
Shared<UIPanelDataBase> PanelData(const std::string& asset, Wording title, Wording desc, engine::DateTimeOffset end,
                                  const RewardPackContainer& part1, const RewardPackContainer& part2,
                                  const RewardPackContainer& part3, const std::function<void()>& bought);

} // namespace three_add_one
