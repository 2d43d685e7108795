/*
 * Shows a repeating series of packs as cards on a path of seven places, where only the front card
 * can be taken. An owner, looked up by name in a registry, supplies the packs, the current index
 * and the claim, so the panel and its cards hold no progress of their own. RefreshCard lays the
 * cards out when the panel shows. Taking the front card calls back into the panel, which reads the
 * owner's index again, slides the others one place forward and brings the taken card back at the
 * end.
 */
#include "events/event_shop/panels/ui_panel_cycle_pack_event_shop.h"

#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/async/wait.h"
#include "engine/tween/tweens.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/event_shop/panels/event_shop_ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "ui/framework/countdown.h"
#include "ui/framework/mirror_for_right_to_left.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_CyclePack_Card);
REGISTER_COMPONENT(UIPanel_CyclePack);
REGISTER_COMPONENT(UI_CyclePack_Card_EventShop);
REGISTER_COMPONENT(UIPanel_CyclePack_EventShop);

namespace {

using Shop = ActivitySystem_EventShop;
using namespace event_shop_ui;
using hud::Show;

// A local static is built on first use, so a registration that runs while another file's globals
// are still being set up finds the map ready. Cards keep pointers to the entries, which therefore
// have to stay in place while a panel is open.
engine::OrderedMap<std::string, CyclePackOwner>& Owners() {
    static engine::OrderedMap<std::string, CyclePackOwner> owners;
    return owners;
}

[[maybe_unused]] const bool kShop = AddCyclePackOwner(
    "event_shop", {[]() -> const ActivityConfig_JigsawCyclePack& { return Shop::Instance().Config_CyclePack; },
                   [] { return Shop::Instance().Data_CyclePack.currentIndex; },
                   [](engine::DateTimeOffset& end) { return Shop::Instance().CanShowCyclePack(end); },
                   [](int index) { return Shop::Instance().CanBuy(index); },
                   [](int index) { return Shop::Instance().ClaimReward(index); }, "eventshop_cycle_pack"});

} // namespace

bool AddCyclePackOwner(const std::string& name, CyclePackOwner owner) {
    Owners().Set(name, std::move(owner));
    return true;
}

// --- A card ---

void UI_CyclePack_Card::Describe(Fields& fields) {
    fields.Add("drawnObjectIcon1", drawnObjectIcon1);
    fields.Add("itemRoot1", itemRoot1);
    fields.Add("tmp_count1", tmp_count1);
    fields.Add("drawnObjectIcon2", drawnObjectIcon2);
    fields.Add("itemRoot2", itemRoot2);
    fields.Add("tmp_count2", tmp_count2);
    fields.Add("btn_buy", btn_buy);
    fields.Add("tmp_buy", tmp_buy);
    fields.Add("icon_Lock", icon_Lock);
}

// The card's state is stored before the first wait, so OnTake already judges by the new indices
// while pictures load. The pack and the callback come by value because the task can outlive the
// caller's arguments.
Task<> UI_CyclePack_Card::Refresh(int currentIndex, int cardIndex, int, CyclePack cyclePack, std::function<void()> cb) {
    cyclePackInfo = std::move(cyclePack);
    m_currentIndex = currentIndex;
    m_cardIndex = cardIndex;
    m_cb = std::move(cb);
    Show(icon_Lock, currentIndex != cardIndex);
    Object()->SetLocalScale(Vector3(1));
    // A copy, so that both rewards come from one pack even if another Refresh replaces
    // cyclePackInfo during the waits below.
    const std::vector<RewardPack> rewards = cyclePackInfo.rewards.Rewards;
    if (!rewards.empty()) {
        co_await ShowReward(drawnObjectIcon1, rewards[0].Name());
        hud::Write(tmp_count1, "x" + std::to_string(rewards[0].Num));
    }
    // A lone reward stands in the middle, at x 0; two stand 75 to either side of it.
    if (rewards.size() < 2) {
        Show(itemRoot2, false);
        if (itemRoot1)
            itemRoot1->SetLocalPosition(Vector3(0, 47, 0));
    } else {
        co_await ShowReward(drawnObjectIcon2, rewards[1].Name());
        hud::Write(tmp_count2, "x" + std::to_string(rewards[1].Num));
        Show(itemRoot2, true);
        // The first stands where lines begin, which a right-to-left language puts on the right.
        const float side = MirrorForRightToLeft::IsMirroredAt(*Object()) ? -1.0f : 1.0f;
        if (itemRoot1)
            itemRoot1->SetLocalPosition(Vector3(-75 * side, 47, 0));
        if (itemRoot2)
            itemRoot2->SetLocalPosition(Vector3(75 * side, 47, 0));
    }
    if (cyclePackInfo.type == "free") {
        hud::WriteTerm(tmp_buy, "InAppMessage_Sub_Free");
    } else if (cyclePackInfo.type == "pay") {
        // The placeholder stays until the price callback overwrites it.
        hud::Write(tmp_buy, "???");
        Billing::AddToPriceInfoWaitSearchList(
            cyclePackInfo.payID,
            Guard(this, [this](const Qelm::Purchase::BillingPriceInfo& price) { hud::Write(tmp_buy, price.Price); }),
            true);
    }
    if (btn_buy) {
        // Cards are refreshed again and again as they move along; without this, one tap would run
        // OnTake once for each refresh so far.
        btn_buy->Clicked.UnsubscribeAll(this);
        btn_buy->Clicked.Subscribe(this, &UI_CyclePack_Card::OnTake);
    }
}

