/*
 * Runs the account panel: linking and unlinking sign-in providers, uploading the save and opening
 * the restore panel. OnInitUI wires the buttons, and OnShowUI calls Refresh, which rewrites the
 * labels from the account state and asks the server for the cloud save's metadata. Both provider
 * buttons go through OnProvider, driven by a Provider constant. The callbacks for linking,
 * unlinking and uploading hold a Ref to the panel and test it before touching it. Recovery stays
 * inert until a metadata reply with a timestamp sets recoveryReady.
 */
#include "settings/account/ui_panel_account_login.h"

#include "platform/bridge/platform_sdk.h"
#include "platform/firebase/firebase_system.h"
#include "services/cloud/player_base_info.h"
#include "services/cloud/server_manager.h"
#include "services/module/qz_services.h"
#include "services/module/timer_service.h"
#include "services/sync/server_utils.h"
#include "settings/account/ui_panel_login_tip.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/x_utils.h"

using Qelm::PlatformSdk;
using Qelm::Firebase::FailCallback, Qelm::Firebase::TextCallback;

REGISTER_COMPONENT(UIPanel_AccountLogin);

// Holds what differs between providers, mostly as pointers to FirebaseSystem members, so that
// OnProvider and the labelling in Refresh need no branch per provider. A further provider takes
// another constant like kGoogle, plus its own button and label.
struct UIPanel_AccountLogin::Provider {
    using Ask = bool (FirebaseSystem::*)() const;
    using Act = void (FirebaseSystem::*)(TextCallback, FailCallback);

    const char* id;
    Ask linked;
    Ask mayUnlink;
    Act link;
    Act unlink;
    const char* term;
};

namespace {

using Provider = UIPanel_AccountLogin::Provider;

constexpr double kSecondsBetweenRestorePresses = 2;
// Compared exactly with the code that a failed link reports; any other code leads to the plain
// error popup in LinkFailed.
constexpr auto kChangeAccount = "ChangeAccountManual";

const Provider kGoogle{FirebaseSystem::PlayGamesProvider,
                       &FirebaseSystem::IsGooglePlayGamesLinked,
                       &FirebaseSystem::CanUnlinkGooglePlayGames,
                       &FirebaseSystem::SignIn_WithGooglePlayGames,
                       &FirebaseSystem::SignOut_WithGooglePlayGames,
                       "window.account.google"};
const Provider kFacebook{FirebaseSystem::FacebookProvider,      &FirebaseSystem::IsFacebookLinked,
                         &FirebaseSystem::CanUnlinkFacebook,    &FirebaseSystem::SignIn_WithFackbook,
                         &FirebaseSystem::SignOut_WithFackbook, "window.account.fb"};

std::string Term(const char* term) {
    return ScriptLocalization::Get(term);
}

void ShowMessage(const char* title, Wording body, const char* button, std::function<void()> onOk = {}) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_LoginTip>(
        Wording::Term(title), std::move(body), Wording::Term(button), std::move(onOk), UIShowLayer::Popup));
}

// "x ago" of a time in Unix seconds, as a cloud save's metadata gives it.
std::string HowLongAgo(const engine::Json& timestamp) {
    return XUtils::Tools::ToHumanReadable(XUtils::Tools::ConvertTimeStampToDateTime(timestamp.AsLong()));
}

FirebaseSystem& Account() {
    return FirebaseSystem::Instance();
}

// A link refused because the provider's player has another account offers to switch to it, and the switch ends as the
// link would have; any other refusal says why.
FailCallback LinkFailed(TextCallback linked) {
    // The success callback is captured by value because this handler outlives the call that builds
    // it. The nested LinkFailed runs only inside the popup's callback, so building a handler does
    // not recurse; a switch that is refused in turn gets a fresh handler and the same choice.
    return [linked](const std::string& code, const std::string& message) {
        if (code != kChangeAccount)
            return ShowMessage("window.accounterror.tips1", message + " (" + code + ")", "UI/Btn/OK");
        ShowMessage("window.accounterror.tips2", Wording::Term("window.accounterror.tips4"), "UI/Btn/OK",
                    [linked] { Account().RelinkLastChooseProvider(linked, LinkFailed(linked)); });
    };
}

} // namespace

