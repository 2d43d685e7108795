// The piggy bank's button on the main panel, with the time left of the bank that fills, while one fills at home.

#include "economy/piggy_bank/piggy_bank_system.h"
#include "economy/piggy_bank/ui_panel_piggy_bank.h"
#include "game/game.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/hud_parts.h"

namespace {

class PiggyBankHudEntry : public HudEntry {
public:
    void Describe(Fields& fields) override { fields.Add("timeLeft", m_timeLeft); }

    void ShowOrHide(bool mayShow) override {
        const PiggyBankSystem& piggy = PiggyBankSystem::Instance();
        // Like the other offers of the HUD, it waits until the player has been into a level.
        const bool unlocked = mayShow && Game::InAHomeArea() && hud::HasStarted(hud::kTutorEnterLevel);
        const std::string bank = unlocked ? piggy.FirstOpenBank() : std::string();
        hud::Show(Object(), !bank.empty());
        if (!bank.empty())
            hud::WriteLocalized(m_timeLeft, [bank] { return PiggyBankSystem::Instance().GetRemainTime(bank); });
    }

    void EverySecond() override {
        PiggyBankSystem::Instance().RefreshWindows();
        ShowOrHide(true);
    }

    void Tap() override { UISystem::Instance().ShowUI(MakeShared<UIPanelData_PiggyBank>("")); }

    Ref<engine::Text> m_timeLeft;
};

} // namespace

REGISTER_HUD_ENTRY(PiggyBankHudEntry,
                   {.button = "btnPiggyBank", .place = 90, .tick = hud::Tick::WithIcons, .tickPlace = 30});
