#pragma once

#include "engine/prelude.h"

namespace pictures_ahead {
class Rows;
}

// Declared beside the wallet for the HUD and the board that touch it; its body lives with the daily gems' panel in
// economy/shops/.

// The camp's fountain, which shows whether daily gems are owned and waiting, and opens their collection when touched.
class Component_MonthlyCardGems : public Component {
public:
    void Describe(Fields& fields) override;

    // The first made of those active in the scene; empty when none is.
    static Ref<Component_MonthlyCardGems> Shown();

    void UpdateMonthlyGemsInCampFountain(bool forceHide);
    void Touch_Gems();
    // The pictures of the flowing look of the fountain in sight, while it stands dry: for the shop that sells daily
    // gems, whose purchase turns it on.
    static void FlowingLookWhileDry(pictures_ahead::Rows& rows);

protected:
    void OnCreated() override;
    // Shows at once what is owned; the HUD tells it of changes.
    void OnStarted() override;

private:
    static inline std::vector<Ref<Component_MonthlyCardGems>> s_made; // those alive, as they were made

    Ref<SceneObject> m_receiveRender; // the owned look
    Ref<SceneObject> m_unRender;      // the look while none are owned
    Ref<SceneObject> m_receiveParticle;
    Ref<SceneObject> m_LightParticle;
    bool m_receive = false;    // gems wait today
    bool m_isPurchase = false; // daily gems are owned
};
