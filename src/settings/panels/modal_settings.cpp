/*
 * Runs the settings panel: it shows the current settings on the toggles, writes each change back
 * and opens the panels and pages behind the buttons. Setting up the panel hides what the store,
 * the configured pages or the available templates cannot support. Each showing then calls
 * `Refresh`, which copies the game's state to the widgets, and the toggle handlers carry changes
 * the other way. Most changes stay in the running game's variables until the panel has closed,
 * when the settings are saved together.
 */
#include "settings/panels/modal_settings.h"

#include "data/definitions/match_object_definition.h"
#include "game/consts.h"
#include "game/game.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/objects/drawn_object.h"
#include "platform/audio/audio_service.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/config/platform_settings.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "services/save/profile_records.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/u_push_notification.h"
#include "settings/device/vibrate_system.h"
#include "settings/panels/modal_language_selector.h"
#include "settings/panels/setting_popup_tip.h"
#include "settings/panels/ui_panel_rate_us.h"
#include "settings/text/language_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/widgets/dragon_book_pip.h"
#include "ui/widgets/toggle_switchers.h"

using Qelm::PlatformSdk, Qelm::PlatformSettings, Qelm::SaveData::SaveUtils;

namespace {

constexpr int kVersionConfigId = 9;
// Shared by the template check and the click handler, so that the button is hidden exactly when
// the panel it would open does not exist.
constexpr auto kNoPurchaseModePanel = "UIPanel_NoPurchaseMode";
constexpr Vector3 kTipBelowRow{-8, -215, 0};
constexpr Vector3 kTipAboveRow{-8, 40, 0};

// For panels that need nothing but their name. One that carries data of its own, such as the
// rating panel, is shown with its own data type instead.
void Open(const char* panel) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(panel, UIShowLayer::Popup));
}

// Brings the light back when highlighting is switched on again while an object is held. Nothing
// held means nothing to light.
void HighlightKindOfHeldObject() {
    const Ref<DrawnObject> held = MasterObjectMover::Instance().m_activeObject;
    if (!held)
        return;
    // Objects are listed by definition, so the held object's prefab name is first turned into its
    // definition, and all objects in that list are lit.
    const auto definition = MatchObjectDefinition::GetDefinition(held->GetPrefabName());
    for (const Ref<DrawnObject>& object : DrawnObject::DrawnObjectLists[definition]) {
        // The lists can hold empty references, which both highlight helpers skip.
        if (object)
            object->WhiteHighLight();
    }
}

// Goes through every list, not just the held object's kind, so that no light stays on after
// highlighting is hidden.
void RemoveAllHighlights() {
    for (const auto& [definition, objects] : DrawnObject::DrawnObjectLists) {
        for (const Ref<DrawnObject>& object : objects) {
            if (object)
                object->RemoveWhiteLight();
        }
    }
}

} // namespace

REGISTER_COMPONENT(Modal_Settings);

