#include "progress/tips/tome_tip.h"

#include "engine/core/pending.h"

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

Shared<SaveData_Tutorial> TomeTip::GetSaveDataObject() {
    engine::Pending("progress: tips");
    return {};
}
