#pragma once

#include <string>

// So many of one currency or board object, with a label of where it comes from.
class RewardItem {
public:
    RewardItem(std::string prefabName, int num, std::string source = {})
        : prefabName(std::move(prefabName)), num(num), source(std::move(source)) {}
    virtual ~RewardItem() = default;

    std::string prefabName;
    int num = 0;
    std::string source;
};
