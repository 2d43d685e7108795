// The custom tap calls of objects that the player collects.

#include "data/definitions/match_object_definition.h"
#include "data/taps/component_on_tap_behavior.h"
#include "economy/currencies.h"
#include "economy/elf_infinity_energy.h"
#include "economy/infinite_energy_system.h"
#include "fx/components/flasher.h"
#include "fx/components/pickups.h"
#include "game/facts/garden_facts.h"
#include "game/game.h"
#include "game/levels/event_map.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_item_manager.h"
#include "platform/common/event_manager.h"
#include "progress/tips/tome_tip.h"
#include "services/analytics/econ_types.h"
#include "settings/device/vibrate_system.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/component_currency_bar.h"
#include "ui/hud/floating_text.h"
#include "ui/hud/floating_text_manager.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/ui_transition.h"

namespace {

constexpr int kDefaultInfiniteEnergySeconds = 30 * 60;

using Hud = UIPanel_MainPanel;

// A part of the main panel; empty while there is none. What flies to nothing arrives at once.
template <class Part>
Ref<Part> HudPart(Ref<Part> Hud::* part) {
    // The panel is looked up on each call instead of being kept, so a panel that was replaced is
    // not used. Taking a pointer to the member lets callers name a part before knowing whether the
    // panel exists.
    const Ref<Hud> hud = CommonUISystem::Instance()->mainPanel;
    return hud ? (*hud).*part : nullptr;
}

// The type of the part is deduced from the member, so one function serves buttons, transforms and
// other parts. A missing panel and an unset part both give null.
template <class Part>
Ref<SceneObject> HudTarget(Ref<Part> Hud::* part) {
    const Ref<Part> found = HudPart(part);
    return found ? found->Object() : nullptr;
}

// Collected items aim at the icon inside the currency bar, not at the bar as a whole.
Ref<SceneObject> CounterIcon(Ref<Component_CurrencyBar> Hud::* bar) {
    const Ref<Component_CurrencyBar> found = HudPart(bar);
    return found ? found->img_Icon->Object() : nullptr;
}

// Fractions are cut off toward zero, so a strength of 12.7 counts as 12.
int AmountOf(const Ref<DrawnObject>& object) {
    return engine::TruncateToInt(object->Strength());
}

// The object goes at once, and icons fly on from its place.
void BurstIntoIcons(const Ref<DrawnObject>& object, UISystem::FlyList icons, const Ref<SceneObject>& target,
                    UIAction onEach = {}, UIAction onAll = {}) {
    UISystem& ui = UISystem::Instance();
    // The start point is read from the object, so the flight must be set up before the object is
    // destroyed. The position is converted because the icons fly in the UI camera's space and the
    // object stands in the main camera's.
    ui.PlayFlyTweenAsync(std::move(icons), ui.MainCameraToUICamera(object->RootPosition()), target, std::move(onEach),
                         std::move(onAll));
    object->DestroyDrawnObject(DeathReasonID::Tapped);
}

// The counter steps up with each icon that arrives.
void GrantMatch3Energy(const Ref<DrawnObject>& object, int count) {
    auto& lives = Match3EnergyManager::Instance();
    // Read before the energy is added, so that the counter starts from the old number. With 4
    // lives and a gift of 3, the icons bring it to 5, 6 and 7. The number is shared because the
    // callback outlives this function and must keep its count from one icon to the next.
    const auto shown = MakeShared<int>(lives.EnergyCount());
    // The energy is granted now, whatever becomes of the icons. Only the display is held back, or
    // the counter would jump ahead of them.
    lives.AddEnergy(count, /*refreshUI=*/false);
    BurstIntoIcons(
        object, {{"MatchEnergy_1", count}}, HudTarget(&Hud::btn_Match3Energy),
        [shown] { EventManager::ExecuteEvent("Match3EnergyChange_UIAddOne", ++*shown); },
        [] { EventManager::ExecuteEvent("Match3EnergyChange"); });
}

} // namespace

// ---- Objects that fly to their counter

void Component_OnTapBehavior::FlyTo(const Ref<SceneObject>& counter, std::function<void()> onArrival) const {
    // Lets go of the object before it leaves its place. Callers that pay on arrival put the
    // payment into the callback, so it comes with the end of the flight and not with the tap.
    m_owner->Deselect();
    m_owner->TryFlyToUIAtScreenLocation(counter, std::move(onArrival));
}

void Component_OnTapBehavior::ShowGain(const std::string& text, CurrencyID currency) const {
    FloatingText::CreateCurrencyFloatingText(text, currency, m_owner->RootPosition(), m_owner->Definition->ItemLevel);
}

