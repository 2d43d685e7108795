#pragma once

#include "events/hud/event_hud.h"
#include "ui/hud/hud_entry.h"

class PointsActivity;

// The entry of a points event on the main panel: its ring towards the next tier, its countdown and the packs that it
// offers, which show at home even while its ring is hidden. A tap opens its panel while it runs.
class PointsHudEntry : public HudEntry {
public:
    void Describe(Fields& fields) override;
    void ShowOrHide(bool mayShow) override;
    void Refresh() override;
    void EverySecond() override;

    // Its automatic panels: the preview or the last reward, and, while it runs, its packs in their order, after
    // `beforePacks`.
    static void QueuePanels(CommonUISystem& hud, const std::string& keyPrefix, PointsActivity& event,
                            const std::function<void()>& beforePacks = {});
    static std::vector<event_hud::PackOffer> PacksOf(PointsActivity& event);
    void Tap() override;

protected:
    virtual PointsActivity& Event() const = 0;
    void Wire() override;

private:
    std::vector<Ref<HudEventEntry>> m_packs;
};
