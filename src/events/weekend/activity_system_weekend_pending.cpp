#include "events/weekend/activity_system_weekend.h"

#include "engine/core/pending.h"

void ActivitySystem_Weekend::AddEnergy(int) {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::AddTomatoTaskAction(int) {
    engine::Pending("events: weekend");
}

std::string ActivitySystem_Weekend::GetPlayingLevel() const {
    engine::Pending("events: weekend");
    return {};
}

Task<> ActivitySystem_Weekend::EnterEventLevel(bool) {
    engine::Pending("events: weekend");
    return {};
}

void ActivitySystem_Weekend::AddInfiniteDoubleTomatoTime(int) {
    engine::Pending("events: weekend");
}

std::string ActivitySystem_Weekend::MusicName() const {
    engine::Pending("events: weekend");
    return {};
}

Vector2 ActivitySystem_Weekend::MapRewardPosition() const {
    engine::Pending("events: weekend");
    return {};
}

void ActivitySystem_Weekend::RefreshOnDrawnObjectChanged(const std::string&) {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::TriggerMergePack(const std::string&) {
    engine::Pending("events: weekend");
}

Task<> ActivitySystem_Weekend::OpenWeekend1LetterInDesk(std::string, bool) {
    engine::Pending("events: weekend");
    return {};
}

bool ActivitySystem_Weekend::IsPlayingOnLevel(const std::string&) const {
    engine::Pending("events: weekend");
    return {};
}

engine::OrderedMap<std::string, std::string> ActivitySystem_Weekend::TiledReplace() const {
    engine::Pending("events: weekend");
    return {};
}

void ActivitySystem_Weekend::CreateFogAreaGoal(const FogMap&) {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::RefreshWeekendFogAreaGoalsProgress() {
    engine::Pending("events: weekend");
}

int ActivitySystem_Weekend::CurrentEnergy() const {
    engine::Pending("events: weekend");
    return {};
}

bool ActivitySystem_Weekend::CanCostEnergyOrTip() {
    engine::Pending("events: weekend");
    return {};
}

bool ActivitySystem_Weekend::CostEnergy() {
    engine::Pending("events: weekend");
    return {};
}

void ActivitySystem_Weekend::TryAddWeekendPoint(const Ref<DrawnObject>&, CategoryID) {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::TryAddWeekendPointAsCurrency(const Ref<DrawnObject>&) {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::TapGoldFog(const Ref<Component_FogArea>&) {
    engine::Pending("events: weekend");
}

Task<> ActivitySystem_Weekend::OpenWeekend1Letter(std::string) {
    engine::Pending("events: weekend");
    return {};
}

std::string ActivitySystem_Weekend::RechargePanelName() const {
    engine::Pending("events: weekend");
    return {};
}

std::vector<RewardPackItem> ActivitySystem_Weekend::GetMatch3Reward() {
    engine::Pending("events: weekend");
    return {};
}

void ActivitySystem_Weekend::ResetWeekEndLevel() {
    engine::Pending("events: weekend");
}

bool ActivitySystem_Weekend::InInfiniteDoubleTomato() const {
    engine::Pending("events: weekend");
    return {};
}

void ActivitySystem_Weekend::InitActivity() {
    engine::Pending("events: weekend");
}

bool ActivitySystem_Weekend::IsUnlock() const {
    engine::Pending("events: weekend");
    return {};
}

Task<> ActivitySystem_Weekend::ExitEventLevel() {
    engine::Pending("events: weekend");
    return {};
}

void ActivitySystem_Weekend::HideLoadingUI() {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::ShowEnterDialogue() {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::RefreshEnergyResume() {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::GetCurrentProgress(int&, int&, int&, bool) {
    engine::Pending("events: weekend");
}

bool ActivitySystem_Weekend::HasRewardCollected() const {
    engine::Pending("events: weekend");
    return {};
}

bool ActivitySystem_Weekend::CanClaimTomatoTask_PointsReward(int&, int&) const {
    engine::Pending("events: weekend");
    return {};
}

bool ActivitySystem_Weekend::TryGetCurrentMergePack(Shared<PremiumCurrencyPackDefinition>&, engine::DateTimeOffset&) {
    engine::Pending("events: weekend");
    return {};
}

bool ActivitySystem_Weekend::TryGetCurrentSpecialPack(Shared<PremiumCurrencyPackDefinition>&, engine::DateTimeOffset&) {
    engine::Pending("events: weekend");
    return {};
}

void ActivitySystem_Weekend::ShowCurrentMergePack() {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::ShowCurrentSpecialPack() {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::BuyGoldPassCallBack() {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::BuyPremiumLandCallBack(const std::string&) {
    engine::Pending("events: weekend");
}
