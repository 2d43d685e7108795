/*
 * Gives the loading, record and display entry points of TomeTip bodies that call Pending with one
 * shared tag and touch nothing else. They read no argument and leave the tip table, the wait queue
 * and the record as they were. Those with a result hand back false or an empty pointer, which the
 * header defines as a tip that was not shown.
 */
#include "progress/tips/tome_tip.h"

#include "engine/core/pending.h"

// Both reference parameters stay unnamed and unwritten, so a caller's load state and percentage
// keep their earlier values.
void TomeTip::LoadTips(DataLoadStateID&, float&) {
    engine::Pending("progress: tips");
}

void TomeTip::CleanUpAfterLoad() {
    engine::Pending("progress: tips");
}

void TomeTip::InitFromSaveData(const Shared<SaveData_Tutorial>&) {
    engine::Pending("progress: tips");
}

void TomeTip::ResetAllProgress() {
    engine::Pending("progress: tips");
}

bool TomeTip::ShowDialog(const std::string&) {
    engine::Pending("progress: tips");
    return {};
}

bool TomeTip::ShowGameTip(const std::string&) {
    engine::Pending("progress: tips");
    return {};
}

bool TomeTip::ShowGameTip(GameTipTypeID, const Shared<MatchObjectDefinition>&) {
    engine::Pending("progress: tips");
    return {};
}

bool TomeTip::ShowGameTip(const Shared<MatchObjectDefinition>&) {
    engine::Pending("progress: tips");
    return {};
}

void TomeTip::TryShowWaitTips() {
    engine::Pending("progress: tips");
}

void TomeTip::CLear() {
    engine::Pending("progress: tips");
}

void TomeTip::HideShowingTmomTip() {
    engine::Pending("progress: tips");
}

Shared<SaveData_Tutorial> TomeTip::GetSaveDataObject() {
    engine::Pending("progress: tips");
    return {};
}

bool TomeTip::Show(const Ref<Component_TomeTipObj>&, bool, bool, const Shared<MatchObjectDefinition>&) {
    engine::Pending("progress: tips");
    return {};
}