// Returns true when the coins are full, and the caller must then stop, leaving the object where it
// is. The player gets a red text at the object and a tip.
bool Component_OnTapBehavior::RefuseForFullPurse() const {
    if (!Currencies::IsFull(CurrencyID::Emblems))
        return false;
    FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Storage_CoinsFull"), InfoTextColorID::Red, m_owner);
    const auto buildBanner = HudPart(&Hud::Obj_BuildButtonSpendBannerTransitioner);
    const auto eggBanner = HudPart(&Hud::Obj_EggButtonSpendBannerTransitioner);
    // The egg banner is shown only at home and only if the build banner is not already up. A build
    // banner that does not exist counts as not showing.
    if (Game::InAHomeArea() && eggBanner && !(buildBanner && buildBanner->IsShowing()))
        eggBanner->Show();
    TomeTip::ShowGameTip(GameTipTypeID::Tip_CoinsFull);
    return true;
}

void Component_OnTapBehavior::CustomCall_EmblemTapped() {
    if (RefuseForFullPurse())
        return;
    // The component is fetched or added at the tap and kept by the callback, which tells it of the
    // hit when the object arrives.
    FlyTo(CounterIcon(&Hud::Bar_Coins), [coin = Object()->GetOrAddComponent<Component_MagicEmblem>()] {
        coin->Event_EmblemHitUI();
        VibrateSystem::PlayImpact();
    });
    // The text appears at the tap, not on arrival. A strength of 25.6 shows "+25".
    ShowGain(fmt::format("+{}", AmountOf(m_owner)), CurrencyID::Emblems);
}

void Component_OnTapBehavior::CustomCall_EventCurrencyTapped() {
    // The place is tested first, so a tap outside a home area does nothing at all, without even
    // the message about full coins.
    if (!Game::InAHomeArea() || RefuseForFullPurse())
        return;
    // Pays exactly one Emblem on arrival, whatever the object's strength is, which is why the text
    // below is fixed.
    FlyTo(CounterIcon(&Hud::Bar_Coins), [] {
        Currencies::Credit(CurrencyID::Emblems, 1, EnumEconEarnType::COLLECT);
        VibrateSystem::PlayImpact();
    });
    ShowGain("+1", CurrencyID::Emblems);
}

void Component_OnTapBehavior::CustomCall_PremiumTapped() {
    // No check for a full purse stands before this, unlike for coins.
    FlyTo(CounterIcon(&Hud::Bar_Premium), [gem = Object()->GetOrAddComponent<Component_PremiumCurrency>()] {
        gem->Event_PremiumCurrencyHitUI();
        VibrateSystem::Haptic(HapticType::Selection);
    });
    ShowGain(fmt::format("+{}!", AmountOf(m_owner)), CurrencyID::Premium);
}

void Component_OnTapBehavior::CustomCall_PointsTapped() {
    // The points count at once, before the flight, so the flight below carries no callback.
    Object()->GetOrAddComponent<Component_PointsObject>()->Event_PointsHitUI();
    FlyTo(HudTarget(&Hud::t_ScorePoints), {});
    Flasher::FlashWhite(m_owner);
    const int points = AmountOf(m_owner);
    FloatingText::CreateBonusPointsText(fmt::format("+{}", points), points,
                                        FloatingTextManager::Instance()->PointsAmountPrefabs, m_owner->RootPosition(),
                                        m_owner->Definition->ItemLevel);
}

void Component_OnTapBehavior::CustomCall_SideJob1CreditTapped() {
    // Without a weekend entry the target is null, and the flight then ends at once with its
    // callback still run.
    const Ref<HudEntry> weekendEntry = hud::FindEntry("weekendRoot");
    // The callback keeps the object because its value is only worked out on arrival, by whichever
    // event map is current then.
    FlyTo(weekendEntry ? weekendEntry->Object() : nullptr, [object = m_owner] {
        EventMap::Current().TryAddWeekendPointAsCurrency(object);
        VibrateSystem::PlayImpact();
    });
}

// ---- Objects that are granted on the spot

void Component_OnTapBehavior::CustomCall_EnergyTapped() {
    // Nothing flies here. The component is told of the hit straight away, and the flash and text
    // follow from the object's place.
    Object()->GetOrAddComponent<Component_Energy>()->Event_EnergyHitUI();
    m_owner->Deselect();
    Flasher::FlashWhite(m_owner);
    ShowGain(fmt::format("+{}", AmountOf(m_owner)), CurrencyID::Energy);
}

void Component_OnTapBehavior::CustomCall_MushroomAdventure() {
    // Raised before the object is destroyed, so that listeners get one that still exists.
    facts::OnEventObjectTapped.Raise({m_owner, "CustomCall_MushroomAdventure"});
    m_owner->DestroyDrawnObject(DeathReasonID::Tapped);
}

