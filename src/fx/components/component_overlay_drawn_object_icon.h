#pragma once

#include "engine/prelude.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RigGraphic;
} // namespace engine

class DrawnObject;

// A slot of a panel that shows a board object, fitted into its rectangle. `DrawnObject::CreateIcon_ForUI` fills it.
// It moves and scales the anchor above the copy, never the copy itself.
class Component_Overlay_DrawnObjectIcon : public Component {
public:
    using Images = std::vector<Ref<engine::Image>>;
    using Rigs = std::vector<Ref<engine::RigGraphic>>;

    void Describe(Fields& fields) override;

    const Ref<DrawnObject>& DrawnObj() const { return m_drawnObject; }
    bool HasDrawnObject() const { return static_cast<bool>(m_drawnObject); }
    // Empty while it holds nothing.
    std::string PrefabNameOfDrawnObject() const;
    // Whether it holds an icon. A copy that has stopped being one is destroyed.
    bool VerifyState();

    void FitDrawnObjectIntoBound(const Ref<DrawnObject>& copy, bool alignToBottom, const Images& images,
                                 const Rigs& rigs);
    void Fit(const Images& images, const Rigs& rigs);
    // Counts from the next fit.
    void SetIconScale(float scale) { icon_scale = scale; }
    void DestoryIconAndReset();

    // Writes the time onto the picture of an unlimited booster.
    void FillInfiniteText(int seconds) const;
    void Punch() const;

    // Draws the early members of a chain smaller than the late ones.
    bool IsAdjustScaleByChainSize = false;
    // A creature without a rig hovers by so many units, so many seconds each way.
    bool disableElfFlyTween = false;
    float elfFlyTweenOffsetY = 20;
    float elfFlyTweenDuration = 1;
    // Switches the copy's own idle animation off.
    bool disableBaseTween = false;

    Ref<DrawnObject> m_drawnObject;

private:
    float ScaleToFitInTargetBounds() const;
    float ChainFactor() const;
    void ShiftPosition(float scale) const;
    void PlayElfFlyTween();

    float icon_scale = 1;
    bool m_alignToBottom = true;
    bool m_hasRig = false;
    Bounds m_drawnObjectBounds;
    engine::Tween tweener;
};
