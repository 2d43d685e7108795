#include "ui/hud/in_level_ui_event_handler.h"

#include "engine/core/pending.h"

void InLevel_UIEventHandler::ShowVictoryAnimation(const std::string&) {
    engine::Pending("ui: garden HUD");
}
