#pragma once

#include "match3/view/element.h"

namespace match3 {

// A telephone, which rings while it is the one that can be hit.
class ElementTelephone : public Element {
public:
    bool IsCurrentTelephone() const;
    // The ringing starts after a moment.
    void BeginRing() { m_delayRing = 0.2f; }
    void RingOff() { ShowAnim("dianhua"); }

    void InitView() override;
    void UpdateAnimSkin(std::string_view, bool, float) override { ShowStillAnim(); }
    void ShowStillAnim() override;
    void OnHPChange() override;
    void ShowClickAnim() override { ShowAnim("dianhua_click", false, 0, false); }
    void OnRecycled() override;

private:
    void Update() override;
    void OnDestroyed() override { StopWaitingForLevel(); }
    void ShowStillLevelBegin();
    void StopWaitingForLevel();

    float m_delayRing = 0;
    bool m_isWaitingForLevel = false;
};

} // namespace match3
