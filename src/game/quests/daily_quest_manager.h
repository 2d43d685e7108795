#pragma once

#include "core/containers/range.h"
#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "engine/values/json.h"
#include "engine/values/ordered_map.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class Component_DailyQuest_Ship;
class DrawnObject;
class MatchObjectDefinition;
class SaveData_DailyQuest;
class SaveData_PlayerData;

namespace Harrowick::Garden {

// One quest that the visiting ship may ask for: which object, how many, for which garden levels won, and how often.
class DailyQuestData : public engine::SharedObject {
public:
    DailyQuestData() = default;
    // The trade pass's stored form of a row when `load` is set; else an empty row.
    DailyQuestData(const std::string& text, bool load);
    // A row of the remote pool; what cannot be read is left out.
    static Shared<DailyQuestData> FromPoolRow(const engine::Json& row);
    engine::Json ToJson() const;

    std::string questId;
    std::optional<RangeI> levelRange; // garden levels won, the upper end not included
    int weight = 0;
    std::string requestedItemId;
    std::optional<RangeI> requestItemCount; // both ends can be drawn
    int rewardItemCount = 0;                // kept with the pool; the quest uses none
};

// The ship's request of the moment.
struct DailyQuestActiveInfo {
    DailyQuestActiveInfo() = default;
    DailyQuestActiveInfo(const DailyQuestData& quest, std::string textKey);

    std::string questId;
    std::string questTextKey;
    std::string requestedItemId;
    int requestedItemCount = 0;
    int collectedItemCount = 0;
};

// The player's part in the ship's quests, kept in the player's save.
struct DailyQuest {
    int numOfTimesPlayerEnteredCamp = 0;
    int numOfQuestsCompleted = 0;
    bool isEnabled = false;
    bool hasFeature = true;
    bool playerHasLookedAtQuest = false;
    engine::DateTime lastRefreshTime = engine::DateTime::UnixEpoch();
    std::optional<DailyQuestActiveInfo> activeQuestInfo;
    std::string previousQuestId;

    std::string ToString() const;
};

// The quests of the visiting ship that moors at the top of the camp: the pool from remote configuration, the choice
// of the next request, the objects handed over to it, and the ship itself. The daily trade pass owns the ship's
// rewards and its countdown, and asks for the next quest after a completed exchange.
class DailyQuestManager : public engine::SharedObject {
public:
    static constexpr std::string_view kShipName = "Vuzi_Ship";
    static constexpr std::string_view kPoolKey = "daily_quests";
    // Over the home's top row, east of the house at its western corner, whose sleep bar stands where the ship would
    // stand further west; its tap area keeps clear of the row's cells.
    static inline const Vector3 k_VuziSpawnPoint{1.7f, 15.6f, 0};
    static const std::array<std::string, 10> QUEST_TEXT_KEYS;

    DailyQuestManager();
    explicit DailyQuestManager(const Shared<SaveData_PlayerData>& data);

    // --- The pool ---

    void ReadJson();
    // Reads the configuration's pool into a tree on a thread of its own, for the next ReadJson to take where it reads
    // the same text.
    static void ReadPoolAhead();
    const std::vector<Shared<DailyQuestData>>& GetAllData() const { return allData; }
    const engine::OrderedMap<std::string, Shared<DailyQuestData>>& GetDataById() const { return dataById; }
    void SetAllData(std::vector<Shared<DailyQuestData>> data) { allData = std::move(data); }
    void SetDataById(engine::OrderedMap<std::string, Shared<DailyQuestData>> data) { dataById = std::move(data); }
    Shared<DailyQuestData> GetQuestData(const std::string& id) const { return dataById.Get(id); }

    // --- The feature ---

    bool IsEnabled() const { return quest.isEnabled; }
    bool CanEnable() const { return quest.hasFeature; }
    void Enable() { quest.isEnabled = true; }

    // --- The flow ---

    void OnEnterCamp(bool forceSpawn);
    Task<> UpdateQuestAction();
    Task<> SpawnShip();
    void OnTap();
    void OnQuestPopupOpen() { quest.playerHasLookedAtQuest = true; }
    const DailyQuestActiveInfo& ChooseNewQuest();
    void CompleteQuest();

    // --- Queries ---

    bool HasQuest() const { return quest.activeQuestInfo.has_value(); }
    bool IsCompleted() const;
    int GetRemainingItemCount() const;
    int GetRequestItemCount() const;
    int GetCollectedItemCount() const;
    std::string GetQuestText() const;
    std::string GetRequestedItemName();
    static Shared<MatchObjectDefinition> GetItemDefinition(const std::string& name);
    Shared<MatchObjectDefinition> GetRequestedItemDefinition();
    std::string GetRequestItemPrefab();
    int GetNumOfHelp() const { return quest.numOfQuestsCompleted; }
    Ref<DrawnObject> GetShip() const;
    int GetCountOfRequestedItemAvailableInCamp();
    bool ShouldShowNotLookedIndicator() const { return !quest.playerHasLookedAtQuest; }
    bool ShouldShowProgressIndicator() const { return quest.playerHasLookedAtQuest; }
    bool ShouldShowCollectItemsButton();
    bool ShouldShowCompleteQuestButton() const { return HasQuest() && IsCompleted(); }
    bool ShouldRefresh() const { return false; }
    engine::DateTime GetNextRefreshTime() const;
    double GetFractionOfTimeLeft() const;

    // --- Handing over ---

    // Everything of the requested kind that the camp has, up to what is still asked for, to `target` or the ship.
    Task<> CollectAvailableItemsFromCamp(Ref<SceneObject> target);
    Task<> CollectItems(int count, Vector3 destination, std::vector<Ref<DrawnObject>> objects);

    Shared<SaveData_DailyQuest> GetSaveDataObject() const;
    const DailyQuest& State() const { return quest; }

    Ref<Component_DailyQuest_Ship> VuziShip;

private:
    static void InitHandle();
    // Write the player's record.
    void Keep();
    void RequireQuest();
    // The living objects of the requested kind, in the registry's order.
    std::vector<Ref<DrawnObject>> RequestedObjectsInCamp() const;
    void HandOver(const std::vector<Ref<DrawnObject>>& arrived, Vector3 destination);
    Task<> ShowArrival(Vector3 destination);
    bool InFlight(const Ref<DrawnObject>& object) const;

    std::vector<Shared<DailyQuestData>> allData;
    engine::OrderedMap<std::string, Shared<DailyQuestData>> dataById;
    DailyQuest quest;
    static inline bool isInitHandle = false;
    // Objects on their way to the ship: no longer in the camp, not yet delivered.
    std::vector<Ref<DrawnObject>> m_inFlight;
    // The trade pass has been told that the request of the moment is met.
    bool m_exchangeStarted = false;
    bool m_spawning = false;
};

} // namespace Harrowick::Garden

using Harrowick::Garden::DailyQuestData, Harrowick::Garden::DailyQuestManager;
