#pragma once

#include "engine/values/date_time.h"

#include <string>
#include <vector>

// The rows of the album's card and pool tables.

enum class CardItemType { none = 0, common = 1, pond = 2, jokey = 3 };

// One card, or one pack, of the card table.
struct CollectCardDefinition {
    std::string cardName; // also the address of its picture
    CardItemType itemType = CardItemType::none;
    int rarity = 0; // stars, and credits for a copy; a pack's opening skin
    bool isGold = false;
    int createCount = 0; // cards in a pack
    std::string cardTag;
    std::string pondName; // a pack's pool, before the season is put in
    std::string key_Name;
    std::string groupName; // also the picture of the group
    std::string key_GroupName;
    bool isJokeyCard = false;
    bool isGoldJokeyCard = false;
};

struct CardGroupData {
    std::string groupName;
    std::string key_GroupName;
    std::vector<CollectCardDefinition> cardList;
};

struct RandomCardWithWidget {
    RandomCardWithWidget(std::string tag, int weight) : cardTag(std::move(tag)), weight(weight) {}

    std::string cardTag;
    int weight = 0;
};

// A pool that packs draw from: tags drawn once each, then weighted tags, which may name further pools.
struct PondDefinition {
    std::string pondName;
    std::vector<std::string> defaultCardTagList;
    std::vector<RandomCardWithWidget> randomCardTagList;
};

// A joker card and when it was got; nothing in the game makes one yet.
struct JokeyCardSaveData {
    std::string jokeyCardName;
    engine::DateTimeOffset getCardTime;
};
