// The weekend's entries on the main panel, and its panels that open by themselves.

#include "events/weekend/weekend_hud_entry.h"
#include "ui/framework/countdown.h"

#include "events/hud/event_hud.h"
#include "events/weekend/activity_system_weekend.h"
#include "game/game.h"
#include "ui/hud/auto_show_rows.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

using namespace event_hud;

namespace {

using Weekend = ActivitySystem_Weekend;

// The energy at which the bar is full and the countdown disappears.
constexpr int kMaxEnergy = 50;
// Added to the stored start of the countdown to get the moment it runs out, two and a half minutes
// later.
constexpr double kSecondsPerEnergy = 150;

// Stricter than `IsLive` alone, which is what the tap and the tick each second ask for: the event
// must be unlocked too.
bool IsRunning() {
    return IsLive(Weekend::Instance()) && Weekend::Instance().IsUnlock();
}

// An action of the weekend's map, which does nothing elsewhere.
std::function<void()> OnMap(std::function<void(Weekend&)> action) {
    // The closure keeps its own copy of the action, and the place is checked at the tap, not when
    // the button is wired.
    return [action] {
        if (Game::InAnEventArea())
            action(Weekend::Instance());
    };
}

// No pack yet, of the kind that the getter gives.
template <class Pack>
const Pack* PackOf(bool (Weekend::*)(const Pack*&, engine::DateTimeOffset&)) {
    // The argument is unnamed because only its type matters: it lets `ShowPacks` declare a pointer
    // of the right pack type for either getter.
    return nullptr;
}

void OpenIfLive(const std::string& panel) {
    if (IsLive(Weekend::Instance()))
        hud::OpenPopup(panel);
}

// The bar of its tomato task.
class TomatoTaskHudEntry : public HudEntry {
public:
    void ShowOrHide(bool) override {} // the weekend's entry lays it out
    void Refresh() override {
        RefreshStepBar(GetComponent<HudEventEntry>(), &Weekend::CanClaimTomatoTask_PointsReward);
    }

    void Tap() override { OpenIfLive("UIPanel_TomatoTask"); }
};

// Nothing is queued before the event is unlocked and its remote assets are ready, as the panels
// named here belong to the run's config.
void QueuePanels(CommonUISystem& hud) {
    const Weekend& weekend = Weekend::Instance();
    if (weekend.IsUnlock() && weekend.remoteAssetState == RemoteAssetState::Ready)
        QueuePreviewOrLastReward(hud,
                                 OnceShownKeys{"ActivitySystem_Weekend.PointActivityState.Preview",
                                               "ActivitySystem_Weekend.PointActivityState.ShowLastReward"},
                                 weekend.ActivityState_, weekend.Config_Weekend.showLastUI,
                                 weekend.Config_Weekend.previewUI);
}

// These constants exist for the calls that fill them, which add the rows while the program's
// statics are initialised.
[[maybe_unused]] const bool kStart = hud::AddEventStart({4, StartRemoteEvent<Weekend>});
[[maybe_unused]] const bool kStep = hud::AddAutoShow({45, true, QueuePanels});

} // namespace

REGISTER_HUD_ENTRY(WeekendHudEntry,
                   {.button = "weekendRoot", .place = 60, .tick = hud::Tick::WithEvents, .tickPlace = 40});
REGISTER_HUD_ENTRY(TomatoTaskHudEntry, {.button = "tomatoTaskRoot", .place = 61});

void WeekendHudEntry::Describe(Fields& fields) {
    fields.Add("tomatoTask", m_tomatoTask);
    fields.Add("photoDesk", m_photoDesk);
    fields.Add("mergePack", m_mergePack);
    fields.Add("specialPack", m_specialPack);
    fields.Add("exit", m_exit);
    fields.Add("exitToHome", m_exitToHome);
    fields.Add("match3", m_match3);
    fields.Add("coins", m_coins);
    fields.Add("energy", m_energy);
    fields.Add("energySlider", m_energySlider);
    fields.Add("energyCountdown", m_energyCountdown);
    fields.Add("energyCountdownTime", m_energyCountdownTime);
}

