/*
 * Shows a pack offer and starts its payment. OnShowUI takes the offer's data, and SetDefinition
 * copies it into the panel's fields, chooses between store and wallet payment, fills the item
 * slots and asks Billing for the store price. A tap on the buy button follows that choice. Update
 * runs the countdown and hides the panel at zero, and hiding clears GeneralPackManager. The steps
 * share the panel's fields, so SetDefinition has to set them before it calls the methods that read
 * them.
 */
#include "economy/billing/ui_panel_general_pack.h"

#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/offers/general_pack_manager.h"
#include "engine/canvas/ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/extras/fog_chest_system.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/hud/hud_parts.h"

namespace {

constexpr auto kSlot = "UI_GeneralPack_Slot";

} // namespace

// One item of a general pack: its picture, its count and an optional word about it.
class GeneralPackSlot : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("drawnObjectIcon", drawnObjectIcon);
        fields.Add("label", label);
        fields.Add("label2", label2);
        fields.Add("glow", glow);
    }

    // The strings are taken by value because this is a coroutine: its frame then owns them across
    // the co_await, where a reference to a caller's temporary could dangle. The texts are written
    // after the icon has been made.
    Task<> SetInfo(std::string name, int count, std::string info) {
        co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(name), drawnObjectIcon, false,
                                                    true);
        label->SetText(fmt::format("x{}", count));
        label2->SetText(info);
    }

private:
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> label;
    Ref<engine::Text> label2;
    Ref<SceneObject> glow;
};
REGISTER_COMPONENT(GeneralPackSlot);