void UIPanel_AccountLogin::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_Copy", btn_Copy);
    fields.Add("lbl_Account", lbl_Account);
    fields.Add("lbl_LoginState", lbl_LoginState);
    fields.Add("btnGrid", btnGrid);
    fields.Add("btn_Google", btn_Google);
    fields.Add("lbl_Google", lbl_Google);
    fields.Add("btn_gameCenter", btn_gameCenter);
    fields.Add("lbl_gameCenter", lbl_gameCenter);
    fields.Add("btn_Facebook", btn_Facebook);
    fields.Add("lbl_Facebook", lbl_Facebook);
    fields.Add("btn_Save", btn_Save);
    fields.Add("lbl_Save", lbl_Save);
    fields.Add("btn_Recovery", btn_Recovery);
    fields.Add("lbl_Recovery", lbl_Recovery);
}

void UIPanel_AccountLogin::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &UIPanel_AccountLogin::HideSelf);
    btn_Copy->Clicked.Subscribe(this, &UIPanel_AccountLogin::OnCopy);
    btn_Google->Clicked.Subscribe(this, [this] { OnProvider(kGoogle); });
    btn_Facebook->Clicked.Subscribe(this, [this] { OnProvider(kFacebook); });
    btn_Save->Clicked.Subscribe(this, [this] { OnUpload(Ref(this)); });
    btn_Recovery->Clicked.Subscribe(this, [this] {
        // Presses dropped here never reach OnRecovery, so they do not start its two-second wait.
        if (recoveryReady)
            OnRecovery();
    });
}

Routine UIPanel_AccountLogin::OnShowUI() {
    Refresh();
    hud::WriteTerm(lbl_Recovery, "window.account.recovery");
    return UIPanelBase::OnShowUI();
}

void UIPanel_AccountLogin::Refresh() {
    // lbl_LoginState has two sources: this reply and the local record's last_time further down. A
    // reply that arrives after Refresh has finished replaces the local text with the age of the
    // cloud save.
    ServerManager::Instance()->QueryGameSaveMeta(
        Guard(this,
              [this](const engine::Json& meta) {
                  // Without a timestamp the label and recoveryReady keep their values, so a flag
                  // set by an earlier refresh still holds.
                  if (!meta.Has("timestamp"))
                      return;
                  hud::WriteLocalized(lbl_LoginState, [stamp = meta["timestamp"]] { return HowLongAgo(stamp); });
                  recoveryReady = true;
              }),
        [](const std::string&) {});

    if (Account().IsFirebaseLinked()) {
        lbl_Account->SetText(Account().FirebaseID());
        btn_Copy->Object()->SetActive(true);
        const auto record = Player_BaseInfo::Instance();
        // A missing record and an empty last_time are treated alike: the label goes blank, and
        // GetLastSaveString is not asked to convert an empty time.
        const std::string lastTime = record ? record->last_time : "";
        hud::WriteLocalized(lbl_LoginState, [lastTime] {
            return lastTime.empty() ? std::string() : "(" + GetLastSaveString(lastTime) + ")";
        });
    }

    // The term, flag and name are captured by value, so the text function does not depend on this
    // call's locals. A linked player named "Ann" reads as "Ann(" plus the connected wording and
    // ")"; with no name the provider's term takes its place, and an unlinked provider shows the
    // term alone.
    const auto label = [](const Provider& provider, const Ref<engine::Text>& text) {
        const bool linked = (Account().*provider.linked)();
        const std::string name = linked ? Account().GetProviderLinkedDisplayName(provider.id) : "";
        hud::WriteLocalized(text, [term = provider.term, linked, name] {
            if (!linked)
                return Term(term);
            return (name.empty() ? Term(term) : name) + "(" + Term("Dialogs/Cloud_Settings_Connectted") + ")";
        });
    };
    btn_Google->Object()->SetActive(true);
    label(kGoogle, lbl_Google);
    // Hidden on each refresh; OnInitUI gives this button no click handler either.
    btn_gameCenter->Object()->SetActive(false);
    label(kFacebook, lbl_Facebook);
    hud::WriteTerm(lbl_Save, "window.account.save");
}

std::string UIPanel_AccountLogin::GetLastSaveString(std::string_view time) {
    const std::string prefix = Term("Script/CloudSave_LastSave_Preface") + " ";
    const engine::TimeSpan ago = QzServices::GetTimerService()->UtcNow() - ServerUtils::ToServerUTCTime(time);
    const auto with = [&](const char* term, int count) {
        return prefix + engine::Format(Term(term), std::to_string(count));
    };
    // These are totals, not remainders, and the casts cut fractions. The tests must therefore run
    // from days down: 49 hours gives days 2, hours 49 and minutes 2940, and only the order makes
    // it "2 days". At 47 hours days is 1, so the singular wording is used.
    const int days = static_cast<int>(ago.TotalDays());
    const int hours = static_cast<int>(ago.TotalHours());
    const int minutes = static_cast<int>(ago.TotalMinutes());
    if (days >= 2)
        return with("Script/CloudSave_LastSave_Days_Plural", days);
    if (days == 1)
        return prefix + Term("Script/CloudSave_LastSave_Days_Singular");
    if (hours >= 2)
        return with("Script/CloudSave_LastSave_Hours_Plural", hours);
    if (hours == 1)
        return prefix + Term("Script/CloudSave_LastSave_Hours_Singular");
    if (minutes >= 2)
        return with("Script/CloudSave_LastSave_Minutes_Plural", minutes);
    if (minutes == 1)
        return prefix + Term("Script/CloudSave_LastSave_Minutes_Singular");
    // Reached below one full minute, and also when the saved time lies ahead of the timer
    // service's clock, since negative counts fail each test above.
    return prefix + Term("Script/CloudSave_LastSave_JustNow");
}

