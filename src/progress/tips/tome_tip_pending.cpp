#include "progress/tips/tome_tip.h"

#include "engine/core/pending.h"

void TomeTip::LoadTips(DataLoadStateID&, float&) {
    engine::Pending("progress: scripted tips");
}

void TomeTip::CleanUpAfterLoad() {
    engine::Pending("progress: scripted tips");
}

void TomeTip::InitFromSaveData(const Shared<SaveData_Tutorial>&) {
    engine::Pending("progress: scripted tips");
}

void TomeTip::ResetAllProgress() {
    engine::Pending("progress: scripted tips");
}

bool TomeTip::ShowDialog(const std::string&) {
    engine::Pending("progress: scripted tips");
    return {};
}

bool TomeTip::ShowGameTip(const std::string&) {
    engine::Pending("progress: scripted tips");
    return {};
}

bool TomeTip::ShowGameTip(GameTipTypeID, const Shared<MatchObjectDefinition>&) {
    engine::Pending("progress: scripted tips");
    return {};
}

bool TomeTip::ShowGameTip(const Shared<MatchObjectDefinition>&) {
    engine::Pending("progress: scripted tips");
    return {};
}

void TomeTip::TryShowWaitTips() {
    engine::Pending("progress: scripted tips");
}

void TomeTip::CLear() {
    engine::Pending("progress: scripted tips");
}

void TomeTip::HideShowingTmomTip() {
    engine::Pending("progress: scripted tips");
}

Shared<SaveData_Tutorial> TomeTip::GetSaveDataObject() {
    engine::Pending("progress: scripted tips");
    return {};
}
