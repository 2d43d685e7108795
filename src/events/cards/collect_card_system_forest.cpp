/*
 * Starts the garden's card album and ties it to the game. TryCheckCollectCardSystem tests the
 * player's finished goals, preloads the assets and then runs InitCollectCardSystem, which takes
 * the tables, fills the hooks, registers the event handlers and hands the tables and hooks to
 * CollectCardSystem. From then on the album reaches the game through those hooks and events, which
 * the free functions handle chiefly by showing or hiding panels. Packs go through GivePack, which
 * stores the cards first and shows them afterwards. The remaining helpers resolve season names and
 * read the album's scores.
 */
#include "events/cards/collect_card_system_forest.h"

#include "economy/rewards/reward_pack_system.h"
#include "engine/values/strings.h"
#include "events/cards/card_album_panel_data.h"
#include "events/cards/card_records.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/common/event_manager.h"
#include "platform/config/config_service.h"
#include "progress/daily/event_notice_panels.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"

namespace {

CollectCardSystem& Album() {
    return CollectCardSystem::Instance();
}

void HidePanel(std::string panelName) {
    UISystem::Instance().HideUI(panelName);
}

// The panel's name ends in the current season, so each season needs a group panel of its own: a
// curSeason of "S2" asks for "UIPanel_CardGroup_S2".
void OpenCardGroupPanel() {
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_CardGroup_" + Album().curSeason));
}

void OpenCollectCardPanel(std::string groupName) {
    UISystem::Instance().ShowUI(MakeShared<UIPanel_CollectCardData_Love>(std::move(groupName)));
}

void OpenCardInfoPanel(std::string cardName) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CollectCardDetail>(std::move(cardName)));
}

// The joker events have no behaviour in this game.
void Ignore(std::string) {}
void IgnoreChoice(bool, std::string, bool) {}

void OpenCompleteGroup(std::string groupName) {
    Album().CheckGroupCompleted(groupName);
}

void OpenCompleteTotal() {
    Album().CheckAllCardsCollected();
}

// Empty pieces are kept, so there is one part more than there are underscores: "Season_Pack1"
// gives two, "Pack1" one, "Season_" two with the second empty, and an empty name a single empty
// part.
std::vector<std::string> SplitAtUnderscore(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = name.find('_', from)) != std::string::npos; from = at + 1)
        parts.push_back(name.substr(from, at - from));
    parts.push_back(name.substr(from));
    return parts;
}

} // namespace

void CollectCardSystem_Forest::TryCheckCollectCardSystem(std::function<void(bool)> onSuccess) {
    const Shared<LevelData> level = Game::CurrentLevelData();
    // Without level data the album counts as locked. With 14 goals complete the answer is false
    // and nothing is preloaded; with 15 the preload starts.
    if (!level || level->GoalsCompleteInAllChains() < kGoalsToUnlock) {
        if (onSuccess)
            onSuccess(false);
        return;
    }
    AssetFetchSystem::Instance().PreloadAssetsWithCallback(kAssetLabel, [this, onSuccess](bool result) {
        if (result)
            InitCollectCardSystem();
        if (onSuccess)
            onSuccess(result);
    });
}

void CollectCardSystem_Forest::InitCollectCardSystem() {
    // This block is passed once. The tables can be taken a single time, so a later call, such as
    // one through ReInitSystem, has to reuse cardJson and pondJson, and it must not register the
    // handlers again.
    if (!hasInitSystem) {
        try {
            cardJson = ConfigService::TakeTable("CollectCards");
            pondJson = ConfigService::TakeTable("Lootable_CollectCards");
            languageFunc = [](const std::string& key) { return ScriptLocalization::Get(key); };
            getNameWithAtlas = [](const std::string& sprite) { return sprite; };
            giveRewardsAction = [](const RewardPackContainer& rewards, bool) {
                RewardPackSystem::Instance().GiveReward(rewards, true);
            };
            refreshCardGroupView = [] {};
            ShowTipWithPos = [](const std::string&, Vector3) {};
            OnChangeSeason = [this](const std::string& oldSeason, std::function<void()> continuation) {
                if (!hasInitSystem)
                    return;
                // With no old season there is no ended album to show and the change goes on at
                // once. Otherwise the ended panel is given the continuation.
                if (oldSeason.empty())
                    continuation();
                else
                    UISystem::Instance().ShowUI(
                        MakeShared<UIPanel_CollectCard_EndedData>(oldSeason, std::move(continuation)));
            };
            ReInitSystem = [this] { InitCollectCardSystem(); };
            SetTipsShow = [](const std::string&, Ref<SceneObject>) {};
            AddRegisterEvent();
            // Raised last, so that an exception above leaves the block to be tried again, and
            // before InitSystem below, because OnChangeSeason drops its continuation while the
            // flag is down.
            hasInitSystem = true;
        } catch (const std::exception& error) {
            Log::Error("card album: {}", error.what());
        }
    }
    Album().InitSystem(1, cardJson, pondJson, languageFunc, getNameWithAtlas, giveRewardsAction, refreshCardGroupView,
                       OnChangeSeason, ShowTipWithPos, ReInitSystem, SetTipsShow);
}

