// The button of the offer that the messaging service pushed, while it is on offer where the player is, with the time
// left once it has been opened.

#include "economy/billing/in_app_message_system.h"
#include "economy/offers/ui_panel_push_offer.h"
#include "platform/time/timer_system.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"

using Qelm::InAppMessage::InAppMessagePackData;
using Qelm::InAppMessage::InAppMessagePackType;

namespace {

// The kinds that the player takes from the button; the others have ways of their own.
bool TakenFromTheButton(InAppMessagePackType type) {
    switch (type) {
    case InAppMessagePackType::Free:
    case InAppMessagePackType::Gems:
    case InAppMessagePackType::Coins:
    case InAppMessagePackType::Pay:
    case InAppMessagePackType::AD:
    case InAppMessagePackType::UI: return true;
    default: return false;
    }
}

class PushOfferHudEntry : public HudEntry {
public:
    void Describe(Fields& fields) override { fields.Add("timeLeft", m_timeLeft); }

    void ShowOrHide(bool mayShow) override {
        const Shared<InAppMessagePackData> pack = Offer();
        hud::Show(Object(), mayShow && pack);
        if (!pack)
            return;
        const InAppMessageSystem& messages = InAppMessageSystem::Instance();
        const bool timed = messages.CanShowMainPanelCountDown() && pack->lifeTime > 0;
        hud::Show(m_timeLeft ? m_timeLeft->Object()->Parent() : nullptr, timed);
        if (timed)
            countdown::Write(m_timeLeft, pack->ShowEndDate);
    }

    void EverySecond() override { ShowOrHide(true); }

    void Tap() override {
        const Shared<InAppMessagePackData> pack = Offer();
        if (!pack)
            return;
        if (pack->packType == InAppMessagePackType::UI)
            InAppMessageSystem::Instance().TryShowPushUI();
        else
            UISystem::Instance().ShowUI(MakeShared<UIPanelData_PushOffer>(pack));
        ShowOrHide(true);
    }

private:
    static Shared<InAppMessagePackData> Offer() {
        const InAppMessageSystem& messages = InAppMessageSystem::Instance();
        const Shared<InAppMessagePackData>& pack = messages.CurrentPackData;
        if (!messages.IsInitSuccess() || !pack || !pack->IsValid() || !TakenFromTheButton(pack->packType) ||
            !InAppMessageSystem::BelongsHere(*pack))
            return nullptr;
        // A button that would open nothing waits, such as one for the month's pass once its season is over.
        if (pack->packType == InAppMessagePackType::UI && !InAppMessageSystem::UIOpensNow(*pack))
            return nullptr;
        return pack;
    }

    Ref<engine::Text> m_timeLeft;
};

} // namespace

REGISTER_HUD_ENTRY(PushOfferHudEntry,
                   {.button = "btnPushOffer", .place = 92, .tick = hud::Tick::WithIcons, .tickPlace = 32});
