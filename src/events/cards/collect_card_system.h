#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "engine/values/json.h"
#include "engine/values/ordered_map.h"
#include "events/cards/card_records.h"
#include "events/cards/collect_card_definitions.h"
#include "game/activity_state.h"
#include "platform/common/reward_pack.h"
#include "platform/common/singleton.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Qelm::Timer {
class Timer_DeadTime;
}

// The seasonal card album: the season's cards, groups, packs and pools, the player's collection and claims, the
// drawing of packs and the album's record. It knows nothing of the garden; what it needs of the game comes in as hooks
// given to `InitSystem`, which only the game's edition (`CollectCardSystem_Forest`) calls.
class CollectCardSystem : public SingletonClass<CollectCardSystem> {
public:
    static constexpr auto Event_HideUI = "Event_HideUI";
    static constexpr auto Event_OpenCardGroupPanel = "Event_OpenCardGroupPanel";
    static constexpr auto Event_OpenCollectCardPanel = "Event_OpenCollectCardPanel";
    static constexpr auto Event_OpenCardInfoPanel = "Event_OpenCardInfoPanel";
    static constexpr auto Event_IsChooseNow = "Event_IsChooseNow";
    static constexpr auto Event_OpenJokerCardChoose = "Event_OpenJokerCardChoose";
    static constexpr auto Event_OpenConfirmChoose = "Event_OpenConfirmChoose";
    static constexpr auto Event_OpenGuidePanel = "Event_OpenGuidePanel";
    static constexpr auto Event_OpenCompelteGroup = "Event_OpenCompelteGroup";
    static constexpr auto Event_OpenCompelteTotal = "Event_OpenCompelteTotal";
    static constexpr const StoredText& SaveKey_CollectCard = CardAlbumRecord::CollectCard;
    static constexpr const StoredInt& SaveKey_CardCredits = CardAlbumRecord::CardCredits;
    static constexpr const StoredFlag& FIRST_CARD_GUIDE = CardAlbumRecord::FirstCardGuide;
    static constexpr int canMaxSendEveryday = 2;

    using TextHook = std::function<std::string(const std::string&)>;
    using GiveRewardsHook = std::function<void(const RewardPackContainer&, bool)>;
    using ChangeSeasonHook = std::function<void(const std::string&, std::function<void()>)>;
    using TipWithPosHook = std::function<void(const std::string&, Vector3)>;
    using TipHook = std::function<void(const std::string&, Ref<SceneObject>)>;

    // --- Life ---

    // Picks the season, and on the first call inside its window builds the tables, loads the record and announces
    // what is complete but unclaimed. `curLevel` is not used.
    void InitSystem(std::int64_t curLevel, const engine::Json& cardJson, const engine::Json& pondJson,
                    TextHook getNameByKey, TextHook getSpriteNameWithAtlas, GiveRewardsHook giveRewardsAction,
                    std::function<void()> refreshCardGroupView, ChangeSeasonHook onChangeSeason,
                    TipWithPosHook showTipWithPos, std::function<void()> reInitSystem, TipHook tipsAction);
    void InitLeagueCard(std::function<bool()> isInLeague, std::function<void(const std::string&)> requestCardAction,
                        std::function<void(const std::string&)> sendCardAction, std::function<bool()> isRequestInCD);

    void ParseRemoteConfig();
    // Both add a table's rows to the tables without clearing them, and throw on a table that is no list, a row without
    // its name or a name given twice. A null table has no rows.
    void ParseCardJson(const engine::Json& json);
    void ParsePondJson(const engine::Json& json);
    void LoadData();
    void SaveData();
    void TryGiveGroupAndFinalRewardOnInitSystem();

    std::string GetSaveDataToFirestore() const;
    void SetSaveDataFromFirestore(const std::string& dataStr);

    // --- Packs and cards ---

    // A pack's cards as they were put into the album: all of them, and the places of those owned already, with the
    // credits that each of those turned into.
    struct GrantedPack {
        std::vector<std::string> cards;
        std::vector<std::pair<std::size_t, int>> credited;

        // The cards that were not owned before.
        std::vector<std::string> NewCards() const;
    };
    // Puts the cards of an opened pack into the album at once, so that they reach the store in one commit.
    GrantedPack GrantCards(const std::vector<std::string>& cards);

    // Opens the pack panel, once the album is built. A pack that `granted` holds is in the album already, and the
    // panel only shows it.
    void RewardCardPack(const std::string& cardPackName, std::function<void()> claimPackAction = {},
                        std::optional<GrantedPack> granted = {});
    // The distinct cards drawn for one pack, at most four; changes nothing.
    std::vector<std::string> OpenCardPackage(const std::string& packageName) const;
    std::string GetRandomCardTagFromPond(const std::vector<RandomCardWithWidget>& widgetList) const;
    std::vector<std::string> ScreenCardListByCountLessNine(std::vector<std::string> list) const { return list; }

    void AddCardByList(const std::vector<std::string>& cardNameList);
    void AddCardByNameAndCount(const std::string& cardName, int count);
    bool ReduceCard(const std::string& cardName, int count);
    void CheckOnGetCard(const std::string& cardName);
    void ResetNeedCheckCardListAction(const std::vector<std::string>& cardNameList);

    int GetCreditCoins() const;
    void AddCreditCoins(int value);
    void AddCardCredits(int added) { AddCreditCoins(added); }

