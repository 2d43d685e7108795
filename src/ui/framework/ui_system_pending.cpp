#include "ui/framework/ui_system.h"

#include "engine/core/pending.h"

void UISystem::ShowUI(const Shared<UIPanelDataBase>&) {
    engine::Pending("ui: panel system");
}

void UISystem::HideAllUI() {
    engine::Pending("ui: panel system");
}
