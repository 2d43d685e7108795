#include "economy/rewards/reward_item.h"

#include "engine/core/pending.h"

RewardItem::RewardItem(const Shared<SaveData_RewardItem>&) {
    engine::Pending("economy: wallet");
}

RewardItem::RewardItem(QzBinaryReader&) {
    engine::Pending("economy: wallet");
}

std::string RewardItem::GetNumText() const {
    engine::Pending("economy: wallet");
    return {};
}

bool RewardItem::Receive(Vector3, bool) {
    engine::Pending("economy: wallet");
    return {};
}

void RewardItem::GetRewardLucky() {
    engine::Pending("economy: wallet");
}

void RewardItem::InitFromSaveData(const Shared<SaveData_RewardItem>&) {
    engine::Pending("economy: wallet");
}

Shared<SaveData_RewardItem> RewardItem::GetSaveDataObject() const {
    engine::Pending("economy: wallet");
    return {};
}

void RewardItem::InitHomeRewardList() {
    engine::Pending("economy: wallet");
}

void RewardItem::InitHomeRewardListFromSaveData(const Shared<SaveData_HomeRewardList>&) {
    engine::Pending("economy: wallet");
}

Shared<SaveData_HomeRewardList> RewardItem::GetHomeRewardListSaveDataObject() {
    engine::Pending("economy: wallet");
    return {};
}

void RewardItem::AddItemListToSaveHomeRewardList(const std::vector<Shared<RewardItem>>&) {
    engine::Pending("economy: wallet");
}

void RewardItem::AddItemToSaveHomeRewardList(const Shared<RewardItem>&) {
    engine::Pending("economy: wallet");
}

Task<> RewardItem::TakeHomeRewardItemDrop() {
    // With no co_await or co_return this is a plain function, not a coroutine: the report is made
    // during the call itself, and the Task handed back is a default one.
    engine::Pending("economy: wallet");
    return {};
}

RewardPackItem GiftItem::ToGiftPackItem() const {
    engine::Pending("economy: wallet");
    return {};
}

std::string GiftItem::GetPrefabName() const {
    engine::Pending("economy: wallet");
    return {};
}
