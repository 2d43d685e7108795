#pragma once

#include "match3/view/effects/sliding_popup.h"

class Component_Overlay_DrawnObjectIcon;

namespace match3 {

class Require;
class TargetModel;

// Shows a level's goals, one after the other, before play starts.
class LevelRequirePreview : public SlidingPopup, public UICacheInfo {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Require>> Requires;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;

    // Goals beyond the slots are not shown.
    void SetRequire(const std::vector<Shared<TargetModel>>& goals);

    UIHolderType HolderType() const override { return UIHolderType::Box; }
    bool GlobalCache() const override { return false; }
    Ref<SceneObject> CacheSceneObject() const override { return Object(); }

private:
    void OnCreated() override;
    void OnShowEffectStart() override;
    void RunMoveOutAction() override;

    void InitCurve();
    void InitRequireCurves();
    void ForceToMakeOverLayFade();

    float m_baseWaitDelay = 0; // Until the last icon has popped in.
};

} // namespace match3
