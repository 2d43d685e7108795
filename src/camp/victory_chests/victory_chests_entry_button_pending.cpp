/*
 * Both the button's refresh and its new-chest hint only call engine::Pending with one shared
 * label; the chest's name is ignored.
 */
#include "camp/victory_chests/victory_chests_entry_button.h"

#include "engine/core/pending.h"

void Component_NGUI_VictoryChestsEntryButton::RefreshMainPanelChestBtn() {
    engine::Pending("camp: victory chests entry button");
}

void Component_NGUI_VictoryChestsEntryButton::ShowNewChestTip(const std::string&) {
    engine::Pending("camp: victory chests entry button");
}
