#pragma once

#include "engine/prelude.h"

#include <optional>
#include <string>
#include <vector>

class RewardItem;

// Reward texts of the form "name,count", as the daily goals and the advert rewards write them.
namespace DefinitionUtils {

// Exactly one comma, else nothing; a count that is no number is 0. The item's source is "secret".
Shared<RewardItem> SplitReward(std::string_view text);
// The same split, with the name as the current season shows it. An empty name and 0 when it does not split.
std::pair<std::string, int> SplitGiftReward(std::string_view text);
std::string RewardItemsToString(const std::vector<Shared<RewardItem>>& items);
// Pieces that do not split into a name and a count are skipped.
std::vector<Shared<RewardItem>> StringToRewardItems(std::string_view text);
std::vector<std::string> Combine(const std::string& text, const std::vector<std::string>& more);
// At a world position.
void Receive(const std::vector<Shared<RewardItem>>& items, Vector3 position);

} // namespace DefinitionUtils
