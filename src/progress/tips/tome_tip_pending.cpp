#include "progress/tips/tome_tip.h"

#include "engine/core/pending.h"

Shared<SaveData_Tutorial> TomeTip::GetSaveDataObject() {
    engine::Pending("progress: scripted tips");
    return {};
}