// The keys are plain strings, which the compiler cannot check against the members. Renaming a
// member does not rename its key.
void Modal_Settings::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("scrollView", scrollView);
    fields.Add("m_languageButtonLabel", m_languageButtonLabel);
    fields.Add("CloudSaveBtnContainer", CloudSaveBtnContainer);
    fields.Add("CodeRewardUILabel", CodeRewardUILabel);
    fields.Add("toggleButtonsContainer", toggleButtonsContainer);
    fields.Add("m_soundToggle", m_soundToggle);
    fields.Add("m_musicToggle", m_musicToggle);
    fields.Add("m_notificationsToggle", m_notificationsToggle);
    fields.Add("m_hapticToggle", m_hapticToggle);
    fields.Add("m_campMergeRequiresOverlapToggle", m_campMergeRequiresOverlapToggle);
    fields.Add("m_campAllowChainReactionsToggle", m_campAllowChainReactionsToggle);
    fields.Add("m_preferMerge5", m_preferMerge5);
    fields.Add("hideWhiteHighLightToggle", hideWhiteHighLightToggle);
    fields.Add("m_campAutonomyToggle", m_campAutonomyToggle);
    fields.Add("overlapTipBtn", overlapTipBtn);
    fields.Add("reactionTipBtn", reactionTipBtn);
    fields.Add("mergeTipBtn", mergeTipBtn);
    fields.Add("overlapTip", overlapTip);
    fields.Add("reactionTip", reactionTip);
    fields.Add("mergeTip", mergeTip);
    fields.Add("whiteHighLightTip", whiteHighLightTip);
    fields.Add("lbl_WhiteHighLightDes", lbl_WhiteHighLightDes);
    fields.Add("achievementContainer", achievementContainer);
    fields.Add("leaderboardContainer", leaderboardContainer);
    fields.Add("supportCreatorBtn", supportCreatorBtn);
    fields.Add("lbl_DeleteAccount", lbl_DeleteAccount);
    fields.Add("m_versionLabel", m_versionLabel);
    fields.Add("m_PlayerId", m_PlayerId);
    DescribeHandlers(fields);
}

// Binds methods to the names by which they are called. As with the fields, a misspelt name here
// still compiles.
void Modal_Settings::DescribeHandlers(Fields& fields) {
    fields.Handler("Event_SoundToggled", this, &Modal_Settings::Event_SoundToggled);
    fields.Handler("Event_MusicToggled", this, &Modal_Settings::Event_MusicToggled);
    fields.Handler("Event_NotificationsTogglePressed", this, &Modal_Settings::Event_NotificationsTogglePressed);
    fields.Handler("Event_HapticToggled", this, &Modal_Settings::Event_HapticToggled);
    fields.Handler("Event_CampMergeOverlapToggled", this, &Modal_Settings::Event_CampMergeOverlapToggled);
    fields.Handler("Event_CampAllowChainReactionsToggled", this, &Modal_Settings::Event_CampAllowChainReactionsToggled);
    fields.Handler("Event_PreferMerge5Toggled", this, &Modal_Settings::Event_PreferMerge5Toggled);
    fields.Handler("Event_CampAutonomyToggled", this, &Modal_Settings::Event_CampAutonomyToggled);
    fields.Handler("Event_HideWhiteHighLight", this, &Modal_Settings::Event_HideWhiteHighLight);
    fields.Handler("Event_LanguageTapped", this, &Modal_Settings::Event_LanguageTapped);
    fields.Handler("Event_LanguageValueChanged", this, &Modal_Settings::Event_LanguageValueChanged);
    fields.Handler("ClickCloudSaveBtn", this, &Modal_Settings::ClickCloudSaveBtn);
    fields.Handler("ClickRewardCode", this, &Modal_Settings::ClickRewardCode);
    fields.Handler("OnClick_Evalute", this, &Modal_Settings::OnClick_Evalute);
    fields.Handler("ClickMoreGameBtn", this, &Modal_Settings::ClickMoreGameBtn);
    fields.Handler("ClickSupportCreator", this, &Modal_Settings::ClickSupportCreator);
    fields.Handler("ClickInviteFriend", this, &Modal_Settings::ClickInviteFriend);
    fields.Handler("ClickMail", this, &Modal_Settings::ClickMail);
    fields.Handler("ClickTestUserLayer", this, &Modal_Settings::ClickTestUserLayer);
    fields.Handler("ClickNoPurchaseMode", this, &Modal_Settings::ClickNoPurchaseMode);
    fields.Handler("Event_copyUid", this, &Modal_Settings::Event_copyUid);
    fields.Handler("Event_ShowGoogleLeaderBoard", this, &Modal_Settings::Event_ShowGoogleLeaderBoard);
    fields.Handler("Event_ShowGoogleAchievement", this, &Modal_Settings::Event_ShowGoogleAchievement);
    fields.Handler("Event_FacebookShare", this, &Modal_Settings::Event_FacebookShare);
    fields.Handler("Event_ContactUsTapped", this, &Modal_Settings::Event_ContactUsTapped);
    fields.Handler("OnClick_PrivacyPolicyButton", this, &Modal_Settings::OnClick_PrivacyPolicyButton);
    fields.Handler("ClickDeleteAccount", this, &Modal_Settings::ClickDeleteAccount);
    fields.Handler("Event_OpenHintsPageTapped", this, &Modal_Settings::Event_OpenHintsPageTapped);
    fields.Handler("ClickOverlapBtn", this, &Modal_Settings::ClickOverlapBtn);
    fields.Handler("ClickReactionBtn", this, &Modal_Settings::ClickReactionBtn);
    fields.Handler("ClickMergeBtn", this, &Modal_Settings::ClickMergeBtn);
    fields.Handler("ClickWhiteHighLightBtn", this, &Modal_Settings::ClickWhiteHighLightBtn);
}

