/*
 * Shows the offer for one of five lands and runs its purchase. A constant table, searched by the
 * land's id, gives the discount, the pack and the fog, and the index found also picks the texts,
 * the picture and the camera place. Opening the panel records the camera's view before panning to
 * the land, and hiding it pans back. Lands with a pack are sold through billing, whose price
 * answer comes later and is matched by pay id. The land without one is charged in premium currency
 * and confirmed within one grouped save.
 */
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/ui_panel_premium_land_info.h"
#include "engine/canvas/ui.h"
#include "engine/system/preferences.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/fog/fog_map.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_manager.h"
#include "services/analytics/econ_types.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"

using engine::Preferences, engine::Tweens;
using Pack = Shared<PremiumCurrencyPackDefinition>;

namespace {

// Serves the camera move, the wait before the land's picture appears and the picture's fade, so
// the picture starts to show when the camera is due to arrive.
constexpr float kPanSeconds = 0.5f;
constexpr float kFadeSeconds = 0.15f;

// The five lands in their order, which is also the order of their pictures and camera places.
struct Land {
    const char* id;
    int discount;   // per cent, a fixed figure of each land
    Pack (*pack)(); // null for the land that is paid in gems
    // Preferences key of the counted ad days; null, with adDays at 0, for a land that keeps no
    // count.
    const char* adDayKey;
    // Once the count reaches this, RefreshInfo writes the free term over the price.
    int adDays;
    // A pointer to the getter and not its result, so the table can be built before a board exists.
    Ref<Component_FogArea> (FogMap::*fog)() const;
};

// The row order also numbers the text terms: the fourth row uses Dialogs/PremiumLand_Title4.
const std::array<Land, 5> kLands{{
    {"premium_land", 58, &PremiumCurrencyPackDefinition::GetPremiumLandDefinition, "PremiumLand1_AdDay", 30,
     &FogMap::GetPremiumFogArea},
    {"premium_land_2", 79, &PremiumCurrencyPackDefinition::GetPremiumLand2Definition, "PremiumLand2_AdDay", 60,
     &FogMap::GetPremiumFogArea2},
    {"premium_land_3", 58, &PremiumCurrencyPackDefinition::GetPremiumLand3Definition, "PremiumLand3_AdDay", 90,
     &FogMap::GetPremiumFogArea3},
    {"premium_land_4", 65, nullptr, nullptr, 0, &FogMap::GetPremiumFogArea4},
    {"premium_land_5", 58, &PremiumCurrencyPackDefinition::GetPremiumLand5Definition, nullptr, 0,
     &FogMap::GetPremiumFogArea5},
}};

// Searches by exact id. On a miss it returns null and leaves index as it was, so callers must test
// the pointer and not the index.
const Land* LandOf(const std::string& id, int& index) {
    for (size_t i = 0; i < kLands.size(); ++i) {
        if (id == kLands[i].id) {
            index = static_cast<int>(i);
            return &kLands[i];
        }
    }
    return nullptr;
}

// The middle of the land's fog, where the layout gives no place to look from.
std::optional<Vector3> FogCentre(const Land& land) {
    const Ref<Board> board = Board::Instance();
    // The getter is invoked only when both the board and its fog map exist; otherwise area is null
    // and there is no centre.
    const auto area = board && board->m_fogMap ? std::invoke(land.fog, *board->m_fogMap) : nullptr;
    if (!area || area->Fog.empty())
        return std::nullopt;
    Vector3 sum(0);
    int count = 0;
    // Null pieces stay out of both the sum and the count, so they do not drag the middle towards
    // the origin: x values 2 and 4 plus one null give 3, not 2.
    for (const Ref<DrawnObject>& piece : area->Fog) {
        if (piece) {
            sum += piece->RootPosition();
            ++count;
        }
    }
    // A list of nothing but null pieces leaves count at 0, and the test avoids dividing by it.
    return count ? std::optional(sum / static_cast<float>(count)) : std::nullopt;
}

} // namespace

