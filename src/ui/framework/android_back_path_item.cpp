/*
 * Decides what the back key does and keeps the shared path of visited places. A key press goes
 * through a row of checks in which the first that applies takes the key, and only with no panel in
 * the way does it reach the path and the question of quitting. The other methods add to, trim or
 * print BackButtonStack, and comparisons use an item's type and level id together.
 */
#include "ui/framework/android_back_path_item.h"

#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "progress/tips/ui_panel_tome_tip_dialog.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/save/mm_helper.h"
#include "ui/framework/ui_system.h"

namespace {

const AndroidBackPathItem kWorldMap{AndroidBackPathItemTypeID::LoadWorldMap, ""};

AndroidBackPathItem LevelItem(const std::string& levelID) {
    return {AndroidBackPathItemTypeID::LoadLevel, levelID};
}

Shared<Level> CurrentLevel() {
    return Game::Instance() ? Game::Instance()->CurrentLevel : nullptr;
}

} // namespace

std::vector<AndroidBackPathItem> AndroidBackPathItem::BackButtonStack;

void AndroidBackPathItem::AndroidBackButtonPressed() {
    UISystem& ui = UISystem::Instance();
    if (MMHelper::IsBlockAccount())
        return;
    // Comes before the tutorial check, so an open tip still takes the key during a tutorial.
    if (ui.uIPanel_TomeTip && ui.uIPanel_TomeTip->Object()->IsActive())
        return ui.uIPanel_TomeTip->Tapped();
    // A tutorial waits on its own taps, and on no key.
    if (const auto tutor = UI_TutorManager::Instance(); tutor && tutor->IsTutoring())
        return;
    if (ui.BackKeyToStackFirst())
        return;
    // Something is still showing that did not take the key, so the key is dropped here and cannot
    // lead to quitting.
    if (ui.HasUIShow())
        return;

    // Without a level this check passes, but the steps below then change nothing.
    const Shared<Level> level = CurrentLevel();
    if (level && level->State() != LevelStateID::Playing)
        return;
    CleanLastItemsIfDupesOfCurrentLocation();
    if (level && level->IsHomeLevel())
        Game::Instance()->Quit();
}

void AndroidBackPathItem::AddWorldMap() {
    if (!IsLastItemWorldMap())
        BackButtonStack.push_back(kWorldMap);
}

// Compares with the last item only, so level, map and the same level again are kept as three
// items.
void AndroidBackPathItem::AddLevel(const std::string& levelID) {
    if (!IsLastItemLevelId(levelID))
        BackButtonStack.push_back(LevelItem(levelID));
}

bool AndroidBackPathItem::IsLastItemWorldMap() {
    return !BackButtonStack.empty() && BackButtonStack.back() == kWorldMap;
}

bool AndroidBackPathItem::IsLastItemLevelId(const std::string& levelID) {
    return !BackButtonStack.empty() && BackButtonStack.back() == LevelItem(levelID);
}

// Drops a map from the end first, then each entry of the level. With L1 ended, map, L1, map
// becomes map.
void AndroidBackPathItem::LevelJustWonOrLost(const std::string& levelID) {
    if (IsLastItemWorldMap())
        BackButtonStack.pop_back();
    std::erase(BackButtonStack, LevelItem(levelID));
}

void AndroidBackPathItem::CleanLastItemsIfDupesOfCurrentLocation() {
    const Shared<Level> level = CurrentLevel();
    // Goes backwards so that a removal does not shift items still to be visited. Maps are stepped
    // over and kept, and another level ends the walk: in L2, the path L2, L1, map, L2 becomes L2,
    // L1, map.
    for (int i = engine::CountOf(BackButtonStack) - 1; level && i >= 0; --i) {
        if (BackButtonStack[i] == LevelItem(level->ID))
            engine::RemoveAt(BackButtonStack, i);
        else if (BackButtonStack[i] != kWorldMap)
            break;
    }
}

std::string AndroidBackPathItem::GetAsString() {
    std::string text;
    for (int index = 0; const AndroidBackPathItem& item : BackButtonStack) {
        text += engine::Format("[{0}] - {1}", index++, EnumName(item.Type));
        if (const Shared<LevelData> data = item == kWorldMap ? nullptr : LevelDataManager::Get(item.TargetLevelID))
            text += data->IsAHomeArea ? "--> ---HOME---" : data->LevelBanner();
        text += "    ";
    }
    return text;
}
