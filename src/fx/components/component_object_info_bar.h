#pragma once

#include "engine/prelude.h"

#include <optional>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

class Component_Overlay_DrawnObjectIcon;
class DrawnObject;

// The strip at the foot of the screen that describes the selected board object and offers to sell it. The player can
// fold it away, and it lets go of the object by itself after a while.
class Component_ObjectInfoBar : public Component {
public:
    static constexpr float disSelectedSecondCD = 12;

    void Describe(Fields& fields) override;

    // For the object that it describes already, only restarts the clock, unless forced.
    Task<> ShowFor(Ref<DrawnObject> selectedObject, bool isForceUpdate);
    void ObjectDeselected(const Ref<DrawnObject>& /*obj*/) { ClearInfo(); }
    void ClearInfo();
    void ForceUpdataCurrent_ShowInfo();

    // Taps the object for the player.
    void TryTriggerObjectAction();
    bool VerifyValidPosition() const;

    // Slides to where the player wants it.
    void UpdateVisibilityOfInfoBarBasedOnCurrentState(bool playOpenCloseSound = false);
    void ShowInfoBarThenAutoHide();
    void ShowTween();
    void HideTween();
    void SetTransformOffset(int offset);
    // Where the bar stands on the screen while it shows risen, or partly so as it slides; none while it is gone or
    // folded away below the screen's foot.
    std::optional<Rect> StandingRect() const;

    Ref<DrawnObject> m_activeInfoObject;
    Ref<engine::Button> btn_Sell;
    Ref<engine::Button> btn_Delete;
    Ref<engine::Button> btn_Info;

private:
    void Update() override;
    void ShowTexts() const;
    void SetSellButtonState() const;
    void SetChainInfoButtonState() const;
    void SetArrows(bool expanded) const;
    void KeepObjectInView() const;

    void ShowHideButtonPressed();
    void TrashSellButtonClicked();
    void ObjectChainInfoButtonClicked();
    void PictureClicked();
    void DragonPowerClicked();

    Ref<engine::RectTransform> containerRoot;
    Ref<SceneObject> img_ArrowUp;
    Ref<SceneObject> img_ArrowDown;
    Ref<SceneObject> ChooseContainer;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> t_ObjectName;
    Ref<engine::Text> t_ObjectNum;
    Ref<engine::Text> t_ObjectDesc;
    Ref<engine::Text> t_SellValue;

    std::string m_picturedName;
    int m_showCount = 0; // tells a show that waited for its picture whether a later one has begun
    float m_lastShowTime = 0;
    bool m_isOn = false;
    bool m_keepInViewPending = false; // once the press that selected the object is let go
};