void Modal_Settings::OnInitUI() {
    UIPanelBase::OnInitUI();
    // The store and the links are dealt with here and not in `Refresh`, which also runs after a
    // language change and would only repeat the work.
    FitToStore();
    HideLinksThatLeadNowhere();
    btn_Close->Clicked.Subscribe(this, &Modal_Settings::HideSelf);
    // This button may be absent from the panel, unlike the close button, which is used without a
    // check.
    if (supportCreatorBtn)
        supportCreatorBtn->Clicked.Subscribe(this, &Modal_Settings::ClickSupportCreator);
    // A tip's place is chosen when it opens, from where its row is at that moment, so scrolling
    // closes the tips.
    scrollView->Scrolled.Subscribe(this, &Modal_Settings::HideTips);
}

// Only some stores have accounts, achievements and leaderboards.
void Modal_Settings::FitToStore() {
    const std::string store = PlatformSdk::Instance().GetAppstore();
    // Besides the two named stores, the configured development store counts as having services.
    // The check for an empty name matters: with no store and no development store set, two empty
    // strings would otherwise match.
    const bool hasServices = store == "google" || store == "apple" ||
                             (!store.empty() && store == PlatformSettings::Current().developmentStore);
    for (const Ref<SceneObject>& holder : {CloudSaveBtnContainer, achievementContainer, leaderboardContainer})
        holder->SetActive(hasServices);
    // From here on the three containers are hidden, and the toggles are moved to the horizontal
    // middle.
    if (hasServices)
        return;

    engine::RectTransform& toggles = *toggleButtonsContainer;
    // Only the horizontal placing is to change. The vertical anchors are passed back as they were,
    // and the vertical offset is kept here to be restored with an x of 0.
    const float height = toggles.AnchoredPosition().y;
    toggles.SetAnchors({0.5f, toggles.AnchorMin().y}, {0.5f, toggles.AnchorMax().y});
    toggles.SetAnchoredPosition({0, height});
}

// Hides a button whose page is not configured or whose panel has no template, so that a tap cannot
// lead to nothing. A new link needs an entry here, under the name of its button object.
void Modal_Settings::HideLinksThatLeadNowhere() {
    const auto hide = [this](std::string_view button) {
        // A button that this panel does not contain is passed over.
        if (const Ref<SceneObject> object = Object()->FindDescendant(button))
            object->SetActive(false);
    };

    const PlatformSettings& pages = PlatformSettings::Current();
    // The first pair is spelled out because the braced ones after it take their type from it.
    for (const auto& [button, page] : {std::pair{"Community", pages.facebookPageId},
                                       {"Privacy", pages.privacyPolicyPage},
                                       {"Contact", pages.supportForumPage},
                                       {"DeleteAccount", pages.dataDeletionPage}}) {
        if (page.empty())
            hide(button);
    }

    for (const auto& [button, panel] : {std::pair{"Account", Consts::UIPanel_AccountLogin},
                                        {"RewardCode", Consts::UIPanel_RewardCode},
                                        {"RateUs", "UIPanel_RateUs"},
                                        {"MoreGames", Consts::UIPanel_MoreGame},
                                        {"SupportCreator", Consts::UIPanel_SupportCreator},
                                        {"Invite", Consts::UIPanel_InviteFriend},
                                        {"Mail", Consts::UIPanel_E_mailPanel},
                                        {"NoPurchase", kNoPurchaseModePanel}}) {
        // A panel without a template is also reported by name, so the log tells which button went
        // and why. Without one for `UIPanel_RateUs`, for example, the `RateUs` button is hidden.
        if (!engine::Templates::Exists(panel)) {
            Pending(fmt::format("settings: {}", panel));
            hide(button);
        }
    }
}

