#pragma once

#include "core/globals/gift_reward.h"
#include "core/time/time_stamp.h"
#include "engine/prelude.h"
#include "settings/text/wording.h"
#include "ui/rewards/reward_name_type.h"
#include "ui/rewards/reward_pack_item.h"

#include <optional>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

class DrawnObject;
class MatchObjectDefinition;
class PremiumCurrencyPackDefinition;
class RewardItem;
class RewardItemBuff;
class UGUI_UI_ShowRewardInfo;
enum class CurrencyID;
enum class EnumEconEarnType;
enum class UIBtnType;

// Board objects that were earned away from home, and the label of the orb that they will arrive in: its words as they
// were when stored, and the term that they are, if they are one, which the label shows in the language chosen by then.
struct GiftRewardContainer {
    std::vector<GiftReward> rewardList;
    std::string tipName;
    std::string tipTerm;
};

// What many panels share: how rewards and times are written, granting with a tip, and the information windows.
class UIGlobal {
public:
    // --- What a reward is and how it is shown (rewards/reward_names.cpp) ---

    static RewardNameType JustifyRewardType(std::string_view name);
    // Whether the reward is pictured by its own name. `prefabName` becomes that, or else the name of its icon.
    static bool IsRewardNamePrefab(const std::string& name, std::string& prefabName);
    static std::string GetGiftRewardShowPrefabName(const std::string& name);
    // Empty for a currency without an icon.
    static std::string GetCurrencyPrefabByCurrencyID(CurrencyID currencyID);
    // "+5", "x2" or a duration; empty for less than one.
    static std::string GetGiftRewardShowCount(const std::string& name, int num, bool showInfiniteText = false);
    // Whether the reward's number is a length of time, such as the seconds of unlimited lives.
    static bool IsRewardOfTime(const std::string& name);
    static std::string GetGiftRewardShowCount(const RewardPackItem& item, bool showInfiniteText = false) {
        return GetGiftRewardShowCount(item.Name, item.Num, showInfiniteText);
    }
    static std::string GetGiftRewardShowCount(const GiftReward& reward, bool showInfiniteText = false) {
        return GetGiftRewardShowCount(reward.name, reward.num, showInfiniteText);
    }
    static std::string GetCurrencyNameOrPrefabName(const std::string& name, const Shared<MatchObjectDefinition>& def);
    // The object that stands for a reward in the current season; at present every reward stands for itself.
    static std::string TryGetSeasonItemNowPrefab(const std::string& oldName) { return oldName; }

    // --- Granting (rewards/reward_granting.cpp) ---

    // Grants currencies and boosters at once. Board objects arrive in an orb labelled `tipName`: now when the player is
    // at home or `giveInCurrentLevel` is set, and otherwise on the next return home.
    static void GiveReward_WithTip(const Wording& tipName, const std::vector<GiftReward>& rewardList,
                                   EnumEconEarnType earnType, bool giveInCurrentLevel = false,
                                   bool showRewardPanel = true);
    static void GiveReward_WithTip(const std::string& tipName, const std::string& prefabName, int num,
                                   EnumEconEarnType earnType, bool giveInCurrentLevel = false);
    static void GiveReward_WithTip(const Wording& tipName, const std::vector<Shared<RewardItem>>& rewardItems,
                                   EnumEconEarnType earnType, bool giveInCurrentLevel = false,
                                   bool showRewardPanel = true);
    // The rewards panel of a grant made without it, with its sound: for a grant that is stored at once and shown later.
    static void ShowGivenRewards(const Wording& tipName, const std::vector<GiftReward>& rewardList);
    static void ShowGivenRewards(const Wording& tipName, const std::vector<Shared<RewardItem>>& rewardItems);
    // Drops the list's board objects in one orb, kept among the level's stored rewards until a save of its board holds
    // it.
    static Task<> GiveRewardDirectly(Wording tipName, std::vector<GiftReward> rewardList);
    // What waits for the return home, oldest first.
    static std::vector<GiftRewardContainer> TryGetGiveRewardInGarden_WithTip();
    // Drops what waits, one orb after the other. Does nothing away from home.
    static Task<> TryGiveRewardInGarden();
    // Objects jump onto the board from the middle of the screen, or wait to be brought home.
    static Task<> GiveRewardInGarden_ByNameCount(std::string name, int count, EnumEconEarnType earnType,
                                                 bool ShowTip = true);
    // The same, all in this frame, for a grant that is to reach the store with what paid for it. Without
    // `playCollectSound` the caller plays a sound of its own.
    static void GiveRewardInGardenNow(const std::string& name, int count, EnumEconEarnType earnType,
                                      bool ShowTip = true, bool playCollectSound = true);

