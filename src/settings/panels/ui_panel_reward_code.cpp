#include "economy/rewards/reward_pack_system.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/ui.h"
#include "engine/values/json.h"
#include "engine/values/strings.h"
#include "platform/common/reward_pack.h"
#include "platform/config/remote_config_system.h"
#include "platform/storage/stored_key.h"
#include "settings/text/script_localization.h"
#include "social/mail/reward_code_manager.h"
#include "ui/dialogs/code_entry_panel.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using Qelm::RewardPacks::RewardPack, Qelm::RewardPacks::RewardPackContainer;

namespace {

constexpr auto kCoupleOffer = "couple_offer";
const StoredFamily<bool> kCoupleOfferClaimed{"couple_offer_"};

// The couple offer's one code and its gems, when the setting is an object of exactly one integer member.
std::optional<std::pair<std::string, int>> ReadCoupleOffer() {
    const std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String(kCoupleOffer, "", false);
    const auto offer = engine::Json::TryParse(text);
    if (!offer || !offer->IsObject() || offer->Count() != 1)
        return std::nullopt;
    for (const auto& [code, gems] : offer->Members()) {
        if (gems.IsInteger())
            return std::pair{code, static_cast<int>(gems.AsLong())};
    }
    return std::nullopt;
}

void ShowRefusal() {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        Wording::Term("Dialogs/Redemption_Code"), Wording::Term("Dialogs/Redemption_Code/NotTip4"), UIBtnType::Green,
        Wording::Term("Dialogs/Notifications_Small_Popup_Button_Yes"), UIAction(), UIAction(), UIShowLayer::Popup));
}

} // namespace

// Takes a gift code. The couple offer's code, a remote setting, is worth its gems once on this device; every other
// code goes to the reward-code service.
class UIPanel_RewardCode : public UIPanel_CodeEntry {
public:
    Routine OnShowUI() override {
        if (const auto offer = ReadCoupleOffer()) {
            freshmanKey = offer->first;
            freshmanGemCount = offer->second;
        }
        uiInput->SetText("");
        hud::WriteTerm(lbl_Title, "Script/CloudSave_Upload_UploadFail_Header");
        hud::WriteTerm(lbl_OK, "UI/Btn/OK");
        return UIPanelBase::OnShowUI();
    }

    void OnBtnClick() override {
        if (uiInput->GetText().empty() || IsHiding)
            return;
        const std::string code = engine::ToLower(uiInput->GetText());
        if (!freshmanKey.empty() && freshmanGemCount >= 1 && code == freshmanKey)
            return GrantCoupleOffer();
        RewardCodeManager::Claim(code, Guard(this, [this] { HideSelf(); }),
                                 Guard(this, [this](const std::string&) { CloseThen(ShowRefusal); }));
    }

private:
    // The flag is written first, so that a failure later in the grant does not offer the gems again.
    void GrantCoupleOffer() {
        const StoredFlag claimed = kCoupleOfferClaimed(freshmanKey);
        if (claimed.Get())
            return CloseThen(ShowRefusal);
        claimed.Set(true);
        CloseThen([gems = freshmanGemCount] {
            RewardPackContainer container;
            container.AddReward(RewardPack("gems", gems));
            RewardPackSystem::Instance().GiveReward(container, true);
        });
    }

    void CloseThen(UIAction then) { UISystem::Instance().HideUI(Ref<UIBase>(this), {}, std::move(then)); }

    std::string freshmanKey;
    int freshmanGemCount = 0;
};
REGISTER_COMPONENT(UIPanel_RewardCode);
