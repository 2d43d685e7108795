/*
 * Passes every call to engine::Pending under one label and, where a result is due, returns a
 * value-initialised one. No argument is read, which is why the parameters have no names, and the
 * outcome is the same for any input. The functions do not call each other, so an overload does not
 * forward to its sibling, and no member of UIGlobal is read or written.
 */
#include "ui/framework/ui_global.h"

#include "engine/core/pending.h"

RewardNameType UIGlobal::JustifyRewardType(std::string_view) {
    engine::Pending("ui: framework");
    return {};
}

// Returns false and leaves the second argument, which is passed by reference, as the caller had
// it.
bool UIGlobal::IsRewardNamePrefab(const std::string&, std::string&) {
    engine::Pending("ui: framework");
    return {};
}

std::string UIGlobal::GetGiftRewardShowPrefabName(const std::string&) {
    engine::Pending("ui: framework");
    return {};
}

// The result is an empty text, which a caller cannot tell from that of a currency without an icon.
std::string UIGlobal::GetCurrencyPrefabByCurrencyID(CurrencyID) {
    engine::Pending("ui: framework");
    return {};
}

// An empty text whatever the number, the same as for a count of less than one.
std::string UIGlobal::GetGiftRewardShowCount(const std::string&, int, bool) {
    engine::Pending("ui: framework");
    return {};
}

std::string UIGlobal::GetCurrencyNameOrPrefabName(const std::string&, const Shared<MatchObjectDefinition>&) {
    engine::Pending("ui: framework");
    return {};
}

// The list is not walked, so an empty one and a full one end alike.
void UIGlobal::GiveReward_WithTip(const std::string&, const std::vector<GiftReward>&, EnumEconEarnType, bool, bool) {
    engine::Pending("ui: framework");
}

void UIGlobal::GiveReward_WithTip(const std::string&, const std::string&, int, EnumEconEarnType, bool) {
    engine::Pending("ui: framework");
}

void UIGlobal::GiveReward_WithTip(const std::string&, const std::vector<Shared<RewardItem>>&, EnumEconEarnType, bool) {
    engine::Pending("ui: framework");
}

// This is a plain function that returns a Task, not a coroutine: it has no co_await or co_return.
// Its body therefore runs during the call itself, before the caller holds the Task. The same goes
// for the other functions here that return a Task.
Task<> UIGlobal::GiveRewardDirectly(std::string, std::vector<GiftReward>) {
    engine::Pending("ui: framework");
    return {};
}

// An empty list, which reads as nothing waiting for the return home.
std::vector<GiftRewardContainer> UIGlobal::TryGetGiveRewardInGarden_WithTip() {
    engine::Pending("ui: framework");
    return {};
}

Task<> UIGlobal::TryGiveRewardInGarden() {
    engine::Pending("ui: framework");
    return {};
}

Task<> UIGlobal::GiveRewardInGarden_ByNameCount(std::string, int, EnumEconEarnType, bool) {
    engine::Pending("ui: framework");
    return {};
}

// Gives an empty text rather than zero seconds, so a label filled from it is blank.
std::string UIGlobal::GetFormatTime(engine::TimeSpan, int) {
    engine::Pending("ui: framework");
    return {};
}

std::string UIGlobal::GetFormatTime(int, int) {
    engine::Pending("ui: framework");
    return {};
}

std::string UIGlobal::GetFormatTime(const TimeStamp&) {
    engine::Pending("ui: framework");
    return {};
}

// A set and an unset time are treated alike, as the optional is not looked into.
std::string UIGlobal::GetFormatTime(const std::optional<TimeStamp>&) {
    engine::Pending("ui: framework");
    return {};
}

std::string UIGlobal::GetFormatTime_BySecond_TwoUnit(engine::TimeSpan) {
    engine::Pending("ui: framework");
    return {};
}

std::string UIGlobal::GetFormatTime_BySecond_ThreeUnit(engine::TimeSpan) {
    engine::Pending("ui: framework");
    return {};
}

std::string UIGlobal::GetTimespanString_OneUnit(engine::TimeSpan) {
    engine::Pending("ui: framework");
    return {};
}

std::string UIGlobal::GetDateTimeOffsetStringAgo(engine::DateTimeOffset) {
    engine::Pending("ui: framework");
    return {};
}

// False for any date, today's included.
bool UIGlobal::IsDateTimeToday(engine::DateTime) {
    engine::Pending("ui: framework");
    return {};
}

bool UIGlobal::IsDateTimeToday_ServerUtc(engine::DateTime, engine::DateTime) {
    engine::Pending("ui: framework");
    return {};
}

bool UIGlobal::IsDateTimeOffsetToday(engine::DateTimeOffset) {
    engine::Pending("ui: framework");
    return {};
}

void UIGlobal::ShowDrawnObjectInfoWindow(const Shared<MatchObjectDefinition>&, bool) {
    engine::Pending("ui: framework");
}

void UIGlobal::ShowDrawnObjectInfoWindow(const Ref<DrawnObject>&, bool) {
    engine::Pending("ui: framework");
}

void UIGlobal::ShowDrawnObjectInfoWindow(const std::string&, bool) {
    engine::Pending("ui: framework");
}

void UIGlobal::ShowBuffWindow(const Shared<RewardItemBuff>&) {
    engine::Pending("ui: framework");
}

void UIGlobal::ShowFogAreaRequiredItemInfo(const std::string&, const std::string&, const std::string&,
                                           const std::string&) {
    engine::Pending("ui: framework");
}

// The result is an empty Task, not a Task that holds an empty bubble.
Task<Ref<UGUI_UI_ShowRewardInfo>> UIGlobal::ShowRewardsBubble(Ref<SceneObject>, std::vector<RewardPackItem>) {
    engine::Pending("ui: framework");
    return {};
}

Task<> UIGlobal::DoShowItemTween(Ref<SceneObject>, Ref<engine::CanvasGroup>) {
    engine::Pending("ui: framework");
    return {};
}

Task<> UIGlobal::DoCardTweenScale(Ref<SceneObject>, float, engine::CancellationToken) {
    engine::Pending("ui: framework");
    return {};
}

Color UIGlobal::GetUIBtnLabelEffectColor(UIBtnType) {
    engine::Pending("ui: framework");
    return {};
}

std::string UIGlobal::GetLocalTitle(const PremiumCurrencyPackDefinition&) {
    engine::Pending("ui: framework");
    return {};
}

// Neither reference is followed, so null ones make no difference here.
bool UIGlobal::JustifyUI_InUp(const Ref<engine::RectTransform>&, const Ref<SceneObject>&) {
    engine::Pending("ui: framework");
    return {};
}

// Returns 0 and leaves cachedHomeElvesPower alone.
int UIGlobal::GetHomeElvesPower() {
    engine::Pending("ui: framework");
    return {};
}