void CollectCardSystem_Forest::AddRegisterEvent() {
    EventManager::RegisterEvent(CollectCardSystem::Event_HideUI, &HidePanel);
    EventManager::RegisterEvent(CollectCardSystem::Event_OpenCardGroupPanel, &OpenCardGroupPanel);
    EventManager::RegisterEvent(CollectCardSystem::Event_OpenCollectCardPanel, &OpenCollectCardPanel);
    EventManager::RegisterEvent(CollectCardSystem::Event_IsChooseNow, &Ignore);
    EventManager::RegisterEvent(CollectCardSystem::Event_OpenJokerCardChoose, &Ignore);
    EventManager::RegisterEvent(CollectCardSystem::Event_OpenConfirmChoose, &IgnoreChoice);
    EventManager::RegisterEvent(CollectCardSystem::Event_OpenCompelteGroup, &OpenCompleteGroup);
    EventManager::RegisterEvent(CollectCardSystem::Event_OpenCompelteTotal, &OpenCompleteTotal);
    EventManager::RegisterEvent(CollectCardSystem::Event_OpenCardInfoPanel, &OpenCardInfoPanel);
}

// Showing the help panel stores nothing. The mark is set by the callback handed to that panel, so
// a guide broken off before then is shown again.
void CollectCardSystem_Forest::TryStartCollectGuide() {
    if (CardAlbumRecord::FirstCardGuide.Get())
        return;
    UISystem::Instance().ShowUI(MakeShared<UIPanel_CollectCard_HelpData>(
        [] { GivePack(kGuidePack, [] { CardAlbumRecord::FirstCardGuide.Set(true); }); }));
}

void CollectCardSystem_Forest::GivePack(const std::string& packName, const std::function<void()>& alongside,
                                        std::function<void()> claimPackAction) {
    // Here claimPackAction is dropped uncalled, since no pack is shown that could be claimed.
    if (!Album().hasInitSystem) {
        if (alongside)
            alongside();
        return;
    }
    // Carries the granted cards out of the commit, so that the panel shows the very cards that
    // were stored and not a second draw.
    std::optional<CollectCardSystem::GrantedPack> granted;
    QzSaveLoad::SaveTogether([&] {
        if (alongside)
            alongside();
        granted = Album().GrantCards(Album().OpenCardPackage(packName));
    });
    Album().RewardCardPack(packName, std::move(claimPackAction), std::move(granted));
}

// True for exactly two parts of which the first is "Season": "Season_Pack1" passes,
// "Season_Pack_1" and "Spring_Pack1" do not.
bool CollectCardSystem_Forest::IsDifferenceSeasonReward(const std::string& rewardName) {
    if (rewardName.empty())
        return false;
    const auto parts = SplitAtUnderscore(rewardName);
    return parts.size() == 2 && parts[0] == "Season";
}

// Puts the running season in place of the word "Season": with a curSeason of "S2", "Season_Chest1"
// becomes "S2_Chest1". Names of another shape give the literal "Season_Pack1".
std::string CollectCardSystem_Forest::GetCurSeasonPackOrChest(const std::string& preName) {
    const auto parts = SplitAtUnderscore(preName);
    if (parts.size() == 2 && parts[0] == "Season")
        return Album().curSeason + "_" + parts[1];
    return "Season_Pack1";
}

bool CollectCardSystem_Forest::HasEnoughPoint(int cost) {
    return Album().curScore >= cost;
}

// A card scores its rarity, so one of rarity 4 gives 4; an ID that the album does not know gives
// 1.
int CollectCardSystem_Forest::GetCardToScore(const std::string& cardID) {
    const CollectCardDefinition* card = Album().totalCardDic.Find(cardID);
    return card ? card->rarity : 1;
}

std::string CollectCardSystem_Forest::GetSaveDataToFirestore() const {
    return Album().GetSaveDataToFirestore();
}

void CollectCardSystem_Forest::SetSaveDataFromFirestore(const std::string& dataStr) {
    Album().SetSaveDataFromFirestore(dataStr);
}