Routine Modal_Settings::OnShowUI() {
    // The widgets are filled before the base class begins the showing, so the panel does not come
    // up with old values.
    Refresh();
    // The language list is reached from this panel, so its slow preparation starts while the
    // player is still here.
    Modal_LanguageSelector::MakeAhead();
    return UIPanelBase::OnShowUI();
}

Routine Modal_Settings::OnHideUI() {
    // Saving waits until the base class has finished hiding the panel. One write then covers all
    // the changes made while it was open.
    co_await UIPanelBase::OnHideUI();
    QzSaveLoad::SaveSettings(SaveData_Settings::GetSaveDataObject());
}

// Copies state to the widgets and changes no setting. It runs at each showing, and
// `Modal_LanguageSelector` calls it after its save button, so it must be fit to run again while
// the panel is open.
void Modal_Settings::Refresh() {
    WriteWords();
    const UPushNotification& notifications = *UPushNotification::Instance();
    m_soundToggle->Turn(AudioManager::Instance()->IsSoundOn);
    m_musicToggle->Turn(AudioModel::IsMusicActive);
    // Shown as on only when reminders can really appear. With the switch stored as on but the
    // permission refused, the toggle shows off.
    m_notificationsToggle->Turn(notifications.isLocalNotificationsOn() && notifications.isPermissionGranted());
    m_hapticToggle->Turn(Game::ShakeOn);
    hideWhiteHighLightToggle->Turn(Game::IsHideWhiteHighLight());
    m_campAutonomyToggle->Turn(Game::CampAutonomyOn);
    m_campMergeRequiresOverlapToggle->Turn(Game::CampMergeRequiresOverlapToInitiate);
    m_campAllowChainReactionsToggle->Turn(Game::CampAllowChainReactions);
    m_preferMerge5->Turn(Game::PreferDragonMerge5);

    m_versionLabel->SetText(PlatformSdk::Instance().GetConfig(kVersionConfigId));
    m_PlayerId->SetText(FirebaseSystem::Instance().FirebaseID());
    // A refresh also resets the scroll position, including the one that follows a language choice.
    scrollView->SetVerticalPosition(1);
}

// These texts depend on the language, so they are fetched again at each refresh and not once at
// set-up.
void Modal_Settings::WriteWords() {
    lbl_DeleteAccount->SetText(ScriptLocalization::Get("Dialogs/Delete_Account"));
    m_languageButtonLabel->SetText(LanguageManager::GetCurrentLanguageName());
    CodeRewardUILabel->SetText(ScriptLocalization::Get("Script/CloudSave_Upload_UploadFail_Header"));
}

void Modal_Settings::Event_SoundToggled() {
    // The new value is stored before the toggle sound is asked for, so `Play` already runs under
    // the new setting.
    AudioManager::Instance()->IsSoundOn = m_soundToggle->IsOn();
    PlayToggleSound(m_soundToggle->IsOn());
}