    bool IsJokeyCard(const std::string& cardName) const;
    bool IsGoldJokeyCard(const std::string& cardName) const;
    bool IsOwned(const std::string& cardName) const { return saveCardDic.Contains(cardName); }
    engine::OrderedMap<std::string, CollectCardDefinition> GetCommonCardDic() const;
    engine::OrderedMap<std::string, CollectCardDefinition> GetCurSeasonCommonCardDic() const;

    // --- Groups, album and marks ---

    int GetCompletedGroup() const;
    bool IsGroupComplete(const CardGroupData& group) const;
    // Whether every card of the current season, jokers aside, is owned.
    bool CheckAllCardCollected() const;
    void CheckGroupCompleted(const std::string& groupName);
    void CheckAllCardsCollected();
    void CheckGiveGroupReward(const std::string& groupName);
    void CheckGiveFinalReward();
    void ClaimGroupReward(const std::string& groupName, const RewardPackContainer& rewardPackContainer);
    void ClaimFinalReward();

    bool IsNewCard(const std::string& cardName) const;
    void TrySetCardNotNew(const std::string& groupName);
    bool IsOwnNewThisGroup(const std::string& groupName) const;
    void SetOnlyShowDontHaveCard(bool flag);
    void AddScore(int add);

    int HasSendCountToday();
    bool CanSend(const std::string& cardName) const;
    void SendCard(const std::string& cardName);
    void SendCardCallBack();
    bool CanRequest(const std::string& cardName) const;
    void AskForCard(const std::string& cardName);

    // --- Views ---

    engine::OrderedMap<std::string, CardGroupData> cur_cardGroupDic() const;
    std::string seasonBookName() const { return curSeason + "_Book"; }
    std::string UIPanel_CollectCard() const { return "UIPanel_CollectCard_" + curSeason; }
    std::string UIPanel_OpenCardPakage() const { return "UIPanel_OpenCardPakage_" + curSeason; }
    engine::DateTimeOffset SeasonEnd() const { return startTime.AddDays(lastDay); }

    // The current season's cards owned and all of them.
    int CollectedCardCount() const;
    int DefinedCardCount() const;

    // What the season-end notice counts of a season that has ended: its cards owned and all of them, its groups
    // completed and all of them, by the record that the season change set aside.
    struct SeasonTally {
        int ownedCards = 0;
        int cards = 0;
        int completeGroups = 0;
        int groups = 0;
    };
    SeasonTally EndedSeasonTally(const std::string& season) const;

    // --- State ---

    // After cards are taken away; the album page redraws.
    Event<> refreshCollectCardPanel;
    ActivityModuleState collectActivityState = ActivityModuleState::None;
    engine::OrderedMap<std::string, CollectCardDefinition> totalCardDic;
    engine::OrderedMap<std::string, CollectCardDefinition> cardPackageDic;
    engine::OrderedMap<std::string, CardGroupData> cardGroupDic;
    engine::OrderedMap<std::string, std::vector<std::string>> cardListByTag;
    engine::OrderedMap<std::string, PondDefinition> pondDic;
    engine::DateTimeOffset curSeasonStartTime;
    // A card is owned while its key is here, whatever the count.
    engine::OrderedMap<std::string, int> saveCardDic;
    engine::DateTimeOffset lastSendCardTime;
    int sendCardCountToday = 0;
    bool IsOnlyShowDontHaveCard = true;
    engine::OrderedMap<std::string, bool> hasClaimGroupRewards;
    bool hasClaimFinalReward = false;
    std::vector<std::string> newGetCardList;
    int curScore = 0;
    std::string curSeason;
    engine::DateTimeOffset startTime;
    int lastDay = 60;
    engine::OrderedMap<std::string, RewardPackContainer> totalRewardDic;

    TextHook GetNameByKey;
    TextHook GetSpriteNameWithAtlas;
    GiveRewardsHook GiveRewardsAction;
    std::function<void()> RefreshCardGroupView;
    ChangeSeasonHook OnChangeSeason;
    TipWithPosHook ShowTipWithPos;
    TipHook SetTipAction;
    std::function<void()> ReInitSystem;
    bool hasInitSystem = false;

    std::function<bool()> IsInLeague;
    std::function<void(const std::string&)> RequestCardaction;
    std::function<void(const std::string&)> SendCardAction;
    std::function<bool()> IsRequestInCD;

    // The group check of the last pack opened, run when its cards are claimed.
    std::function<void()> CheckCompleteGroupByOpenPackage;
    std::vector<std::string> needCheckCardList;
    // Groups whose completion was announced since the game started.
    std::vector<std::string> preShowList;
    // When new-card marks are cleared.
    Event<> newCardPointAction;

private:
    bool Runs() const { return collectActivityState == ActivityModuleState::Success; }
    std::string SeasonPondName(const std::string& pondName) const;
    // What the continuation of a season change forgets.
    void ForgetTables();

    // The cards of the record that a season change set aside, for the notice of the season that ended.
    engine::OrderedMap<std::string, int> m_endedSeasonCards;
    Shared<Qelm::Timer::Timer_DeadTime> m_seasonEndTimer;
    // Counts the builds of the tables, so that a build that re-entered through a season change is not finished twice.
    int m_builds = 0;
};
