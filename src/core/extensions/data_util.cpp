#include "core/extensions/data_util.h"

#include "economy/rewards/reward_item.h"
#include "engine/values/encoding.h"
#include "engine/values/strings.h"

std::string WqSecurity::Md5Sum(std::string_view strToEncrypt) {
    return engine::Md5Hex(engine::AsBytes(strToEncrypt));
}

std::string WqSecurity::Md5File(const std::string& path) {
    const auto digest = engine::Md5HexOfFile(path);
    if (!digest)
        throw std::runtime_error("Cannot read " + path);
    return engine::ToUpper(*digest);
}

std::vector<engine::Shared<RewardItem>> DefinitionUtils::StringToRewardItems(std::string_view text) {
    std::vector<engine::Shared<RewardItem>> items;
    for (const RewardPackItem& item : RewardPackItem::StringToList(text))
        items.push_back(engine::MakeShared<RewardItem>(item.Name, item.Num));
    return items;
}

std::string DefinitionUtils::RewardItemsToString(const std::vector<engine::Shared<RewardItem>>& items) {
    std::vector<std::string> parts;
    for (const engine::Shared<RewardItem>& item : items)
        parts.push_back(item->prefabName + "," + std::to_string(item->num));
    return engine::Join(";", parts);
}
