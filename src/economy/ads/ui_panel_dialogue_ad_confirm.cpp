/*
 * Shows the confirmation for an advert and starts it, either on a press or when a countdown ends.
 * OnShowUI copies the request into the panel's members, and these choose the form: a plain play
 * button, or an automatic button whose label Update keeps current. Both forms hide the panel first
 * and then hand AdManager the same completion action, the plain one through PlayAd and the
 * automatic one through PlayInterstitial.
 */
#include "core/time/timer.h"
#include "economy/ads/ad_manager.h"
#include "engine/canvas/ui.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/hud/hud_parts.h"

#include <cmath>

// Offers a rewarded advert: a title, a text and a play button. The automatic form counts down on its own button and
// then plays the advert by itself.
class UIPanel_Dialogue_AdConfirm : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("btn_Close", btn_Close);
        fields.Add("label_title", label_title);
        fields.Add("label_Body", label_Body);
        fields.Add("OKBtn", OKBtn);
        fields.Add("AutoADBtn", AutoADBtn);
        fields.Add("AutoADLabel", AutoADLabel);
        // Registered by name as a handler, while the close and play buttons are subscribed in
        // OnInitUI.
        fields.Handler("Click_CancelBtn", this, &UIPanel_Dialogue_AdConfirm::Click_CancelBtn);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        btn_Close->Clicked.Subscribe(this, &UIPanel_Dialogue_AdConfirm::HideSelf);
        OKBtn->Clicked.Subscribe(this, &UIPanel_Dialogue_AdConfirm::Click_OKBtn);
    }

    Routine OnShowUI() override {
        if (const auto data = DataAs<UIPanelData_AD>())
            InitFromDefinition(data);
        return UIPanelBase::OnShowUI();
    }

    void InitFromDefinition(const Shared<UIPanelData_AD>& def) {
        // Without a body label nothing is taken over from the request, and the members keep their
        // earlier values.
        if (!label_Body)
            return;
        hud::Write(label_title, def->titleStr);
        hud::Write(label_Body, def->DescStr);
        adTag = def->adTag;
        clickPlayBtnCB = def->clickPlayBtnCB;
        clickCancelBtnCB = def->clickCancelBtnCB;
        useIntervel = def->useIntervel;
        adKey = def->adKey;
        recordWatchTimes = def->recordWatchTimes;
        IsAutoAD = def->IsAutoAD();
        // Exactly one of the two buttons is visible, so the forms never mix.
        AutoADBtn->Object()->SetActive(IsAutoAD);
        OKBtn->Object()->SetActive(!IsAutoAD);
        if (!IsAutoAD)
            return;
        // The cast comes after the IsAutoAD test because only the automatic request carries a
        // delay.
        modalAutoAdDefinition = def.As<UIPanelData_AutoAD>();
        const float delay = modalAutoAdDefinition->m_delayInterval;
        ShowTime = static_cast<int>(delay);
        // The extra half second keeps the first number readable. With a delay of 5 the timer
        // starts at 5.5, so 5 stays for half a second, then 4 to 1 for a second each, and 0 for
        // the last second.
        WaitForToTime = Timer(delay + 0.5f);
        ShowAutoLabel();
    }

    void Click_OKBtn() {
        HideSelf();
        AdManager::Instance().PlayAd(adTag, Completion(), useIntervel, adKey, recordWatchTimes);
    }

    void Click_OKAuto() {
        HideSelf();
        // Dropping the timer ends the countdown, so a later Update cannot start the advert a
        // second time.
        WaitForToTime.reset();
        AdManager::Instance().PlayInterstitial(adTag, Completion(), useIntervel, adKey, recordWatchTimes);
    }

    void Click_CancelBtn() {
        // The cancel action is optional and runs before the panel begins to hide.
        if (clickCancelBtnCB)
            clickCancelBtnCB();
        HideSelf();
    }

private:
    void Update() override {
        // A panel that is already hiding stops counting, so closing it during the countdown does
        // not play the advert.
        if (!IsAutoAD || !WaitForToTime || IsHiding)
            return;
        WaitForToTime->Update(engine::Time::Delta());
        // The cast drops the fraction, so 4.9 seconds show as 4; the maximum keeps a frame that
        // overshoots from showing a negative number.
        const int shown = std::max(0, static_cast<int>(WaitForToTime->TimeLeft()));
        // The label is rewritten only when the whole second changes, not on each frame.
        if (shown != ShowTime) {
            ShowTime = shown;
            ShowAutoLabel();
        }
        if (WaitForToTime->Done())
            Click_OKAuto();
    }

    void ShowAutoLabel() {
        // The number is captured by value, so this text keeps the second it was written for.
        hud::WriteLocalized(AutoADLabel, [seconds = ShowTime] {
            return engine::Replace(ScriptLocalization::Get("Script/RV_Chalice_Autoplay_Play"), "{0}",
                                   std::to_string(seconds));
        });
    }

    // What runs once the advert was watched: the caller's action, while it is still wanted.
    UIPanelData_AD::Action Completion() const {
        // The action is copied into the lambda, so it does not depend on the panel, which is
        // already being hidden when the advert starts.
        return [action = clickPlayBtnCB] {
            if (action)
                action();
        };
    }

    Ref<engine::Button> btn_Close;
    Ref<engine::Text> label_title;
    Ref<engine::Text> label_Body;
    Ref<engine::Button> OKBtn;
    Ref<engine::Button> AutoADBtn;
    Ref<engine::Text> AutoADLabel;

    ADTag adTag = ADTag::Default;
    UIPanelData_AD::Action clickPlayBtnCB;
    UIPanelData_AD::Action clickCancelBtnCB;
    bool useIntervel = false;
    std::string adKey;
    bool recordWatchTimes = false;
    bool IsAutoAD = false;
    Shared<UIPanelData_AutoAD> modalAutoAdDefinition;
    std::optional<Timer> WaitForToTime;
    int ShowTime = 0;
};
REGISTER_COMPONENT(UIPanel_Dialogue_AdConfirm);
