/*
 * Records new discoveries as objects come into play, and shows the chain of one definition as a
 * scrolling row of pooled cards. A discovery changes the definition's state, joins the static
 * NewDiscoveryList and is announced after a delay; it stays listed until its card claims it.
 * Opening the panel clears the row, spawns and fills the cards, and only then starts the scroll
 * and the entrance, which run beside the base class's own opening. The place returned by
 * AddAllItems tells the scroll where to stop.
 */
#include "ui/hud/discovery/ui_panel_discovery.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/widgets/shared_spot_buttons.h"

#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "economy/premium_shop_system.h"
#include "engine/tween/tweens.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/script_localization.h"
#include "ui/framework/mirror_for_right_to_left.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/discovery/scroll_item_item_discovered.h"
#include "ui/hud/widgets/shared_spot_buttons.h"

using engine::Tweens;

REGISTER_COMPONENT(UIPanel_Discovery);

namespace {

constexpr auto kCard = "UI_DiscoveryBook_Item";
// The share of the row that slides past as the book opens.
constexpr float kRunUp = 0.15f;

// A merge that brings something new may also start a lesson whose tip opens a moment later. The news waits that
// long, so that it follows the tip instead of covering it.
constexpr float kNewsDelaySeconds = 0.6f;

// The news keeps clear of what was found, so that the player sees both. Its words are written as it shows, in the
// language of that moment, since it may wait behind a panel where the language is changed.
Task<> TellOfDiscovery(Shared<MatchObjectDefinition> found, Ref<SceneObject> view) {
    // The definition and the view are parameters by value, so they last through this wait and are
    // copied into the callbacks that may run later still.
    co_await WaitSeconds(kNewsDelaySeconds);
    UISystem::Instance().TryShowTipActionWithoutUI(true, [found, view] {
        Toast::Instance().ShowNews(
            [found] {
                return engine::Replace(ScriptLocalization::Get("Script/Info_ObjectDiscovered"), "{0}", found->Name());
            },
            view, CameraManager::Camera());
    });
}

// At home a discovery counts at any time. Elsewhere it needs a current level in the Playing state,
// so objects that appear before or after play are passed over.
bool CanDiscoverNow() {
    if (Game::InAHomeArea())
        return true;
    const Ref<Game> game = Game::Instance();
    return game && game->CurrentLevel && game->CurrentLevel->State() == LevelStateID::Playing;
}

} // namespace

void UIPanel_Discovery::TryItemDiscovered(const Ref<DrawnObject>& obj) {
    const Shared<MatchObjectDefinition> def = obj ? obj->Definition : nullptr;
    if (!CanDiscoverNow() || !def || !def->HasChain || def->HasBeenDiscovered())
        return;

    // The state and the list belong together: the state makes the card claimable, but
    // TriggerUnlock pays only for a definition it also finds in NewDiscoveryList.
    def->SetDiscoveryState(DiscoveryItemStateID::JustDiscoveredAndUnlockable);
    TellOfDiscovery(def, obj->Object());
    AddToNewDiscoveryList(def);
    PremiumShopSystem::Instance().RefreshShowMainPanelTip();
}

void UIPanel_Discovery::AddToNewDiscoveryList(const Shared<MatchObjectDefinition>& def) {
    if (!def || !def->HasChain)
        return;
    // The list is not searched for duplicates. A claim removes all equal entries at once.
    NewDiscoveryList.push_back(def);
    HUD_Button_Discovery::RefreshDiscoveryPipCount();
}

void UIPanel_Discovery::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_labelChain", t_labelChain);
    fields.Add("itemScrollView", itemScrollView);
    fields.Add("itemLayout", itemLayout);
    fields.Handler("ClickCloseBtn", this, &UIPanel_Discovery::ClickCloseBtn);
}

Routine UIPanel_Discovery::OnShowUI() {
    discoveryDef = DataAs<UIPanelData_Discovery>();
    ClearAllItems(false);
    Place place;
    if (discoveryDef) {
        // The callback holds the definition itself and not the panel's data, which the next
        // opening replaces.
        hud::WriteLocalized(t_labelChain, [definition = discoveryDef->Definition] { return definition->ChainName(); });
        place = co_await AddAllItems(discoveryDef->Definition);
    }
    // Neither call is awaited, so the scroll and the cards' entrance play while the base class
    // opens the panel. Without data the place is (0, 0) and the row stays at its start.
    ScrollViewToCurrentPos(place);
    ShowEnterTween();
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_Discovery::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    // Cleared only after the base class has finished hiding, so the cards do not vanish while the
    // panel is still in sight.
    ClearAllItems(true);
}

