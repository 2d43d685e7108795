#pragma once

#include "engine/canvas/ui.h"
#include "ui/hud/events/hud_event_entry.h"
#include "ui/hud/hud_entry.h"

// The weekend's entry on the main panel. At home it is a way into its map; on its map it lays out the ways back, its
// energy and its two packs, and decides whether the match-3 button and the coins show.
class WeekendHudEntry : public HudEntry {
public:
    void Describe(Fields& fields) override;
    void ShowOrHide(bool mayShow) override;
    void Refresh() override;
    void EverySecond() override;

    // Where the points of other events fly while the player is on its map.
    Ref<SceneObject> ExitButton() const { return m_exit ? m_exit->Object() : nullptr; }

    void Tap() override;

protected:
    void Wire() override;

private:
    void ShowPacks(bool running) const;

    Ref<HudEventEntry> m_tomatoTask, m_photoDesk, m_mergePack, m_specialPack;
    Ref<engine::Button> m_exit, m_exitToHome;
    Ref<SceneObject> m_match3, m_coins, m_energy, m_energyCountdown;
    Ref<engine::Slider> m_energySlider;
    Ref<engine::Text> m_energyCountdownTime;
};
