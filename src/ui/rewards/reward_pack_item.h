#pragma once

#include <string>
#include <string_view>
#include <vector>

// One reward: what, how many, for which level's board, and where from.
class RewardPackItem {
public:
    RewardPackItem() = default;
    RewardPackItem(std::string name, int num, std::string targetLevelID = {}, std::string source = {})
        : Name(std::move(name)), Num(num), TargetLevelID(std::move(targetLevelID)), Source(std::move(source)) {
        FixTargetLevelID();
    }

    // An item without a target is for the home.
    void FixTargetLevelID() {
        if (TargetLevelID.empty())
            TargetLevelID = "Level_Home";
    }
    bool IsCurrency() const;

    static std::vector<RewardPackItem> StringToList(std::string_view text, bool autoGetGroup = false);
    static std::string ListToString(const std::vector<RewardPackItem>& items);

    std::string Name;
    int Num = 0;
    std::string TargetLevelID;
    std::string Source;
};
