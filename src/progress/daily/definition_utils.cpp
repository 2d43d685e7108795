/*
 * Turns reward texts into items and back. NameAndCount does the parsing for both single-reward
 * functions, and the list functions join or cut such pieces at semicolons. The results own their
 * strings, so the text passed in need not outlive the call.
 */
#include "progress/daily/definition_utils.h"

#include "economy/rewards/reward_item.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "ui/framework/ui_global.h"

namespace DefinitionUtils {

namespace {

// "coin,5" gives coin and 5, "coin,x" gives coin and 0, and "coin" or "a,b,3" gives nothing.
std::optional<std::pair<std::string, int>> NameAndCount(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const std::vector<std::string> parts = engine::Split(text, ',');
    if (parts.size() != 2)
        return std::nullopt;
    return std::pair{parts[0], engine::TryParseInt(parts[1]).value_or(0)};
}

} // namespace

Shared<RewardItem> SplitReward(std::string_view text) {
    const auto split = NameAndCount(text);
    return split ? MakeShared<RewardItem>(split->first, split->second, "secret") : nullptr;
}

std::pair<std::string, int> SplitGiftReward(std::string_view text) {
    const auto split = NameAndCount(text);
    if (!split)
        return {{}, 0};
    return {UIGlobal::TryGetSeasonItemNowPrefab(split->first), split->second};
}

std::string RewardItemsToString(const std::vector<Shared<RewardItem>>& items) {
    std::string text;
    // The separator goes before each piece but the first, giving "a,1;b,2" with no semicolon at
    // the end. Items must not be null here or in Receive.
    for (const Shared<RewardItem>& item : items)
        text += (text.empty() ? "" : ";") + item->PrefabName() + "," + std::to_string(item->Num());
    return text;
}

std::vector<Shared<RewardItem>> StringToRewardItems(std::string_view text) {
    std::vector<Shared<RewardItem>> items;
    for (const std::string& part : engine::Split(text, ';')) {
        // SplitReward returns null for a malformed piece; dropping it keeps the list free of nulls
        // for the functions that dereference its items.
        if (const Shared<RewardItem> item = SplitReward(part))
            items.push_back(item);
    }
    return items;
}

std::vector<std::string> Combine(const std::string& text, const std::vector<std::string>& more) {
    std::vector<std::string> all{text};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

void Receive(const std::vector<Shared<RewardItem>>& items, Vector3 position) {
    for (const Shared<RewardItem>& item : items)
        item->Receive(position, false);
}

} // namespace DefinitionUtils