// A one-off offer of a pack: its items in a row, its price, and a label for a one-time offer or a countdown that
// closes the panel at zero. It is paid for in the store, or in gems where the pack is set to that.
class UIPanel_GeneralPack : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("titlelabel", titlelabel);
        fields.Add("tiplabel", tiplabel);
        fields.Add("countdonwObj", countdonwObj);
        fields.Add("countdonwlabel", countdonwlabel);
        fields.Add("buyBtn", buyBtn);
        fields.Add("img_GreenBtn", img_GreenBtn);
        fields.Add("img_BlueBtn", img_BlueBtn);
        fields.Add("buylabel", buylabel);
        fields.Add("offerLabel", offerLabel);
        fields.Add("closeBtn", closeBtn);
        fields.Add("gemObj", gemObj);
        fields.Add("layout", layout);
    }

    void OnInitUI() override {
        UIPanelBase::OnInitUI();
        // The mask button may be absent; closeBtn and buyBtn are used unchecked, so both must be
        // assigned.
        if (_maskCloseBtn)
            _maskCloseBtn->Clicked.Subscribe(this, &UIPanel_GeneralPack::ClickCloseBtn);
        closeBtn->Clicked.Subscribe(this, &UIPanel_GeneralPack::ClickCloseBtn);
        buyBtn->Clicked.Subscribe(this, &UIPanel_GeneralPack::ClickBuyBtn);
    }

    Routine OnShowUI() override {
        const auto data = DataAs<UIPanelData_GeneralPack>();
        // Without data of this type the base class shows the panel alone, and no pack is set.
        if (!data)
            co_return co_await UIPanelBase::OnShowUI();
        RememberOneTimePack(data);
        // Taken before the slots are filled, so that they show it from the first time on.
        levelInfoText = data->levelInfoText;
        co_await SetDefinition(data->type, data->titleText, data->tipText, data->packDefinition, data->packEndType,
                               data->leftTime, data->clickObj, data->offerText);
        co_await UIPanelBase::OnShowUI();
    }

    Routine OnHideUI() override {
        co_await UIPanelBase::OnHideUI();
        // Cleared after the base class has finished hiding, so the manager's state lasts until
        // then.
        GeneralPackManager::Instance().Clear();
    }

    Task<> SetDefinition(GeneralPackType packType, Wording titleText, Wording tipText,
                         Shared<PremiumCurrencyPackDefinition> pack, GeneralPackEndType endType,
                         engine::TimeSpan timeLeft, Ref<DrawnObject> tapped, Wording offerText) {
        type = packType;
        // The parent is switched, which hides whatever surrounds the label too. This has to come
        // before the next line, which moves offerText away and leaves nothing reliable to test.
        offerLabel->Object()->Parent()->SetActive(!offerText.IsEmpty());
        hud::Write(offerLabel, std::move(offerText));
        clickObj = tapped;
        PremiumPackDef = pack;
        packEndType = endType;
        leftTime = timeLeft;
        hud::Write(titlelabel, std::move(titleText));
        hud::Write(tiplabel, std::move(tipText));
        pack->SaveID = engine::EnumName(packType);
        // ChestCost reads type and clickObj, so both must be set by now. ShowPaymentLook and
        // ClickBuyBtn go by this flag, and ShowPaymentLook also needs PremiumPackDef.
        payUseGems = ChestCost() != nullptr;
        ShowPaymentLook();
        countdonwObj->SetActive(true);
        if (packEndType == GeneralPackEndType::OneTime)
            hud::WriteTerm(countdonwlabel, "IncrementalPackage/NameTips");
        co_await FillSlots();
        // A SorrelID that is not a number sends no price request. The request follows the slots,
        // and is still made when FillSlots stops early.
        if (const auto payId = engine::TryParseInt(pack->SorrelID))
            Billing::AddToPriceInfoWaitSearchList(
                *payId,
                Guard(this, [this](const Qelm::Purchase::BillingPriceInfo& reply) { MarketPaymentCB_Pass(reply); }),
                true);
    }

    void MarketPaymentCB_Pass(const Qelm::Purchase::BillingPriceInfo& priceInfo) {
        // The reply comes later, when the panel may hold another pack, so its ID is compared with
        // the current one. The comparison is between texts: pay ID 68 matches "68", so SorrelID
        // has to be written just as std::to_string writes it.
        if (PremiumPackDef && std::to_string(priceInfo.PayId()) == PremiumPackDef->SorrelID)
            buylabel->SetText(priceInfo.Price);
    }

    void ClickBuyBtn() {
        // Taps during the hide are dropped, so a closing panel starts no purchase.
        if (!PremiumPackDef || IsHiding)
            return;
        if (!payUseGems) {
            // Recorded before the purchase starts, so that the fog chest system already knows
            // which object is being paid for. For a pack without a tapped object this sets an
            // empty reference, replacing an earlier one.
            FogChestSystem::currentPayDrawnObject = clickObj;
            Billing::Instance().TryMakePurchase(PremiumPackDef);
            return;
        }
        // A fog chest sold for gems or coins is settled by its own system, which charges, counts and grants it.
        if (ChestCost()) {
            // The panel stays open when the chest is not bought.
            if (FogChestSystem::Instance().BuyFogChest(clickObj))
                HideSelf();
            return;
        }
        if (!Currencies::CanAffordOrTip(CurrencyID::Premium, PremiumPackDef->NumberOfGems))
            return;
        // The charge and the grant belong in the same block. What Charge returns is not looked at,
        // so the affordability check above has to come first.
        QzSaveLoad::SaveTogether([&] {
            Currencies::Charge(CurrencyID::Premium, PremiumPackDef->NumberOfGems, "generalpack");
            GeneralPackManager::Instance().OnPaySuccessAction(PremiumPackDef);
        });
    }

    void ClickCloseBtn() { HideSelf(); }