// Says "copied" only when there was an id to copy.
void UIPanel_AccountLogin::OnCopy() {
    if (!Account().IsFirebaseLinked() || Account().FirebaseID().empty())
        return;
    PlatformSdk::Instance().CopyText(Account().FirebaseID());
    Toast::Instance().ShowTip("Script/Copy_Success", InfoTextColorID::Green, TextTypeID::LocKey);
}

void UIPanel_AccountLogin::OnProvider(const Provider& provider) {
    const Ref<UIPanel_AccountLogin> panel(this);
    if ((Account().*provider.linked)()) {
        // Asked before anything changes: a provider that may not be unlinked gets a red toast and
        // the link stays.
        if (!(Account().*provider.mayUnlink)()) {
            Toast::Instance().ShowTip("window.account.unboundlastone", InfoTextColorID::Red, TextTypeID::LocKey);
            return;
        }
        (Account().*provider.unlink)(
            [panel](const std::string&) {
                // Only the refresh depends on the panel; the toast is outside the test, so the
                // player learns the result even if the panel has gone.
                if (panel)
                    panel->Refresh();
                Toast::Instance().ShowTip("window.account.unboundsuccess", InfoTextColorID::Green, TextTypeID::LocKey);
            },
            [panel](const std::string& code, const std::string&) {
                // A failed unlink refreshes as well, so the labels follow what the account
                // reports, not what the press was meant to do.
                if (panel)
                    panel->Refresh();
                Toast::Instance().ShowTip(Term("window.account.unboundfailed") + ":" + code, InfoTextColorID::Red);
            });
        return;
    }
    // On success the panel shows the link at once, and a toast says whose account it is.
    const TextCallback linked = [panel, id = provider.id](const std::string&) {
        if (panel)
            panel->Refresh();
        // Read only now, after the link has succeeded. An empty name skips the toast, and the
        // refreshed label alone shows the link.
        const std::string name = Account().GetProviderLinkedDisplayName(id);
        if (!name.empty())
            Toast::Instance().ShowTip(engine::Format(Term("Settings/Account/SignedIn"), name), InfoTextColorID::Green);
    };
    (Account().*provider.link)(linked, LinkFailed(linked));
}

// Works through the passed reference and not through `this`, so a late reply can still show its
// popup while the label write is skipped. Success writes "just now" directly, which avoids another
// metadata query; failure leaves the label alone.
void UIPanel_AccountLogin::OnUpload(Ref<UIPanel_AccountLogin> panel) {
    ServerManager::Instance()->SendAutoSaveInfo(
        [panel] {
            if (panel)
                hud::WriteLocalized(panel->lbl_LoginState,
                                    [] { return "(" + Term("Script/CloudSave_LastSave_JustNow") + ")"; });
            ShowMessage("Dialogs/CloudSave_Name_Header", Wording::Term("Dialogs/CloudSave_Upload_SaveSuccess"),
                        "Script/Button_Okay");
        },
        [] {
            ShowMessage("Dialogs/CloudSave_Name_Header", Wording::Term("Dialogs/CloudSave_Upload_FailDescription"),
                        "Script/Button_Okay");
        });
}

// Two presses within two seconds open the restore panel once.
void UIPanel_AccountLogin::OnRecovery() {
    const engine::DateTimeOffset now = engine::DateTimeOffset::UtcNow();
    // The first press opens the panel and later ones are ignored for two seconds. After an opening
    // at 10.0 s, a press at 11.5 s returns without moving lastClickDate, so one at 12.0 s opens
    // again: the difference is exactly 2, which is not below the limit.
    if ((now - lastClickDate).TotalSeconds() < kSecondsBetweenRestorePresses)
        return;
    lastClickDate = now;
    UISystem::Instance().OpenUIPanel("UIPanel_DownloadCloudSave", UIShowLayer::Popup, ShowUIType::AddFirst);
}
