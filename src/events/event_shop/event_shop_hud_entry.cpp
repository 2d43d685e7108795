// The event shop's entries on the main panel: the shop with its coins, its tasks and its progress pass, and the
// three packs that it offers; and those packs among the panels that open by themselves.

#include "events/event_shop/activity_system_event_shop.h"
#include "events/hud/event_hud.h"
#include "game/game.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/auto_show_rows.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"

using namespace event_hud;

namespace {

using Shop = ActivitySystem_EventShop;

const std::vector<PackOffer>& Packs() {
    static const std::vector<PackOffer> packs{
        Offer<Shop>(&Shop::CanShowPayPack, &Shop::CanAutoShow_ExtraPayPack, &Shop::TryGetShowExtraPayPack,
                    &Shop::SaveExtraPayPack_AutoShow),
        Offer<Shop>(&Shop::CanShowCyclePack, &Shop::CanAutoShow_ExtraCyclePack, &Shop::TryGetShowExtraCyclePack,
                    &Shop::SaveExtraCyclePack_AutoShow),
        Offer<Shop>(&Shop::CanShowThreeAddOnePack, &Shop::CanAutoShow_ThreeAddOnePack, &Shop::TryGetShowThreeAddOnePack,
                    &Shop::SaveThreeAddOnePack_AutoShow),
    };
    return packs;
}

// Whether each of the three panels has been opened before.
const StoredFlag kShopOpened{"ES_EventShop_HasFirstOpen"};
const StoredFlag kTasksOpened{"ES_EventShopTask_HasFirstOpen"};
const StoredFlag kPassOpened{"ES_EventShopProgress_HasFirstOpen"};

// The first time, a panel that explains it comes before the main one.
void OpenShopPanel(const StoredFlag& opened, const std::string& infoPanel, const std::string& mainPanel) {
    if (!IsLive(Shop::Instance()))
        return;
    const bool isFirst = !opened.Get();
    if (isFirst)
        opened.Set(true);
    if (!isFirst || infoPanel.empty()) {
        hud::OpenPopup(mainPanel);
        return;
    }
    const auto request = MakeShared<UIPanelDataBase>(infoPanel);
    UISystem::Instance().ShowUI(request->SetHideCallBack({}, [mainPanel](Ref<UIBase>) { hud::OpenPopup(mainPanel); }));
}

// The shop itself, which lays out its other two entries and its packs.
class EventShopHudEntry : public HudEntry {
public:
    void Describe(Fields& fields) override {
        fields.Add("tasks", m_tasks);
        fields.Add("progress", m_progress);
        fields.Add("packs", m_packs);
    }

    void ShowOrHide(bool mayShow) override {
        const Shop& shop = Shop::Instance();
        const bool shown = mayShow && (Game::InAHomeArea() || Game::InAnEventArea()) && shop.IsUnlock() && IsLive(shop);
        engine::DateTimeOffset end;
        ShowEntry(Self(), shown, "EventIcon_EventShopCoin");
        hud::Show(m_tasks, shown);
        ShowEntry(m_progress, shown && shop.CanShowProgressPass(end), "EventIcon_EventShopProgress");
        ShowPacks(m_packs, Packs());
    }

    void Refresh() override { RefreshStepBar(Self(), &Shop::CanClaimEventShop_PointsReward); }

    void EverySecond() override {
        const Shop& shop = Shop::Instance();
        if (!IsLive(shop))
            return;
        WriteCountdowns(shop.openEvent, {Self(), m_tasks});
        if (engine::DateTimeOffset end; shop.CanShowProgressPass(end) && m_progress)
            m_progress->ShowTimeUntil(end);
        else
            hud::Show(m_progress, false);
        // Its packs open and close by the day of the run.
        ShowPacks(m_packs, Packs());
        WritePackCountdowns(m_packs, Packs());
    }

    void Tap() override {
        const auto& config = Shop::Instance().Config_EventShop;
        OpenShopPanel(kShopOpened, config.UIPanel_EventShop_Info, config.UIPanel_EventShop);
    }

protected:
    void Wire() override { WirePacks(*this, m_packs, Packs()); }

private:
    Entry Self() const { return GetComponent<HudEventEntry>(); }

    Entry m_tasks, m_progress;
    std::vector<Entry> m_packs;
};

// The bar of its tasks' points.
class EventShopTaskHudEntry : public HudEntry {
public:
    void ShowOrHide(bool) override {} // the shop's entry lays it out
    void Refresh() override {
        RefreshStepBar(GetComponent<HudEventEntry>(), &Shop::CanClaimEventShopTask_PointsReward,
                       &Shop::CanClaimEventShopTask_Task);
    }

    void Tap() override {
        const auto& config = Shop::Instance().Config_EventShop;
        OpenShopPanel(kTasksOpened, config.UIPanel_EventShopTask_Info, config.UIPanel_EventShopTask);
    }
};

// The bar of its progress pass.
class EventShopProgressHudEntry : public HudEntry {
public:
    void ShowOrHide(bool) override {} // the shop's entry lays it out
    void Refresh() override { RefreshStepBar(GetComponent<HudEventEntry>(), &Shop::CanClaimEventShopProgressTask); }

    void Tap() override {
        const auto& config = Shop::Instance().Config_EventShop;
        OpenShopPanel(kPassOpened, config.UIPanel_EventShopProgress_Info, config.UIPanel_EventShopProgress);
    }
};

void QueuePacks(CommonUISystem&) {
    if (const Shop& shop = Shop::Instance(); shop.IsUnlock() && IsLive(shop))
        OfferPacks(Packs());
}

[[maybe_unused]] const bool kStart = hud::AddEventStart({6, StartRemoteEvent<Shop>});
[[maybe_unused]] const bool kStep = hud::AddAutoShow({47, true, QueuePacks});

} // namespace

REGISTER_HUD_ENTRY(EventShopHudEntry,
                   {.button = "eventShopRoot", .place = 40, .tick = hud::Tick::WithEvents, .tickPlace = 50});
REGISTER_HUD_ENTRY(EventShopTaskHudEntry, {.button = "eventShopTaskRoot", .place = 41});
REGISTER_HUD_ENTRY(EventShopProgressHudEntry, {.button = "eventShopProgressRoot", .place = 42});
