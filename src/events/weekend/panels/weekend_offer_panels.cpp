// The weekend map's offers: its pack, sold for money or gems until its end, and its premium lands, whose panel shows
// the land from the air and lifts its fog once it is bought.

#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/price_label.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_pack_system.h"
#include "economy/shops/ui_panel_pack.h"
#include "engine/async/wait.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "events/weekend/activity_system_weekend.h"
#include "events/weekend/panels/weekend_panels.h"
#include "events/weekend/weekend_panel_data.h"
#include "garden/board/camera_manager.h"
#include "garden/board/fog/component_fog_area.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UIPanel_Weekend_Pack);
REGISTER_COMPONENT(UIPanel_Weekend_PremiumLandInfo);

using hud::Show, hud::Write;

namespace {

constexpr auto kPriceUnknown = "???";
// SetLandShow has its own wait of 0.5 seconds to let this move finish; change both together, or
// the land's picture comes in before the camera has arrived.
constexpr float kCameraSeconds = 0.5f;

} // namespace

// --- The pack ---

void UIPanel_Weekend_Pack::Describe(Fields& fields) {
    PackOfferPanel::Describe(fields);
    fields.Add("t_Desc1", t_Desc1);
    fields.Add("t_Desc2", t_Desc2);
}

// The texts and the offer are filled in before the base's show is awaited, and the sound follows
// when that has ended.
Routine UIPanel_Weekend_Pack::OnShowUI() {
    const auto data = DataAs<UIPanelData_Weekend_Pack>();
    if (data) {
        Write(t_Title, data->title);
        Write(t_Desc1, data->desc);
        Write(t_Desc2, data->desc2);
    }
    ShowOffer(data);
    co_await UIPanelBase::OnShowUI();
    if (const auto audio = AudioManager::Instance())
        audio->Play(AudioManager::SFX_AwesomeActivityDialog, 1);
}

// With its rewards as they are, targets and all: what is for the map lands there.
Shared<PremiumCurrencyPackDefinition> UIPanel_Weekend_Pack::StorePack(const UIPanelData_Pack& data) const {
    return PremiumCurrencyPackDefinition::Register(data.saveID, std::to_string(data.payID), data.packContainer, 0, 0);
}

// --- The premium land ---

void UIPanel_Weekend_PremiumLandInfo::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Close", btn_Close);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
    fields.Add("btn_Buy", btn_Buy);
    fields.Add("t_Price", t_Price);
    fields.Add("gemsIcon", gemsIcon);
    fields.Add("t_GemPrice", t_GemPrice);
    fields.Add("landImgsRoot", landImgsRoot);
    fields.Add("landImgs", landImgs);
    fields.Add("camera_landPositions", camera_landPositions);
    fields.Add("cameraSize", cameraSize);
}

void UIPanel_Weekend_PremiumLandInfo::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Buy->Clicked.Subscribe(this, &UIPanel_Weekend_PremiumLandInfo::Event_PurchaseButtonPressed);
    btn_Close->Clicked.Subscribe(this, &UIPanel_Weekend_PremiumLandInfo::CloseBtnClick);
    initialised = true;
}

Routine UIPanel_Weekend_PremiumLandInfo::OnShowUI() {
    if (const Ref<engine::Camera> camera = CameraManager::Camera()) {
        // Kept before ShowForPremiumLandId, which sets the camera moving: taken later, the values
        // would belong to the flight and OnHideUI would return to the wrong view.
        originWorldPos = CameraManager::Position();
        originOrthographicSize = camera->orthographicSize;
    }
    if (const auto data = DataAs<UIPanelData_Weekend_PremiumLandInfo>()) {
        fogArea = data->fogArea;
        premiumLandInfo = data->land;
        ShowForPremiumLandId();
    }
    co_await UIPanelBase::OnShowUI();
}

float UIPanel_Weekend_PremiumLandInfo::ShowTween() {
    // The base has already set the main group at full alpha: the panel stands at once.
    return 0;
}

Routine UIPanel_Weekend_PremiumLandInfo::OnHideUI() {
    // This fade is not awaited and runs alongside the base's hiding; the camera starts back once
    // that hiding is done.
    if (landImgsRoot)
        engine::Tweens::Fade(landImgsRoot, 0, 0.35f);
    co_await UIPanelBase::OnHideUI();
    // A size above zero shows that OnShowUI found a camera and kept its view; otherwise there is
    // no view to return to.
    if (originOrthographicSize > 0)
        if (const auto camera = CameraManager::Instance())
            camera->TweenTo(originWorldPos, originOrthographicSize, kCameraSeconds);
}

