#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}
namespace match3 {
enum class PropsType;
}

// A reward: what, how many, for which level's board, and where from. Its text form is "name,count[:target[,source]]",
// and a list's items are joined by ";".
class RewardPackItem {
public:
    RewardPackItem() = default;
    // An empty target is the home.
    RewardPackItem(std::string name, int num, std::string targetLevelID = {}, std::string source = {});
    static RewardPackItem FromPropsType(match3::PropsType propsType);

    bool IsValid() const { return !Name.empty() && Num > 0; }
    // Whether it is applied at once, wherever the player is.
    bool IsCurrency() const;
    std::string ShowPrefabName() const;
    std::string ShowCountText() const;
    void FixTargetLevelID();

    std::string ToString() const;
    static std::string ListToString(const std::vector<RewardPackItem>& rewardPackItems);
    // Bad text gives an item that is not valid. With `autoGetGroup`, a "group_" name becomes one of that group's.
    static RewardPackItem ToItem(std::string_view text, bool autoGetGroup = false);
    // Leaves out the items that are not valid.
    static std::vector<RewardPackItem> StringToList(std::string_view text, bool autoGetGroup = false);

    bool operator==(const RewardPackItem&) const = default;

    std::string Name;
    int Num = 0; // seconds, for a reward that lasts
    std::string TargetLevelID;
    std::string Source;
};

// An item in a JSON record is its text form; null reads as the empty item.
struct RewardPackItemConverter {
    static RewardPackItem ReadJson(const engine::Json& json);
    static engine::Json WriteJson(const RewardPackItem& item);
};