Task<UIPanel_Discovery::Place> UIPanel_Discovery::AddAllItems(Shared<MatchObjectDefinition> discoveredItem) {
    const Shared<DiscoveryChain> chain = DiscoveryChain::DiscoveryChains[discoveredItem->m_locKey_Chain];
    if (!chain)
        co_return Place();

    Place place;
    std::vector<Task<>> setUps;
    for (int i = 0; i < chain->ChainSize; ++i) {
        const Shared<MatchObjectDefinition> entry = chain->Chain.at(i);
        // A gap in the chain or a card that cannot be spawned ends the filling, and the place (0,
        // 0) means that no card is sought.
        if (!entry)
            co_return Place();
        const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(kCard, itemLayout->Object());
        if (!object)
            co_return Place();
        const auto card = object->GetComponent<ScrollItem_ItemDiscovered>();
        // The set-up is started but not awaited here, so one card's picture does not hold back the
        // next card.
        setUps.push_back(card->SetInfo(this, entry, i == chain->ChainSize - 1));
        itemList.push_back(card);
        ++place.second;
        // The number of cards has just been raised, so it is also this card's place counted from
        // 1: a match on the third entry gives 3.
        if (entry->PrefabName == discoveredItem->PrefabName)
            place.first = place.second;
    }
    // The caller goes on only when all cards have finished their set-up.
    for (Task<>& setUp : setUps)
        co_await setUp;
    co_return place;
}

void UIPanel_Discovery::ClearAllItems(bool destroy) {
    UIPoolManager::Instance()->UnSpawnAll(kCard, itemList, destroy ? 1 : UIPoolManager::kDefaultCap);
}

Task<> UIPanel_Discovery::ScrollViewToCurrentPos(Place value) {
    co_await WaitFrame();
    if (!itemScrollView)
        co_return;
    Tweens::KillOn(itemScrollView);
    // The target is worked out from widths and positions, which must be current for the cards just
    // added.
    engine::Layout::UpdateAll();

    // The row runs up to the card from the side where it starts, which a right-to-left language puts on the right.
    const float target = CalculateCanCollectedPosX(value);
    // The start is set a little short of the target and kept within 0 to 1. For a target of 0.5 it
    // is 0.35, or 0.65 when the row starts on the right.
    itemScrollView->SetHorizontalPosition(RowStartsOnTheRight() ? std::min(target + kRunUp, 1.0f)
                                                                : std::max(target - kRunUp, 0.0f));
    // A run of 0.15 gives 0.3, which the clamp raises to 1 second.
    const float seconds = std::clamp(2 * std::abs(itemScrollView->HorizontalPosition() - target), 1.0f, 2.0f);
    Tweens::To(itemScrollView, &engine::ScrollView::HorizontalPosition, &engine::ScrollView::SetHorizontalPosition,
               target, seconds);
}

float UIPanel_Discovery::CalculateCanCollectedPosX(Place value) const {
    const float viewWidth = itemScrollView->Viewport()->Width();
    const float overhang = itemLayout->Width() - viewWidth;
    // With no card to seek, or a row that fits the view, the scroll rests at the side where the
    // row starts. This also keeps the division below from a zero overhang.
    if (value.first < 1 || value.first > engine::CountOf(itemList) || overhang <= 0)
        return RowStartsOnTheRight() ? 1.0f : 0.0f;
    // The card's distance from the left edge of the row, wherever the row's origin lies.
    const float x = itemList[value.first - 1]->Object()->LocalPosition().x - itemLayout->LocalRect().Min().x;
    // Puts the card in the middle of the view where the row allows it. With a view of 1000 and a
    // row of 3000, x = 1500 gives (1500 - 500) / 2000 = 0.5, while x = 300 gives -0.1 and is held
    // at 0.
    return std::clamp((x - viewWidth / 2) / overhang, 0.0f, 1.0f);
}

bool UIPanel_Discovery::RowStartsOnTheRight() const {
    return MirrorForRightToLeft::IsMirroredAt(*itemLayout->Object());
}

Task<> UIPanel_Discovery::ShowEnterTween() {
    co_await WaitSeconds(0.2f);
    // The cards pop one after another. The list can be cleared during a wait, so its size and the
    // next card are checked anew each time.
    for (size_t i = 0; i < itemList.size() && itemList[i]; ++i)
        co_await UIGlobal::DoCardTweenScale(itemList[i]->tweenRoot);
}
