#pragma once

#include "engine/prelude.h"
#include "engine/values/json.h"
#include "events/cards/collect_card_system.h"
#include "platform/common/singleton.h"

#include <functional>

// The garden's side of the card album: when it unlocks, its downloads and tables, the game's hooks, the handlers of
// the album's events and the first-time guide that ends with a free pack.
class CollectCardSystem_Forest : public SingletonClass<CollectCardSystem_Forest> {
public:
    static constexpr int kGoalsToUnlock = 15;
    static constexpr auto kAssetLabel = "collectcard";
    static constexpr auto kGuidePack = "Season_Pack1";

    // Answers whether the album could start.
    void TryCheckCollectCardSystem(std::function<void(bool)> onSuccess);
    // The guide, once, until its help panel has been closed.
    void TryStartCollectGuide();
    // Gives the player a pack, once the album is built: its cards are the album's at once, in one commit with the game
    // as it stands and with what `alongside` changes (what paid for the pack, or the mark that it was given), so that a
    // kill at any moment keeps the pack exactly once; its panel then only shows them. Before the album is built only
    // `alongside` happens.
    static void GivePack(const std::string& packName, const std::function<void()>& alongside = {},
                         std::function<void()> claimPackAction = {});
    void InitCollectCardSystem();
    void AddRegisterEvent();

    static bool IsDifferenceSeasonReward(const std::string& rewardName);
    static std::string GetCurSeasonPackOrChest(const std::string& preName);
    static bool HasEnoughPoint(int cost);
    static int GetCardToScore(const std::string& cardID);
    void ChangeCardToScore(const std::string&, std::function<void()>) {}
    void TestAddCard() {}

    std::string GetSaveDataToFirestore() const;
    void SetSaveDataFromFirestore(const std::string& dataStr);

    // The tables, which the configuration gives up once they are taken.
    engine::Json cardJson;
    engine::Json pondJson;
    CollectCardSystem::TextHook getNameWithAtlas;
    CollectCardSystem::GiveRewardsHook giveRewardsAction;
    CollectCardSystem::TextHook languageFunc;
    CollectCardSystem::ChangeSeasonHook OnChangeSeason;
    std::function<void()> refreshCardGroupView;
    std::function<void()> ReInitSystem;
    CollectCardSystem::TipHook SetTipsShow;
    CollectCardSystem::TipWithPosHook ShowTipWithPos;
    bool hasInitSystem = false;

    // Trading with other players; nothing in the game sets them.
    std::function<bool()> IsAddLeague;
    std::function<bool()> IsRequestInCD;
    std::function<void(const std::string&)> RequestCardAction;
    std::function<void(const std::string&)> SendCardAction;
};
