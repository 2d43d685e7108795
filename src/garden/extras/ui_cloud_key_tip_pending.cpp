/*
 * ShowUI here reports itself to engine::Pending and shows nothing.
 */
#include "garden/extras/ui_cloud_key_tip.h"

#include "engine/core/pending.h"

void UI_CloudKey_Tip::ShowUI(const std::string&) {
    engine::Pending("garden: extras");
}
