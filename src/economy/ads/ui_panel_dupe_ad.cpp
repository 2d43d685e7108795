#include "economy/ads/ui_panel_dupe_ad.h"

#include "data/definitions/match_object_definition.h"
#include "economy/ads/ad_manager.h"
#include "engine/canvas/ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/extras/qz_progression_dupe_controller.h"
#include "garden/objects/drawn_object.h"
#include "services/module/qz_services.h"
#include "services/module/timer_service.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/hud/hud_parts.h"

// Lets the copy in a glass case out for a number of watched adverts. The count lives on the case, so the player may
// come back to it until the case's time runs out, which also closes the panel.
class UIPanel_DupeAD : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("btn_Close", btn_Close);
        fields.Add("t_Title", t_Title);
        fields.Add("t_ClockBg", t_ClockBg);
        fields.Add("t_CountDown", t_CountDown);
        fields.Add("drawnObjectIcon", drawnObjectIcon);
        fields.Add("t_Desc", t_Desc);
        fields.Add("t_NeedCountTip", t_NeedCountTip);
        fields.Add("btn_WatchAD", btn_WatchAD);
        fields.Add("t_WatchAD", t_WatchAD);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        btn_Close->Clicked.Subscribe(this, &UIPanel_DupeAD::CloseBtnClick);
        btn_WatchAD->Clicked.Subscribe(
            this, [this] { AdManager::Instance().PlayAd(ADTag::DupeAD, Guard(this, [this] { OnWatchADCB(); })); });
    }

    Routine OnShowUI() override {
        if (const auto data = DataAs<UIPanelData_DupeAD>()) {
            glassCase = data->glassCase;
            itemInCase = data->itemInCase;
            timerId = glassCase ? QzProgressionDupeController::GetDupeId(glassCase) : "";
            if (glassCase && !timerId.empty()) {
                DrawnObject::CreateIcon_ForUI(itemInCase, drawnObjectIcon, false, true);
                matchObjectDefinition = MatchObjectDefinition::GetDefinition(itemInCase);
                Refresh();
            }
        }
        return UIPanelBase::OnShowUI();
    }

    // The case turns into its opened look as what it holds is bought.
    void RowsToShow(pictures_ahead::Rows& rows) override {
        if (matchObjectDefinition)
            rows.Template(QzProgressionDupeController::GetPrefabForWidthAndHeight(matchObjectDefinition, true));
    }

    void Refresh() {
        if (!glassCase || !matchObjectDefinition)
            return;
        hud::WriteLocalized(t_NeedCountTip,
                            [watched = glassCase->dupeADCount, needed = matchObjectDefinition->GetDupeADNumber()] {
                                return fmt::format("{} <color=#B75E43>{}/{}</color>",
                                                   ScriptLocalization::Get("Script/RV_Shop_WatchNum"), watched, needed);
                            });
        hud::WriteLocalized(t_Desc, [definition = matchObjectDefinition] {
            return engine::Format(ScriptLocalization::Get("Script/ProgressionDupe_TimerLabel"), definition->Name(),
                                  "\n\n");
        });
        hud::WriteTerm(t_ClockBg, "Dialogs/ProgressionDupe_TimerLabel");
        hud::WriteTerm(t_Title, "Dialogs/ProgressionDupe_Title");
        hud::WriteTerm(t_WatchAD, "Script/RV_Watch");
    }

    // Each advert watched is saved with the board at once, so that a kill right after it keeps the count.
    void OnWatchADCB() {
        if (!glassCase || !matchObjectDefinition)
            return;
        bool watchedAll = false;
        Ref<DrawnObject> opened;
        QzSaveLoad::SaveTogether([&] {
            glassCase->NoteSavedChange();
            watchedAll = ++glassCase->dupeADCount >= matchObjectDefinition->GetDupeADNumber();
            if (watchedAll)
                opened = QzProgressionDupeController::OpenCase(std::exchange(glassCase, nullptr));
        });
        if (!watchedAll)
            return Refresh();
        // Opening the case gives it the copy and stops its timer, as soon as the last advert has been watched; its
        // cracks show, and the panel goes, once the advert has been closed.
        AdManager::Instance().AfterAdvertClosed([panel = Ref<UIPanel_DupeAD>(this), opened] {
            if (opened)
                QzProgressionDupeController::OnProgressionDupeCasePurchasedCreation(opened);
            if (panel)
                panel->CloseBtnClick();
        });
    }

    void CloseBtnClick() { HideSelf(); }

private:
    // Once a second, the first at once.
    void Update() override {
        timer += engine::Time::Delta();
        if (timer < 1 || timerId.empty() || IsHiding)
            return;
        timer = 0;
        timerData = QzServices::GetTimerService()->GetTimer(timerId);
        if (!timerData)
            return;
        if (timerData->Status == EnumTimerStatus::EXPIRED)
            return CloseBtnClick();
        countdown::WriteLeft(t_CountDown, engine::TimeSpan::FromSeconds(static_cast<int>(timerData->RemainingTime)),
                             countdown::Form::Short);
    }

    Ref<engine::Button> btn_Close;
    Ref<engine::Text> t_Title;
    Ref<engine::Text> t_ClockBg;
    Ref<engine::Text> t_CountDown;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> t_Desc;
    Ref<engine::Text> t_NeedCountTip;
    Ref<engine::Button> btn_WatchAD;
    Ref<engine::Text> t_WatchAD;

    std::string timerId;
    Shared<MatchObjectDefinition> matchObjectDefinition;
    Ref<DrawnObject> glassCase;
    std::string itemInCase;
    float timer = 1;
    Shared<TimerData> timerData;
};
REGISTER_COMPONENT(UIPanel_DupeAD);