Routine UIPanel_Weekend_PremiumLandInfo::HideTween() {
    if (_mainGroup)
        engine::Tweens::Fade(_mainGroup, 0, 0.15f);
    // The wait is as long as the fade above, so that the tween can end before the hiding goes on;
    // the two numbers belong together.
    co_await engine::WaitSeconds(0.15f);
}

void UIPanel_Weekend_PremiumLandInfo::ShowForPremiumLandId() {
    hud::WriteTerm(t_Title, premiumLandInfo.title);
    hud::WriteTerm(t_Desc, premiumLandInfo.desc);
    // The payID decides the currency: with payID 0 and gems 300 the label reads "300" and no store
    // definition is made. A positive payID shows the money label and fills payDef, which later
    // sends the purchase to the store.
    if (premiumLandInfo.payID <= 0) {
        Write(t_GemPrice, std::to_string(premiumLandInfo.gems));
        Show(t_Price, false);
        Show(t_GemPrice, true);
    } else {
        Write(t_Price, kPriceUnknown);
        Show(t_Price, true);
        Show(t_GemPrice, false);
        payDef = MakeShared<PremiumCurrencyPackDefinition>(premiumLandInfo.SaveID(),
                                                           std::to_string(premiumLandInfo.payID), 0.0f);
        WritePriceWhenKnown(premiumLandInfo.payID, t_Price);
    }
    // Started without being awaited, so the panel goes on showing while the camera travels; _token
    // lets the task be cancelled.
    SetLandShow(premiumLandInfo.index, _token);
}

// Hides the old pictures at once, moves the camera, and fades the chosen land in after the wait.
// The index is checked against each list: with three entries, 2 passes while 3 and -1 do not. The
// camera needs both a position and a size for the index, or it stays where it is.
Task<> UIPanel_Weekend_PremiumLandInfo::SetLandShow(int index, engine::CancellationToken cancellation) {
    for (const Ref<SceneObject>& picture : landImgs)
        Show(picture, false);
    if (landImgsRoot)
        landImgsRoot->alpha = 0;
    const auto at = [](const auto& list, int i) { return i >= 0 && i < static_cast<int>(list.size()); };
    if (const auto camera = CameraManager::Instance();
        camera && at(camera_landPositions, index) && at(cameraSize, index))
        camera->TweenTo(camera_landPositions[index], cameraSize[index], kCameraSeconds);
    co_await engine::WaitSeconds(0.5f, cancellation);
    // A cancellation during the wait ends the task here, before a picture is shown or a fade is
    // started.
    if (cancellation.IsCanceled())
        co_return;
    if (at(landImgs, index))
        Show(landImgs[index], true);
    if (landImgsRoot)
        engine::Tweens::Fade(landImgsRoot, 1, 0.5f);
}

void UIPanel_Weekend_PremiumLandInfo::CloseBtnClick() {
    HideSelf();
}

void UIPanel_Weekend_PremiumLandInfo::Event_HidePressed() {
    HideSelf();
}

void UIPanel_Weekend_PremiumLandInfo::Event_PurchaseButtonPressed() {
    if (!fogArea)
        return;
    // The callbacks hold their own reference to the area, as they run once the panel has been
    // hidden, and test it again there because the area may have gone by then.
    const Ref<Component_FogArea> area = fogArea;
    const auto unfogOnceHidden = [this, area] {
        UISystem::Instance().HideUI(Ref<UIBase>(this), {}, [area] {
            if (area)
                area->Unfog();
        });
    };
    // A land sold for money is settled here, whatever its gem price says, and its fog lifts after
    // the store has confirmed the purchase.
    if (payDef) {
        Billing::Instance().TryMakePurchase(
            payDef, Guard(this, [unfogOnceHidden](const Billing::Pack&) { unfogOnceHidden(); }));
        return;
    }
    // A gem price of zero or less counts as no offer, not as a free land.
    if (premiumLandInfo.gems <= 0)
        return;
    if (!Currencies::CanAfford(CurrencyID::Premium, premiumLandInfo.gems)) {
        Currencies::ShowNotEnoughPremiumCurrency(true);
        return;
    }
    // The gems are taken as the land opens, in one commit with it.
    UISystem::Instance().HideUI(Ref<UIBase>(this), {}, [area, gems = premiumLandInfo.gems] {
        QzSaveLoad::SaveTogether([&] {
            // Checked a second time because the balance can change while the panel hides. With a
            // price of 300, a balance of 350 at the tap and 250 now, no gems are taken and the fog
            // stays.
            if (!area || !Currencies::CanAfford(CurrencyID::Premium, gems))
                return;
            Currencies::Charge(CurrencyID::Premium, gems, "");
            area->Unfog();
        });
    });
}