void Component_OnTapBehavior::CustomCall_Weekend_TapBattery() {
    EventMap& weekend = EventMap::Current();
    // Taken from the definition, so each object of the kind gives the same. A strength of 0.9
    // rounds down to 0, and the tap is then ignored.
    const int energy = engine::FloorToInt(m_owner->Definition->Strength);
    if (!weekend.IsPlaying() || energy < 1)
        return;
    // Must be set before the energy is added, so that the bar holds still until icons land.
    CommonUISystem::Instance()->PauseWeekEndEnergyTweener = true;
    weekend.AddEnergy(energy);

    // The number of icons is only for show, since the full amount was added above. An energy of 3
    // sends 3 icons, 12 sends 10, and 40 sends 15.
    const int icons = energy < 5 ? energy : (energy < 20 ? 10 : 15);
    // The callback is passed as onEach, so it runs for every icon. The first to land lifts the
    // pause, and each one runs the bar to the energy held at that moment.
    BurstIntoIcons(m_owner, {{"WeekendEnergyIcon", icons}}, HudTarget(&Hud::flyTarget_Weekend_Energy), [] {
        CommonUISystem::Instance()->RunWeekendEnergyTweener(EventMap::Current().CurrentEnergy());
        CommonUISystem::Instance()->PauseWeekEndEnergyTweener = false;
    });
}

void Component_OnTapBehavior::CustomCall_Match3_AddOneEnergy() {
    GrantMatch3Energy(m_owner, 1);
}

void Component_OnTapBehavior::CustomCall_Match3_AddThreeEnergy() {
    GrantMatch3Energy(m_owner, 3);
}

void Component_OnTapBehavior::GrantBoosters(int count) {
    UISystem::FlyList icons;
    // The manager both adds the boosters and reports which ones it picked. A booster picked twice
    // gets two icons.
    for (const match3::PropsType booster : Match3ItemManager::Instance().AddRandomItems(count))
        icons.emplace_back(UIGlobal::GetGiftRewardShowPrefabName(EnumName(booster)), 1);
    BurstIntoIcons(m_owner, std::move(icons), HudTarget(&Hud::EnterMatch3Btn));
}

// ---- Objects that ask first

void Component_OnTapBehavior::CustomCall_InfiniteEnergy() {
    // Rounded up, so a strength of 90.2 gives 91 seconds.
    const int seconds = engine::CeilToInt(m_owner->Definition->Strength);
    const engine::TimeSpan lasting =
        engine::TimeSpan::FromSeconds(seconds < 1 ? kDefaultInfiniteEnergySeconds : seconds);
    // Builds a text that is put together when it is needed. The function keeps only the pointer to
    // the term, so callers must pass a string literal.
    const auto withDuration = [lasting](const char* term) {
        return Wording::Made([term, lasting] {
            return engine::Replace(ScriptLocalization::Get(term), "{0}", UIGlobal::GetTimespanString_OneUnit(lasting));
        });
    };
    // Nothing is granted and the object stays until the player confirms.
    const auto grant = Guard(m_owner, [object = m_owner, seconds] {
        InfiniteEnergySystem::Instance().AddInfiniteEnergyOneTime(seconds);
        object->DestroyDrawnObject(DeathReasonID::Tapped);
    });
    // The actions follow the order of the buttons. Cancel has an empty one, and Continue runs the
    // grant.
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupDoubleBtn>(
        withDuration("Obj/Name/Element_InfiniteEnergy"), withDuration("Script/Element_InfiniteEnergy"), UIBtnType::Red,
        Wording::Term("Script/Button_Cancel"), UIBtnType::Green, Wording::Term("UI/Btn/Continue"), UIAction(), grant));
}

void Component_OnTapBehavior::CustomCall_ElfInfinityEnergy() {
    // The texts and the popup may be used after this call returns, so they share the definition
    // and not the object.
    const Shared<MatchObjectDefinition> kind = m_owner->Definition;
    // The seconds are worked out at the tap and kept by value, rounded up, so 59.5 gives 60.
    const auto grant = Guard(m_owner, [object = m_owner, seconds = engine::CeilToInt(kind->Strength)] {
        ElfInfinityEnergy::Instance().AddInfinityTime(seconds);
        object->DestroyDrawnObject(DeathReasonID::Tapped);
    });
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        Wording::Made([kind] { return kind->Name(); }), Wording::Made([kind] { return kind->DescriptionShort_Base(); }),
        UIBtnType::Green, Wording::Term("Dialogs/TimedBonus_Alarm_Offer_ButtonLabel"), grant, UIAction()));
}