// The offer of a land that is bought rather than cleared: it looks over the land, shows its picture and price, and
// offers to buy once the land's goal is reached.
class Component_NGUI_PremiumLand : public UIPanelBase {
public:
    // The label, the affordability test and the charge all read this one figure, so the price
    // shown is the price taken.
    static constexpr int land4GemsCost = 699;

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    float ShowTween() override;
    Routine HideTween() override;

    void ShowForPremiumLandId(const std::string& id, bool isGoalComplete);
    void RefreshInfo();
    static void TryConfirmPurchasePremiumLand4();

private:
    Task<> SetLandShow(int index);
    void Event_PurchaseButtonPressed();
    void PurchaseSuccessCallback(const Pack& billingData);
    void CloseBtnClick() { HideSelf(); }
    void Click_AdButton() {}
    void ShowPrice(const Qelm::Purchase::BillingPriceInfo& info);

    Ref<engine::Text> t_Title, t_Desc, t_Price, t_GemPrice, t_Discount, t_AdDay;
    Ref<engine::Button> btn_Buy, btn_Close, btn_Ad;
    Ref<Component_Overlay_DrawnObjectIcon> m_drawnCurrencyIcon;
    Ref<SceneObject> adContainer;
    Ref<SceneObject> goalHint; // says what the buy button waits for
    Ref<engine::CanvasGroup> landImgsRoot;
    // By land index; a null or absent entry leaves that land without a picture.
    std::vector<Ref<SceneObject>> landImgs;
    std::vector<Vector3> camera_landPositions;
    // Zoom by land index; past the end of the list the camera keeps its current zoom.
    std::vector<float> cameraSize;

    // Read again by RefreshInfo and by the buy button, so it must be set before either runs.
    std::string premiumLandId;
    Vector3 originWorldPos{0};
    // Zero means that no view was recorded, and OnHideUI then leaves the camera where it is.
    float originOrthographicSize = 0;
    int lastPayId = 0;
};
REGISTER_COMPONENT(Component_NGUI_PremiumLand);

void Component_NGUI_PremiumLand::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
    fields.Add("t_Price", t_Price);
    fields.Add("t_GemPrice", t_GemPrice);
    fields.Add("t_Discount", t_Discount);
    fields.Add("t_AdDay", t_AdDay);
    fields.Add("btn_Buy", btn_Buy);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_Ad", btn_Ad);
    fields.Add("m_drawnCurrencyIcon", m_drawnCurrencyIcon);
    fields.Add("adContainer", adContainer);
    fields.Add("goalHint", goalHint);
    fields.Add("landImgsRoot", landImgsRoot);
    fields.Add("landImgs", landImgs);
    fields.Add("camera_landPositions", camera_landPositions);
    fields.Add("cameraSize", cameraSize);
    fields.Handler("Event_HidePressed", this, &Component_NGUI_PremiumLand::CloseBtnClick);
    fields.Handler("Click_AdButton", this, &Component_NGUI_PremiumLand::Click_AdButton);
}

void Component_NGUI_PremiumLand::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Buy->Clicked.Subscribe(this, &Component_NGUI_PremiumLand::Event_PurchaseButtonPressed);
    btn_Close->Clicked.Subscribe(this, &Component_NGUI_PremiumLand::CloseBtnClick);
    SetInitUI();
}

Routine Component_NGUI_PremiumLand::OnShowUI() {
    // Recorded before ShowForPremiumLandId starts the pan; read later, the way back could end at a
    // point between the old view and the land.
    if (const Ref<engine::Camera> camera = CameraManager::Camera()) {
        originWorldPos = CameraManager::Position();
        originOrthographicSize = CameraManager::Zoom();
    }
    if (const auto data = DataAs<UIPanelData_PremiumLand>()) {
        premiumLandId = data->premiumLandId;
        ShowForPremiumLandId(data->premiumLandId, data->isGoalComplete);
    }
    co_await UIPanelBase::OnShowUI();
}

