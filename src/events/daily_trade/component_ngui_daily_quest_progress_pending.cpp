/*
 * Placeholder bodies that pass the daily trade's label to engine::Pending and leave the popup as
 * it was; SetItemIcon returns a default Task.
 */
#include "events/daily_trade/component_ngui_daily_quest_progress.h"

#include "engine/core/pending.h"

Task<> Component_NGUI_DailyQuest_Progress::SetItemIcon(std::string) {
    engine::Pending("events: daily trade");
    return {};
}

void Component_NGUI_DailyQuest_Progress::SetProgress(int, int) {
    engine::Pending("events: daily trade");
}

void Component_NGUI_DailyQuest_Progress::ToggleGiveButton(bool) {
    engine::Pending("events: daily trade");
}
