#include "ui/hud/common_ui_system.h"

#include "engine/core/pending.h"

void CommonUISystem::RefreshSceneItemLockIcon() {
    engine::Pending("ui: garden HUD");
}