// Does nothing unless this is the front card and the owner agrees that its pack can be bought. A
// free pack is claimed and paid on the spot, while a paid one goes through Billing, and the cards
// move on only from the purchase callback.
void UI_CyclePack_Card::OnTake() {
    if (!m_owner || m_currentIndex != m_cardIndex || !m_owner->canBuy(m_currentIndex))
        return;
    if (cyclePackInfo.type == "free") {
        // What the free card pays and its mark as taken reach the store in one commit.
        QzSaveLoad::SaveTogether([&] {
            m_owner->claimReward(m_currentIndex);
            RewardPackSystem::Instance().GiveReward(cyclePackInfo.rewards, true);
        });
        if (m_cb)
            m_cb();
    } else if (cyclePackInfo.type == "pay") {
        const auto pack = PremiumCurrencyPackDefinition::Register(
            m_owner->packSaveID, std::to_string(cyclePackInfo.payID), cyclePackInfo.rewards, 0, 0);
        Billing::Instance().TryMakePurchase(pack, Guard(this, [this](const Billing::Pack&) {
                                                if (m_cb)
                                                    m_cb();
                                            }));
    }
}

// --- The panel ---

UIPanel_CyclePack::UIPanel_CyclePack()
    : cardPosition{Vector3(-422, 177, 0), Vector3(0, 177, 0),     Vector3(422, 177, 0),  Vector3(422, -196, 0),
                   Vector3(0, -196, 0),   Vector3(-422, -196, 0), Vector3(-929, -196, 0)},
      endDate(engine::DateTimeOffset::UtcNow()) {}

// An unknown or empty name falls back to the event shop. That entry is registered above in this
// same file, which is why the second lookup is used unchecked.
const CyclePackOwner& UIPanel_CyclePack::Owner() const {
    const CyclePackOwner* found = Owners().Find(owner);
    return found ? *found : *Owners().Find("event_shop");
}

// Places 0 to 2 run along the upper row, 3 to 5 come back along the lower one, and 6 lies further
// out at x -929. Mirroring flips x alone, so place 0 moves from -422 to 422. An index of 7 or more
// throws.
Vector3 UIPanel_CyclePack::CardPlace(std::size_t k) const {
    const Vector3 place = cardPosition.at(k);
    return MirrorForRightToLeft::IsMirroredAt(*Object()) ? Vector3(-place.x, place.y, place.z) : place;
}

int UIPanel_CyclePack::PackCount() const {
    return static_cast<int>(Owner().config().GiftPacks.size());
}

void UIPanel_CyclePack::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("owner", owner);
    fields.Add("tmp_title", tmp_title);
    fields.Add("descriptText", descriptText);
    fields.Add("timeCountDownText", timeCountDownText);
    fields.Add("arrowItems", arrowItems);
    fields.Add("cardItems", cardItems);
}

Routine UIPanel_CyclePack::OnShowUI() {
    co_await UIPanelBase::OnShowUI();
    co_await RefreshCard();
}

Routine UIPanel_CyclePack::HideTween() {
    co_await UIPanelBase::HideTween();
}

