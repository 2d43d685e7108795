#pragma once

#include "engine/prelude.h"

class HudEventEntry;

// The HUD's entries of the lasting activities: each shows at home while its activity runs, with its countdown, and
// opens its screen.
class HudActivityEntries : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenTaskPass();
    void OpenSignIn();
    void OpenCycleGift();

protected:
    void OnStarted() override;
    void Update() override;

private:
    void Refresh();

    Ref<HudEventEntry> m_taskPass;
    Ref<HudEventEntry> m_signIn;
    Ref<HudEventEntry> m_cycleGift;
    float m_sinceRefresh = 1; // seconds; the first frame refreshes
};
