/*
 * Shows how far the ship's request has come and hands over objects from the camp. The quest
 * manager is fetched afresh for each use and may be null, so every caller of Quests tests it. A
 * completed request replaces the object's icon with a checkmark and hides this component's own
 * object.
 */
#include "progress/ship_quest/component_daily_quest_progress.h"

#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "game/quests/daily_quest_manager.h"
#include "garden/objects/drawn_object.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(Component_DailyQuest_Progress);

namespace {

Shared<DailyQuestManager> Quests() {
    return Game::Instance() ? Game::Instance()->DailyQuestManager_ : nullptr;
}

} // namespace

void Component_DailyQuest_Progress::Describe(Fields& fields) {
    fields.Add("slider_Progress", slider_Progress);
    fields.Add("progressLabel", progressLabel);
    fields.Add("btn_GiveNow", btn_GiveNow);
    fields.Add("t_GiveNow", t_GiveNow);
    fields.Add("pipCount", pipCount);
    fields.Add("itemIcon", itemIcon);
    fields.Add("btn_Item", btn_Item);
    fields.Add("doneCheckmark", doneCheckmark);
    fields.Handler("OnClickGiveNow", this, &Component_DailyQuest_Progress::OnClickGiveNow);
    fields.Handler("OnItemTapped", this, &Component_DailyQuest_Progress::OnItemTapped);
}

void Component_DailyQuest_Progress::OnCreated() {
    // Both button texts are looked up once here; ToggleGiveButton then chooses between them.
    giveLabel_1 = ScriptLocalization::Get("Dialogs/Daily_Quest NotEnough");
    giveLabel_2 = ScriptLocalization::Get("UI/Main/DailyTrade/GiveNow");
}

Task<> Component_DailyQuest_Progress::SetItemIcon(std::string assetName) {
    const Shared<DailyQuestManager> quests = Quests();
    // A completed request gets its checkmark at once, and no icon is created for it.
    if (quests && quests->HasQuest() && quests->IsCompleted()) {
        ShowCheckmarkIcon();
        co_return;
    }
    // The coroutine waits here for the icon, so the checkmark is taken away only once there is an
    // icon to replace it.
    requestedItemIcon = co_await DrawnObject::CreateIcon_ForUIAsync(assetName, itemIcon, false);
    if (doneCheckmark)
        doneCheckmark->SetActive(false);
}

void Component_DailyQuest_Progress::OnItemTapped() {
    // The reference is null until an icon has arrived and after the checkmark has replaced it; a
    // tap does nothing then.
    if (requestedItemIcon)
        UIGlobal::ShowDrawnObjectInfoWindow(requestedItemIcon);
}

void Component_DailyQuest_Progress::SetProgress(int current, int requested) {
    if (current == requested) {
        hud::WriteTerm(progressLabel, "Script/Daily_Quest_Complete");
        ShowCheckmarkIcon();
    } else {
        progressLabel->SetText(fmt::format("{0}/{1}", current, requested));
    }
    // 2 of 5 fills the bar to 0.4. The test for a request of 0 avoids a division by zero.
    slider_Progress->SetNormalizedValue(requested > 0 ? static_cast<float>(current) / static_cast<float>(requested)
                                                      : 0);
}

void Component_DailyQuest_Progress::ShowCheckmarkIcon() {
    if (requestedItemIcon)
        requestedItemIcon->DestroyDrawnObject_UI_Icon();
    // Cleared so that a later tap or a second call does not reach the destroyed icon.
    requestedItemIcon = nullptr;
    if (itemIcon)
        itemIcon->Object()->SetActive(false);
    if (doneCheckmark)
        doneCheckmark->SetActive(true);
    // This hides the whole component, not just the icon, and nothing in this class shows it again.
    Object()->SetActive(false);
}

void Component_DailyQuest_Progress::ToggleGiveButton(bool shown) {
    if (!shown) {
        btn_GiveNow->Object()->SetActive(false);
        return;
    }
    const Shared<DailyQuestManager> quests = Quests();
    // With 5 in the camp and 3 still to give, n is 3. Without a quest manager it is 0.
    const int n =
        quests ? std::min(quests->GetCountOfRequestedItemAvailableInCamp(), quests->GetRemainingItemCount()) : 0;
    pipCount->SetText(std::to_string(n));
    pipCount->Object()->Parent()->SetActive(n >= 1);
    t_GiveNow->SetText(n >= 1 ? giveLabel_2 : giveLabel_1);
    // Asking for the button is not enough: it stays hidden while there is nothing to hand over.
    btn_GiveNow->Object()->SetActive(n >= 1);
}

void Component_DailyQuest_Progress::OnClickGiveNow() {
    // The icon's object goes along as the place to fly to, or null if there is no icon.
    if (const Shared<DailyQuestManager> quests = Quests())
        quests->CollectAvailableItemsFromCamp(itemIcon ? itemIcon->Object() : nullptr);
    if (AudioManager::Exists())
        AudioManager::Instance()->Play(AudioManager::SFX_Vuzi_TapGiveButton);
}

Ref<SceneObject> Component_DailyQuest_Progress::ItemIconObject() const {
    return itemIcon ? itemIcon->Object() : nullptr;
}