void Modal_Settings::Event_MusicToggled() {
    // This has to come before the garden music is changed, because `GardenMusic::ChangeTo` reads
    // the flag and goes to silence while it is off.
    AudioModel::IsMusicActive = m_musicToggle->IsOn();
    // The argument is the reverse of the setting: true when music has just been switched off.
    AudioManager::Instance()->ChangeGardenMusic(!AudioModel::IsMusicActive);
    PlayToggleSound(AudioModel::IsMusicActive);
}

void Modal_Settings::Event_NotificationsTogglePressed() {
    // Without the permission the toggle showed off whatever was stored, so the flip starts from what the player saw.
    UPushNotification::Instance()->SetIsLocalNotificationsOn(m_notificationsToggle->Off());
    // Say the switch is stored as on but the permission is missing, so the player sees off and
    // taps. The line above stores off, and this flips it to on and asks for the permission.
    // Flipping the stored value directly would have turned it off and asked for nothing.
    UPushNotification::Instance()->ToggleLocalNotifications();
}

void Modal_Settings::Event_HapticToggled() {
    // Set before the pulse below, since `VibrateSystem::Allow` reads this very flag and would
    // swallow the pulse while it was still off.
    Game::ShakeOn = m_hapticToggle->IsOn();
    // Unlike the sound and music toggles, this one writes its value under its own key at once.
    Consts::SaveKey_SettingShakeOn.Set(Game::ShakeOn);
    // A pulse takes the place of the toggle sound and lets the player feel the setting. Switching
    // off gives no answer.
    if (Game::ShakeOn)
        VibrateSystem::Haptic(HapticType::MediumImpact);
}

void Modal_Settings::Event_CampMergeOverlapToggled() {
    Game::CampMergeRequiresOverlapToInitiate = m_campMergeRequiresOverlapToggle->IsOn();
    PlayToggleSound(Game::CampMergeRequiresOverlapToInitiate);
}

void Modal_Settings::Event_CampAllowChainReactionsToggled() {
    Game::CampAllowChainReactions = m_campAllowChainReactionsToggle->IsOn();
    PlayToggleSound(Game::CampAllowChainReactions);
}

void Modal_Settings::Event_PreferMerge5Toggled() {
    Game::PreferDragonMerge5 = m_preferMerge5->IsOn();
    PlayToggleSound(Game::PreferDragonMerge5);
    // The count is brought up to date at once, so that it does not go on showing what held under
    // the former preference.
    DragonBookPip::ForceUpdatePIPCount();
}

void Modal_Settings::Event_CampAutonomyToggled() {
    Game::CampAutonomyOn = m_campAutonomyToggle->IsOn();
    PlayToggleSound(Game::CampAutonomyOn);
}

// Works the other way round from the other toggles: it flips the game's value and then sets the
// widget to match, so the widget's own state is never read.
void Modal_Settings::Event_HideWhiteHighLight() {
    const bool hide = !Game::IsHideWhiteHighLight();
    Game::SetIsHideWhiteHighLight(hide);
    hideWhiteHighLightToggle->Turn(hide);
    // The change shows on the board straight away. Hiding clears the lights of every kind, and
    // showing lights only the kind being held.
    hide ? RemoveAllHighlights() : HighlightKindOfHeldObject();
}

void Modal_Settings::PlayToggleSound(bool settingIsNowOn) {
    AudioManager::Instance()->Play(settingIsNowOn ? AudioManager::SFX_OptionToggleOn
                                                  : AudioManager::SFX_OptionToggleOff);
}

// Gives only the sound. The language itself changes when `Modal_LanguageSelector` saves the pick.
void Modal_Settings::Event_LanguageValueChanged() {
    AudioManager::Instance()->Play(AudioManager::SFX_OtherSettingTriggered);
}

void Modal_Settings::Event_LanguageTapped() {
    Open(Consts::UIPanel_ChooseLanguage);
}

void Modal_Settings::ClickCloudSaveBtn() {
    Open(Consts::UIPanel_AccountLogin);
}

