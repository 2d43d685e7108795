/*
 * Keeps the button and badge of the creature book in step with the garden. A created or destroyed
 * object may bring out the button, and then the merges are counted afresh and written to the main
 * panel.
 */
#include "ui/widgets/dragon_book_pip.h"

#include "engine/canvas/text.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

namespace {

constexpr int kPowerForBook = 5;

// Empty while there is no HUD, so callers must check the result.
Ref<UIPanel_MainPanel> MainPanel() {
    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    return hud ? hud->mainPanel : nullptr;
}

} // namespace

bool DragonBookPip::ShouldDragonBookButtonBeVisible() {
    return Game::InHomeCampArea() && DrawnObject::TotalDragonPower >= kPowerForBook && hud::ElfBookLetIn();
}

void DragonBookPip::TryUpdateDragonBookPIP(const Ref<DrawnObject>& thingCreatedOrDestroyed) {
    if (!DrawnObject::IsTypeMergeableFromDragonBook(thingCreatedOrDestroyed->Definition))
        return;
    const Ref<UIPanel_MainPanel> panel = MainPanel();
    if (!panel || !panel->Obj_DragonBookButton)
        return;
    // The conditions matter only while the button is hidden. Once out, it stays out and its count
    // goes on being updated.
    if (!panel->Obj_DragonBookButton->IsActive() && !ShouldDragonBookButtonBeVisible())
        return;
    panel->Obj_DragonBookButton->SetActive(true);
    ForceUpdatePIPCount();
}

void DragonBookPip::ForceUpdatePIPCount() {
    const Ref<UIPanel_MainPanel> panel = MainPanel();
    if (!panel || !panel->DragonBook_Pip)
        return;
    const int merges = DrawnObject::CountMergesForDragonBookPIP();
    panel->t_DragonBook_PipCount->SetText(std::to_string(merges));
    // At zero the badge is hidden, but its text has still been set.
    panel->DragonBook_Pip->SetActive(merges > 0);
}