Task<> UIPanel_CyclePack::RefreshCard() {
    const CyclePackOwner& source = Owner();
    if (!source.canShow(endDate))
        endDate = engine::DateTimeOffset::MinValue();
    countdown::Write(timeCountDownText, endDate, countdown::Form::Short);
    hud::WriteTerm(tmp_title, source.config().title);
    hud::WriteTerm(descriptText, source.config().desc);
    // Sliding reorders CurrentItemList, while cardItems keeps the order of the fields; copying it
    // here starts the path afresh.
    CurrentItemList = cardItems;
    const int n = PackCount();
    if (n == 0)
        co_return;
    // The owner's index may run past the number of packs. The check for zero above has to come
    // first, as the remainder would otherwise divide by zero.
    const int c = source.currentIndex() % n;
    for (std::size_t k = 0; k < CurrentItemList.size() && k < cardPosition.size(); ++k) {
        const Ref<UI_CyclePack_Card> card = CurrentItemList[k];
        if (!card)
            continue;
        // With 8 packs and c at 6, the card at k 3 shows pack 1, though its place along the path
        // is 9.
        const int p = (c + static_cast<int>(k)) % n;
        card->SetOwner(&Owner());
        // A card is known by its place along the path, which runs past the last pack and round to the first again:
        // only the first card is the one to take, even where a later one shows the same pack.
        co_await card->Refresh(c, c + static_cast<int>(k), n - 1,
                               Owner().config().GiftPacks[static_cast<std::size_t>(p)],
                               Guard(this, [this] { ShowCardTween(); }));
        card->Object()->SetLocalPosition(CardPlace(k));
        card->Object()->SetLocalScale(Vector3(1));
        card->Object()->SetActive(true);
    }
}

// Lets the cards' plain callback start the coroutine.
void UIPanel_CyclePack::ShowCardTween() {
    StartRoutine(ShowNextCardTween());
}

// Moves the path on by one after a pack is taken: the front card shrinks away, the rest slide
// forward, and the front card returns at place 6 with the pack that comes next there.
Routine UIPanel_CyclePack::ShowNextCardTween() {
    co_await WaitSeconds(0.3f);
    if (CurrentItemList.empty())
        co_return;
    // Read after the claim has moved the index, so the card that becomes first gets equal indices
    // and loses its lock.
    const int m = Owner().currentIndex();
    const Ref<UI_CyclePack_Card> leaving = CurrentItemList.front();
    // Dropping the front card shifts the others down by one, which makes their new index their new
    // place.
    CurrentItemList.erase(CurrentItemList.begin());
    if (leaving)
        engine::Tweens::Scale(leaving->Object(), 0.0f, 0.3f);
    // As long as the shrinking takes, so the card is gone before the others move.
    co_await WaitSeconds(0.3f);
    const int n = PackCount();
    if (n == 0)
        co_return;
    const int c = m % n;
    for (std::size_t i = 0; i < CurrentItemList.size(); ++i) {
        const Ref<UI_CyclePack_Card> card = CurrentItemList[i];
        if (!card || !card->Object()->IsActive())
            continue;
        const int p = (static_cast<int>(i) + m) % n;
        card->SetOwner(&Owner());
        co_await card->Refresh(c, c + static_cast<int>(i), n - 1,
                               Owner().config().GiftPacks[static_cast<std::size_t>(p)],
                               Guard(this, [this] { ShowCardTween(); }));
        engine::Tweens::LocalMove(card->Object(), CardPlace(i), 0.5f);
    }
    // Matches the length of the slide, so the last card to start has arrived before the taken one
    // reappears.
    co_await WaitSeconds(0.5f);
    if (!leaving)
        co_return;
    leaving->Object()->SetAsLastSibling();
    // Place 6 follows the six cards at 0 to 5. With 8 packs and c at 5, 11 wraps to pack 3.
    int q = c + 6;
    if (q > n - 1)
        q %= n;
    leaving->SetOwner(&Owner());
    co_await leaving->Refresh(c, c + 6, n - 1, Owner().config().GiftPacks[static_cast<std::size_t>(q)],
                              Guard(this, [this] { ShowCardTween(); }));
    leaving->Object()->SetLocalPosition(CardPlace(6));
    leaving->Object()->SetLocalScale(Vector3(1));
    leaving->Object()->SetActive(true);
    // Only now is the list whole again, with the returned card last in line for the front.
    CurrentItemList.push_back(leaving);
}

// The end time is rewritten once a second rather than every frame; timer carries the time between
// calls.
void UIPanel_CyclePack::Update() {
    if (!countdown::SecondPassed(timer))
        return;
    countdown::Write(timeCountDownText, endDate, countdown::Form::Short);
}