void Modal_Settings::ClickRewardCode() {
    Open(Consts::UIPanel_RewardCode);
}

void Modal_Settings::ClickMoreGameBtn() {
    Open(Consts::UIPanel_MoreGame);
}

void Modal_Settings::ClickSupportCreator() {
    Open(Consts::UIPanel_SupportCreator);
}

void Modal_Settings::ClickInviteFriend() {
    Open(Consts::UIPanel_InviteFriend);
}

void Modal_Settings::ClickMail() {
    Open(Consts::UIPanel_E_mailPanel);
}

void Modal_Settings::ClickTestUserLayer() {
    Open(Consts::UIPanel_DebugTest);
}

void Modal_Settings::ClickNoPurchaseMode() {
    Open(kNoPurchaseModePanel);
}

void Modal_Settings::OnClick_Evalute() {
    // Not sent through `Open`, because this panel is shown with a data type of its own.
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_RateUs>(UIShowLayer::Popup));
}

void Modal_Settings::Event_copyUid() {
    // With no player id to show, nothing is copied and no success message appears.
    if (m_PlayerId->GetText().empty())
        return;
    PlatformSdk::Instance().CopyText(m_PlayerId->GetText());
    // The first argument is a localization key, as the last one says, and not the words to show.
    Toast::Instance().ShowTip("Script/Copy_Success", InfoTextColorID::Green, TextTypeID::LocKey);
}

void Modal_Settings::Event_ShowGoogleLeaderBoard() {
    PlatformSdk::Instance().DisplayLeaderboards();
}

void Modal_Settings::Event_ShowGoogleAchievement() {
    PlatformSdk::Instance().DisplayArchievements();
}

void Modal_Settings::Event_FacebookShare() {
    PlatformSdk::Instance().ShareWithURL("facebook", "", ScriptLocalization::Get("Script/Share_Body"), "Default");
}

void Modal_Settings::Event_ContactUsTapped() {
    PlatformSdk::Instance().OpenFacebookPage(PlatformSettings::Current().facebookPageId);
}

void Modal_Settings::OnClick_PrivacyPolicyButton() {
    PlatformSdk::Instance().DisplayUrl("Privacy Policy", PlatformSettings::Current().privacyPolicyPage);
}

void Modal_Settings::ClickDeleteAccount() {
    PlatformSdk::Instance().DisplayUrl("Data Deletion Instruction", PlatformSettings::Current().dataDeletionPage);
}

void Modal_Settings::ClickWhiteHighLightBtn() {
    // Written each time the tip opens, so it is in the current language even after a change made
    // from this panel.
    lbl_WhiteHighLightDes->SetText(ScriptLocalization::Get("ScreenUI/Setting/MergePreference_DisableHighlightingDesc"));
    // Here the tip itself is the object measured to choose its place.
    ShowTip(whiteHighLightTip, whiteHighLightTip->Object());
}

// Closes all four tips without asking which one is open. The position is there only to fit the
// scroll signal.
void Modal_Settings::HideTips(engine::Vector2 /*position*/) const {
    for (const Ref<SettingPopupTip>& tip : {overlapTip, reactionTip, mergeTip, whiteHighLightTip})
        tip->Hide();
}

void Modal_Settings::ShowTip(const Ref<SettingPopupTip>& tip, const Ref<SceneObject>& measured) const {
    // Comes before the measuring, because the measured object can be the tip itself, which may
    // have been hidden until now.
    tip->Object()->SetActive(true);
    // One answer decides both the place and the arrow, so the two cannot disagree. True puts the
    // tip at a local y of -215, below its row, and false at 40, above it.
    const bool showUp = UIGlobal::JustifyUI_InUp(engine::RectTransform::Of(scrollView->Object()), measured);
    tip->Object()->SetLocalPosition(showUp ? kTipBelowRow : kTipAboveRow);
    tip->SetArrow(showUp);
}