// What is set before the early return is set whether the event runs or not, so it also goes away
// when the run ends. What follows it is touched only while the event runs and otherwise keeps its
// last state.
void WeekendHudEntry::ShowOrHide(bool mayShow) {
    using hud::Show;
    const auto& config = Weekend::Instance().Config_Weekend;
    const bool running = mayShow && IsRunning();
    const bool atHome = Game::InAHomeArea();
    const bool onMap = Game::InAnEventArea();

    ShowEntry(GetComponent<HudEventEntry>(), running && (atHome || onMap), config.EventIconName);
    Show(m_tomatoTask, running && atHome);
    // On the map the way home stays, whatever has become of the event: a player who may no longer enter it, or whose
    // run has ended, must still be able to leave.
    Show(m_exit, onMap ? !config.Match3 : running && !atHome && !Game::InPassLevel());
    // On the map exactly one of the two exits shows: this one if the config has `Match3`, `m_exit`
    // if not.
    Show(m_exitToHome, onMap && config.Match3);
    Show(m_coins, !onMap);
    // During a run the energy shows only if there is a shop panel for its tap to open.
    Show(m_energy, onMap && (!running || !config.energyShopUI.empty()));
    // Must come before the return below: with `running` false it hides both pack buttons.
    ShowPacks(running);
    if (!running)
        return;

    // At home the button shows for every run, on the map only for a run with `Match3`, and in
    // other places not at all.
    Show(m_match3, onMap ? config.Match3 : atHome);
    if (atHome || (onMap && config.ID == "Sidejob1"))
        Show(m_photoDesk, onMap);
}

void WeekendHudEntry::Refresh() {
    RefreshTierBar(GetComponent<HudEventEntry>(), Weekend::Instance());
}

void WeekendHudEntry::EverySecond() {
    Weekend& weekend = Weekend::Instance();
    if (!IsLive(weekend))
        return;
    // The event's own entry and the tomato task share one end time, that of `openEvent`.
    WriteCountdowns(weekend.openEvent, {GetComponent<HudEventEntry>(), m_tomatoTask});

    // Has to come before the energy is read, or the bar and the countdown would show the state
    // before this refresh.
    weekend.RefreshEnergyResume();
    const int energy = weekend.CurrentEnergy();
    if (const auto hud = CommonUISystem::Instance())
        hud->UpdateWeekendEnergy(energy, kMaxEnergy);
    if (m_energySlider)
        m_energySlider->SetValue(ShareOf(energy, kMaxEnergy));
    hud::Show(m_energyCountdown, energy < kMaxEnergy);
    // A countdown begun at 12:00:00 runs out at 12:02:30. At full energy there is nothing to wait
    // for and the text is left alone, hidden.
    if (energy < kMaxEnergy)
        countdown::Write(m_energyCountdownTime,
                         weekend.Data_Weekend.energy_StartCountDown.AddSeconds(kSecondsPerEnergy),
                         countdown::Form::Short);
    // Asked again at each tick, so that a button goes as soon as its getter gives no pack, without
    // waiting for the next `ShowOrHide`.
    ShowPacks(true);
}

// Its two packs are offered only on its map.
void WeekendHudEntry::ShowPacks(bool running) const {
    Weekend& weekend = Weekend::Instance();
    const auto show = [&](const Ref<HudEventEntry>& button, auto tryGetPack, const std::string& icon) {
        const auto* pack = PackOf(tryGetPack);
        engine::DateTimeOffset end;
        // The getter runs only during a run and on the map. `end` has a meaning only when it
        // returned true, which is why the time is written under `offered`.
        const bool offered = running && Game::InAnEventArea() && (weekend.*tryGetPack)(pack, end);
        ShowEntry(button, offered, icon);
        if (offered && button)
            button->ShowTimeUntil(end);
    };
    show(m_mergePack, &Weekend::TryGetCurrentMergePack, weekend.Config_Weekend.pack1IconName);
    show(m_specialPack, &Weekend::TryGetCurrentSpecialPack, weekend.Config_Weekend.pack2IconName);
}

// On the map the tap opens the play panel. At home it opens the preview, or enters the map
// directly when the config names none; anywhere else it does nothing.
void WeekendHudEntry::Tap() {
    Weekend& weekend = Weekend::Instance();
    if (!IsLive(weekend))
        return;
    if (Game::InAnEventArea())
        hud::OpenPopup(weekend.Config_Weekend.playUI);
    else if (Game::InAHomeArea() && weekend.Config_Weekend.previewUI.empty())
        weekend.EnterEventLevel(true);
    else if (Game::InAHomeArea())
        hud::OpenPopup(weekend.Config_Weekend.previewUI);
}

// Each button wired here goes through `OnMap`, so a tap that arrives after the player has left the
// map has no effect.
void WeekendHudEntry::Wire() {
    OnClick(m_photoDesk, OnMap([](Weekend& weekend) {
                if (weekend.IsPlaying())
                    hud::OpenPopup("UIPanel_Weekend1_Desk");
            }));
    // The panel's name is read from the config at the tap, so it is that of the run then loaded.
    OnClick(m_energy, OnMap([](Weekend& weekend) { OpenIfLive(weekend.Config_Weekend.energyShopUI); }));
    OnClick(m_exit, OnMap(&Weekend::ExitEventLevel));
    OnClick(m_exitToHome, OnMap(&Weekend::ExitEventLevel));
    OnClick(m_mergePack, OnMap(&Weekend::ShowCurrentMergePack));
    OnClick(m_specialPack, OnMap(&Weekend::ShowCurrentSpecialPack));
}