Routine Component_NGUI_PremiumLand::OnHideUI() {
    // The picture's fade is not awaited and so overlaps the base class's hiding, while the camera
    // starts back only after that has finished.
    Tweens::Fade(landImgsRoot, 0, 0.35f);
    co_await UIPanelBase::OnHideUI();
    if (const Ref<CameraManager> camera = CameraManager::Instance(); camera && originOrthographicSize > 0)
        camera->TweenTo(originWorldPos, originOrthographicSize, kPanSeconds);
}

float Component_NGUI_PremiumLand::ShowTween() {
    _mainGroup->alpha = 0;
    Tweens::Fade(_mainGroup, 1, kFadeSeconds);
    return kFadeSeconds;
}

// The fade itself is not awaited, so the wait of the same length keeps the coroutine going until
// the panel should be transparent.
Routine Component_NGUI_PremiumLand::HideTween() {
    Tweens::Fade(_mainGroup, 0, kFadeSeconds);
    co_await WaitSeconds(kFadeSeconds);
}

// Fills the panel for one land. An unknown id is stored but changes nothing on screen. A land with
// a pack shows a placeholder until ShowPrice gets the store's answer, while the gem price is known
// at once.
void Component_NGUI_PremiumLand::ShowForPremiumLandId(const std::string& id, bool isGoalComplete) {
    premiumLandId = id;
    int index = 0;
    const Land* land = LandOf(id, index);
    if (!land)
        return;
    // The terms count from 1 and the table from 0, so index 2 gives Dialogs/PremiumLand_Title3.
    const std::string number = std::to_string(index + 1);
    hud::WriteTerm(t_Title, "Dialogs/PremiumLand_Title" + number);
    hud::WriteTerm(t_Desc, "Dialogs/PremiumLand_Description" + number);
    if (land->pack) {
        t_GemPrice->Object()->SetActive(false);
        m_drawnCurrencyIcon->Object()->SetActive(false);
        t_Price->Object()->SetActive(true);
        t_Price->SetText("???");
        const Pack pack = land->pack();
        if (!pack)
            return;
        // Set before the request goes out, because ShowPrice compares the answer's pay id with it.
        lastPayId = pack->PayID();
        Billing::AddToPriceInfoWaitSearchList(lastPayId, Guard(this, [this](const auto& info) { ShowPrice(info); }),
                                              true);
    } else {
        t_GemPrice->SetText(std::to_string(land4GemsCost));
        t_Price->Object()->SetActive(false);
        t_GemPrice->Object()->SetActive(true);
        if (m_drawnCurrencyIcon) {
            DrawnObject::CreateIcon_ForUIAsync(Currencies::CurrencyIconPrefabs[CurrencyID::Premium],
                                               m_drawnCurrencyIcon, false);
            m_drawnCurrencyIcon->Object()->SetActive(true);
        }
    }
    // Not awaited, so the button, the hint and the discount below do not wait for the camera move.
    SetLandShow(index);
    // The button and the hint take opposite states: the player sees either the way to buy or what
    // has to be done first.
    btn_Buy->Object()->SetActive(isGoalComplete);
    if (goalHint)
        goalHint->SetActive(!isGoalComplete);
    t_Discount->SetText("-" + std::to_string(land->discount) + "%");
    adContainer->SetActive(false);
    if (isGoalComplete)
        RefreshInfo();
}

// An answer that comes after the panel has moved to another land, or has gone, is no longer wanted.
void Component_NGUI_PremiumLand::ShowPrice(const Qelm::Purchase::BillingPriceInfo& info) {
    if (!IsDestroyed() && info.PayId() == lastPayId)
        t_Price->SetText(info.Price);
}