private:
    // Showing the HUD's way back to a one-time pack again takes that way away.
    static void RememberOneTimePack(const Shared<UIPanelData_GeneralPack>& data) {
        if (data->packEndType != GeneralPackEndType::OneTime)
            return;
        Shared<UIPanelData_GeneralPack>& last = UIPanelData_GeneralPack::LastOneTimePack;
        // Compares the data objects themselves, not their contents: a new object with the same
        // pack counts as a new offer and replaces the remembered one. Only showing the very same
        // object again clears it, and LastShowTime then keeps its old value.
        if (last.Get() == data.Get()) {
            last = nullptr;
            return;
        }
        last = data;
        UIPanelData_GeneralPack::LastShowTime = TimerSystem::ServerUtcNow();
    }

    // The settings of the tapped fog chest when it is sold for gems or coins rather than in the store.
    const FogChestConfigData* ChestCost() const {
        // Other pack types, a missing object and an object that is not a fog chest all give null,
        // which SetDefinition turns into store payment.
        if (type != GeneralPackType::GeneralPack_fogChest || !clickObj || !clickObj->IsFogChest())
            return nullptr;
        const Shared<FogChestConfigData> config =
            FogChestSystem::Instance().fogChestConfigDataDict.Get(clickObj->ExtrasOrNone().FogChest_ID);
        const bool inWallet =
            config && (config->costType == RewardCostType::Gems || config->costType == RewardCostType::Coin);
        // The pointer is borrowed from the shared config and does not keep it alive, so callers
        // use it at once and do not store it.
        return inWallet ? config.Get() : nullptr;
    }

    void ShowPaymentLook() {
        gemObj->SetActive(payUseGems);
        img_BlueBtn->Object()->SetActive(payUseGems);
        img_GreenBtn->Object()->SetActive(!payUseGems);
        // For store payment the button text is left to MarketPaymentCB_Pass, which writes the
        // price when it arrives.
        if (!payUseGems)
            return;
        const FogChestConfigData* chest = ChestCost();
        buylabel->SetText(std::to_string(chest ? chest->Cost : PremiumPackDef->NumberOfGems));
        if (chest && chest->costType == RewardCostType::Coin)
            gemObj->GetComponent<engine::Image>()->SetPicture("ui/icon_coin");
    }

    Task<> FillSlots() {
        // Local copies of the pack reference and its item list: the loop can be suspended at each
        // Spawn, and PremiumPackDef may be set anew meanwhile. The indexes stay valid for the list
        // the loop began with.
        const Shared<PremiumCurrencyPackDefinition> pack = PremiumPackDef;
        const auto items = pack->RewardPackList;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Ref<SceneObject> slot = co_await UIPoolManager::Instance()->Spawn(kSlot, layout->Object());
            // A failed spawn ends the row; the slots already made stay.
            if (!slot)
                co_return;
            // There may be fewer info texts than items: with three items and two texts, the third
            // slot gets an empty one.
            const std::string info = levelInfoText.empty() || i >= levelInfoText.size() ? "" : levelInfoText[i];
            slot->GetComponent<GeneralPackSlot>()->SetInfo(items[i].Name, items[i].Num, info);
        }
    }

    // A whole second at a time, the first at once.
    void Update() override {
        if (packEndType != GeneralPackEndType::CountDown || IsHiding)
            return;
        timer += engine::Time::Delta();
        // Catches up after a long frame: with timer at 2.5 it takes two seconds off leftTime and
        // keeps 0.5 for the next frame. The hiding check stops the loop once HideSelf has taken
        // effect.
        while (timer >= 1 && !IsHiding) {
            timer -= 1;
            leftTime = leftTime - engine::TimeSpan::FromSeconds(1);
            countdown::WriteLeft(countdonwlabel, leftTime, countdown::Form::ThreeUnits);
            // Tested after the subtraction, so a time left that is not a whole number of seconds
            // closes the panel on going below zero.
            if (leftTime.Ticks() < 1)
                HideSelf();
        }
    }

    Ref<engine::Text> titlelabel;
    Ref<engine::Text> tiplabel;
    Ref<SceneObject> countdonwObj;
    Ref<engine::Text> countdonwlabel;
    Ref<engine::Button> buyBtn;
    Ref<engine::Image> img_GreenBtn;
    Ref<engine::Image> img_BlueBtn;
    Ref<engine::Text> buylabel;
    Ref<engine::Text> offerLabel;
    Ref<engine::Button> closeBtn;
    Ref<SceneObject> gemObj;
    Ref<engine::RectTransform> layout;

    // Starting as OneTime keeps Update idle until SetDefinition has set the end type and the time
    // left.
    GeneralPackEndType packEndType = GeneralPackEndType::OneTime;
    engine::TimeSpan leftTime;
    std::vector<std::string> levelInfoText;
    Shared<PremiumCurrencyPackDefinition> PremiumPackDef;
    GeneralPackType type = GeneralPackType::GeneralPack_fogChest;
    Ref<DrawnObject> clickObj;
    bool payUseGems = false;
    // Starts at a full second, so the first counted frame already ticks: an offer with 10 seconds
    // left shows 9 at once, and the label is not blank for a second.
    float timer = 1;
};
REGISTER_COMPONENT(UIPanel_GeneralPack);
