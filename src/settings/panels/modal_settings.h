#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class SettingPopupTip;
class ToggleButton;

// The settings panel: the player's switches, and the way to the language list, the account and outside pages.
class Modal_Settings : public UIPanelBase {
public:
    void Describe(Fields& fields) override;

    void OnInitUI() override;
    Routine OnShowUI() override;
    // Writes the settings record once the panel has gone.
    Routine OnHideUI() override;

    // Shows every setting as it now stands.
    void Refresh();

protected:
    void OnLanguageChanged() override { WriteWords(); }

private:
    // The words that it writes itself: the chosen language's name and two buttons' captions.
    void WriteWords();
    void DescribeHandlers(Fields& fields);
    void FitToStore();
    void HideLinksThatLeadNowhere();

    // The switches. All but the highlight's have been flipped by their own button by now.
    void Event_SoundToggled();
    void Event_MusicToggled();
    void Event_NotificationsTogglePressed();
    void Event_HapticToggled();
    void Event_CampMergeOverlapToggled();
    void Event_CampAllowChainReactionsToggled();
    void Event_PreferMerge5Toggled();
    void Event_CampAutonomyToggled();
    void Event_HideWhiteHighLight();
    static void PlayToggleSound(bool settingIsNowOn);

    // Other panels
    void Event_LanguageTapped();
    void Event_LanguageValueChanged();
    void ClickCloudSaveBtn();
    void ClickRewardCode();
    void OnClick_Evalute();
    void ClickMoreGameBtn();
    void ClickSupportCreator();
    void ClickInviteFriend();
    void ClickMail();
    void ClickTestUserLayer();
    void ClickNoPurchaseMode();

    // The host and outside pages
    void Event_copyUid();
    void Event_ShowGoogleLeaderBoard();
    void Event_ShowGoogleAchievement();
    void Event_FacebookShare();
    void Event_ContactUsTapped();
    void OnClick_PrivacyPolicyButton();
    void ClickDeleteAccount();
    void Event_OpenHintsPageTapped() { HideSelf(); }

    // Tip bubbles
    void ClickOverlapBtn() { ShowTip(overlapTip, overlapTipBtn); }
    void ClickReactionBtn() { ShowTip(reactionTip, reactionTipBtn); }
    void ClickMergeBtn() { ShowTip(mergeTip, mergeTipBtn); }
    void ClickWhiteHighLightBtn();
    // Below its row when `measured` stands high in the list, else above it.
    void ShowTip(const Ref<SettingPopupTip>& tip, const Ref<SceneObject>& measured) const;
    // A bubble stands over the panel where its row stood: once the rows move, under the wheel, it would point at
    // another row, or at none, so it goes away as it does at the next tap.
    void HideTips(engine::Vector2 /*position*/) const;

    Ref<engine::Button> btn_Close;
    Ref<engine::ScrollView> scrollView;
    Ref<engine::Text> m_languageButtonLabel;
    Ref<SceneObject> CloudSaveBtnContainer;
    Ref<engine::Text> CodeRewardUILabel;
    Ref<engine::RectTransform> toggleButtonsContainer;
    Ref<ToggleButton> m_soundToggle;
    Ref<ToggleButton> m_musicToggle;
    Ref<ToggleButton> m_notificationsToggle;
    Ref<ToggleButton> m_hapticToggle;
    Ref<ToggleButton> m_campMergeRequiresOverlapToggle;
    Ref<ToggleButton> m_campAllowChainReactionsToggle;
    Ref<ToggleButton> m_preferMerge5;
    Ref<ToggleButton> hideWhiteHighLightToggle;
    Ref<ToggleButton> m_campAutonomyToggle;
    Ref<SceneObject> overlapTipBtn;
    Ref<SceneObject> reactionTipBtn;
    Ref<SceneObject> mergeTipBtn;
    Ref<SettingPopupTip> overlapTip;
    Ref<SettingPopupTip> reactionTip;
    Ref<SettingPopupTip> mergeTip;
    Ref<SettingPopupTip> whiteHighLightTip;
    Ref<engine::Text> lbl_WhiteHighLightDes;
    Ref<SceneObject> achievementContainer;
    Ref<SceneObject> leaderboardContainer;
    Ref<engine::Button> supportCreatorBtn; // May be left out.
    Ref<engine::Text> lbl_DeleteAccount;
    Ref<engine::Text> m_versionLabel;
    Ref<engine::Text> m_PlayerId;
};