// Writes the ad-day line, then the free term if the count is high enough. For the second land a
// stored 60 is enough and 59 is not.
void Component_NGUI_PremiumLand::RefreshInfo() {
    const auto line = [](int days) {
        return ScriptLocalization::Get("UI/AD/WatchDay") + std::to_string(days) +
               ScriptLocalization::Get("UI/Time/Day");
    };
    t_AdDay->SetText(line(0));
    int index = 0;
    const Land* land = LandOf(premiumLandId, index);
    if (!land || !land->adDayKey) {
        Log::Warning("Premium land Id unknown: {}", premiumLandId);
        return;
    }
    // A missing key counts as no days, and the line for 0 is already on screen.
    if (!Preferences::HasKey(land->adDayKey))
        return;
    const int days = Preferences::GetInt(land->adDayKey);
    t_AdDay->SetText(line(days));
    if (days >= land->adDays) {
        hud::WriteTerm(t_Price, "UI/Btn/Free");
        t_Discount->Object()->SetActive(false);
    }
}

// Hides the pictures and makes their root transparent before the pan, so the previous land's
// picture does not stay up while the camera travels.
Task<> Component_NGUI_PremiumLand::SetLandShow(int index) {
    for (const Ref<SceneObject>& picture : landImgs) {
        if (picture)
            picture->SetActive(false);
    }
    landImgsRoot->alpha = 0;
    const size_t at = static_cast<size_t>(index);
    // A place from the layout wins over the fog's middle. The index comes from LandOf and is at
    // most 4, so kLands.at stays in range.
    std::optional<Vector3> place =
        at < camera_landPositions.size() ? std::optional(camera_landPositions[at]) : FogCentre(kLands.at(at));
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (camera && place) {
        const float size = at < cameraSize.size() ? cameraSize[at] : CameraManager::Zoom();
        // Only x and y come from the place; the camera keeps its own z, whatever depth the fog
        // pieces have.
        camera->TweenTo(Vector3(place->x, place->y, CameraManager::Z()), size, kPanSeconds);
    }
    co_await WaitSeconds(kPanSeconds, _token);
    // The panel may have been destroyed during the wait, and its pictures must not be touched
    // then.
    if (IsDestroyed())
        co_return;
    if (at < landImgs.size() && landImgs[at])
        landImgs[at]->SetActive(true);
    Tweens::Fade(landImgsRoot, 1, kPanSeconds);
}

void Component_NGUI_PremiumLand::Event_PurchaseButtonPressed() {
    int index = 0;
    const Land* land = LandOf(premiumLandId, index);
    if (!land)
        return;
    // With a pack the store handles the payment, and this panel's part on success is only to
    // close.
    if (land->pack) {
        if (const Pack pack = land->pack())
            Billing::Instance().TryMakePurchase(
                pack, Guard(this, [this](const Pack& bought) { PurchaseSuccessCallback(bought); }));
        return;
    }
    // Stops a land that is already bought before any gems are taken.
    if (ShopSaveManager::DidPurchasePremiumLand4)
        return;
    if (!Currencies::CanAfford(CurrencyID::Premium, land4GemsCost)) {
        Currencies::ShowNotEnoughPremiumCurrency(true);
        return;
    }
    // The charge and the confirmation share one SaveTogether call so that the gems spent and the
    // land gained belong to the same save step.
    QzSaveLoad::SaveTogether([] {
        Currencies::Charge(CurrencyID::Premium, land4GemsCost, EnumEconSpendType::SPINNER_PREMIUM);
        TryConfirmPurchasePremiumLand4();
    });
}

void Component_NGUI_PremiumLand::PurchaseSuccessCallback(const Pack& /*billingData*/) {
    HideSelf();
}

void Component_NGUI_PremiumLand::TryConfirmPurchasePremiumLand4() {
    // std::exchange sets the flag and hands back its old value, so a second call returns before it
    // can complete the goal again. The flag is also set ahead of the save below, which can then
    // include it.
    if (std::exchange(ShopSaveManager::DidPurchasePremiumLand4, true))
        return;
    // An exception is logged here and not passed on into the SaveTogether block that calls this;
    // the flag stays set.
    try {
        QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
        if (const Shared<Goal> goal = GoalManager::GetPremiumLandGoal4())
            goal->ForceComplete();
        if (const auto handler = InLevel_UIEventHandler::Instance())
            handler->CompletePremiumLandPurchase4();
    } catch (...) {
        engine::LogException(std::current_exception(), "the fourth land's purchase");
    }
}