    // --- Times (ui_global_time.cpp). Under a second is "0s". ---

    // The largest `unitCount` units that are not zero: "1h 5m".
    static std::string GetFormatTime(engine::TimeSpan timeSpan, int unitCount = 2);
    static std::string GetFormatTime(int secondsLeft, int unitCount = 2);
    static std::string GetFormatTime(const TimeStamp& endTimeStamp);
    static std::string GetFormatTime(const std::optional<TimeStamp>& endTimeStamp);
    // These two begin with a blank unless they begin with days, or the first is seconds alone.
    static std::string GetFormatTime_BySecond_TwoUnit(engine::TimeSpan timeSpan);
    static std::string GetFormatTime_BySecond_ThreeUnit(engine::TimeSpan timeSpan);
    // Empty under a second.
    static std::string GetTimespanString_OneUnit(engine::TimeSpan timeSpan);
    // By the device's clock. Empty for an unset time and for one to come.
    static std::string GetDateTimeOffsetStringAgo(engine::DateTimeOffset dateTimeOffset);
    // By the server's clock, comparing the dates as they stand.
    static bool IsDateTimeToday(engine::DateTime dateTime);
    static bool IsDateTimeToday_ServerUtc(engine::DateTime dateTime, engine::DateTime serverUtc);
    static bool IsDateTimeOffsetToday(engine::DateTimeOffset dateTime);

    // --- Information windows (ui_global_windows.cpp). None opens on top of the object's or the buff's. ---

    static void ShowDrawnObjectInfoWindow(const Shared<MatchObjectDefinition>& def, bool hideFirstUI = false);
    static void ShowDrawnObjectInfoWindow(const Ref<DrawnObject>& drawnObject, bool hideFirstUI = false);
    // Only for a reward of which there is something to say.
    static void ShowDrawnObjectInfoWindow(const std::string& prefabName, bool hideFirstUI = false);
    static void ShowBuffWindow(const Shared<RewardItemBuff>& rewardItemBuff);
    static void ShowFogAreaRequiredItemInfo(Wording name, const std::string& prefabName, Wording desc,
                                            const std::string& count);

    // --- Cards, buttons and the rest (ui_global.cpp) ---

    // A bubble that previews rewards, under that object; empty when none could be made.
    static Task<Ref<UGUI_UI_ShowRewardInfo>> ShowRewardsBubble(Ref<SceneObject> targetTransform,
                                                               std::vector<RewardPackItem> rewardPackItems);
    // The pop with which an item fades in, and that of a card. Both end as the pop begins.
    static Task<> DoShowItemTween(Ref<SceneObject> tweenRoot, Ref<engine::CanvasGroup> canvasGroup);
    static Task<> DoCardTweenScale(Ref<SceneObject> tweenRoot, float delay = 0, engine::CancellationToken token = {});

    // The outline of a button's label.
    static Color GetUIBtnLabelEffectColor(UIBtnType btnType);
    static std::string GetLocalTitle(const PremiumCurrencyPackDefinition& def);
    // Whether `uitran` stands clearly above the panel's pivot.
    static bool JustifyUI_InUp(const Ref<engine::RectTransform>& panel, const Ref<SceneObject>& uitran);
    // The power of the creatures at home, also while away.
    static int GetHomeElvesPower();
    static Vector2 Bezier(Vector2 p0, Vector2 p1, Vector2 p2, float t) {
        return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
    }

private:
    static inline int cachedHomeElvesPower = 0;
};
